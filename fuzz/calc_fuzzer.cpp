// SPDX-License-Identifier: MIT
// Presses "Calcola" with arbitrary field texts. Every input must end either
// in two result texts, a diagram and "Cosa comprare" (its figures or the
// reason for none), or in one of the four run-time errors with the panel
// empty: never in a crash, a sanitizer report, another exception, a press
// slower than the run's -timeout, or a number read differently from what
// the text says.
//
// Input: one byte choosing the separator (bit 0: comma) and the frequency
// (bit 1: 60 Hz), then the voltage, current and ripple texts, one per line,
// then the user's own transformer's three texts and the mains' voltage's,
// then the user's regulator's kind (its line's first byte, modulo 8: 0 is
// none, 7 none the list holds) and its two texts, one per line; then,
// where eight bytes or more follow, doubles (any bits)
// for the supply's own functions, which must answer any of them with a
// figure, none, or the failure their headers name.
#include "catalogue.h"
#include "number_text.h"
#include "press_calcola.h"
#include "protection.h"
#include "rectifier_circuit.h"
#include "root_finder.h"
#include "transformer.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// What the C library reads from the same text, once the separator is a
// point: a second opinion on every number read_number accepts.
void require_read_as_strtod_reads(std::string_view text, std::string_view separator, double value)
{
    std::string plain(text);
    const auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!plain.empty() && is_blank(plain.back()))
        plain.pop_back();
    if (const auto at = plain.find(separator); at != std::string::npos)
        plain.replace(at, separator.size(), ".");
    char *end = nullptr;
    const double expected = std::strtod(plain.c_str(), &end);
    require(end == plain.c_str() + plain.size());
    require(value == expected);
}

void require_result_text(const std::string &text)
{
    require(text.size() >= 2 && (text[0] == ' ' || text[0] == '-'));
    read_number(text, ".");  // results always read back with a point
}

// The supply's public functions on any doubles: each answers, or fails as
// its header says, at once.
void call_the_supply_directly(const std::vector<double> &d)
{
    const auto at = [&](std::size_t index) { return d[index % d.size()]; };
    if (const auto e12 = supply::e12_at_least(at(0)))
        require(*e12 * (1 + 1e-9) >= at(0) && std::isfinite(*e12));  // a hair above a step is that step
    if (const auto volts = supply::capacitor_volts_at_least(at(1)))
        require(*volts >= at(1));
    if (const auto bridge = supply::bridge_at_least({at(0), at(1), 1, at(3), at(2)}))
        require(bridge->capacitive_amperes >= at(0) && bridge->surge_amperes >= at(1) && bridge->i2t >= at(3) &&
                bridge->reverse_volts >= at(2));
    const supply::Regulation_band band = supply::regulation_band(at(3));
    require(band.lowest <= band.assumed && band.assumed <= band.highest);
    try {
        const supply::Magnetising_inrush inrush =
            supply::magnetising_inrush({at(4), at(5), at(3)}, at(5), at(6), at(7));
        // A peak, but where the transformer is so small (below 1e-280 VA)
        // that its inrush underflows to nothing.
        require((inrush.peak_amperes > 0 || at(4) * at(5) < 1e-280) && std::isfinite(inrush.peak_amperes) &&
                std::isfinite(inrush.i2t));
    } catch (const std::invalid_argument &) {
    }
    supply::Circuit circuit{at(6), at(7), at(8), supply::rectifier_1a, at(9),
                            std::signbit(at(10)) ? supply::Load::regulator : supply::Load::resistor, at(10), at(11)};
    try {
        supply::steady_state(circuit, at(12));
    } catch (const std::invalid_argument &) {
    } catch (const supply::Not_settled &) {
    }
    try {
        supply::switch_on_pulse(circuit);
    } catch (const std::invalid_argument &) {
    } catch (const supply::Not_settled &) {
    }
    try {
        supply::short_circuit(circuit);
    } catch (const std::invalid_argument &) {
    } catch (const supply::Not_settled &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view separator = (data[0] & 1) ? "," : ".";
    const bool option1_selected = (data[0] & 2) == 0;  // else 60 Hz

    std::string_view rest(reinterpret_cast<const char *>(data + 1), size - 1);
    std::array<std::string_view, 3> texts, own_texts;
    std::array<std::string_view, 2> regulator_texts;
    std::string_view mains_text, regulator_kind_text;
    for (std::string_view *text : {&texts[0], &texts[1], &texts[2], &own_texts[0], &own_texts[1], &own_texts[2],
                                   &mains_text, &regulator_kind_text, &regulator_texts[0], &regulator_texts[1]}) {
        const auto end = rest.find('\n');
        *text = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    if (rest.size() >= sizeof(double)) {
        std::vector<double> doubles(rest.size() / sizeof(double));
        std::memcpy(doubles.data(), rest.data(), doubles.size() * sizeof(double));
        call_the_supply_directly(doubles);
    }

    // Every number read_number accepts, the C library reads alike.
    for (const std::string_view text : {texts[0], texts[1], texts[2], own_texts[0], own_texts[1], own_texts[2],
                                        mains_text, regulator_texts[0], regulator_texts[1]}) {
        try {
            require_read_as_strtod_reads(text, separator, read_number(text, separator));
        } catch (const Run_time_error &) {
        }
    }

    // The press itself: results and a diagram within its extent, or a
    // failure of one of the four kinds with the axes alone. (Any other
    // exception escapes and is reported as a crash.)
    const int regulator_kind = regulator_kind_text.empty() ? 0 : static_cast<unsigned char>(regulator_kind_text[0]) % 8;
    const Calcola_outcome outcome = press_calcola(
        {texts, option1_selected, separator, own_texts, mains_text, regulator_kind, regulator_texts});
    require(outcome.result.has_value() != outcome.failure.has_value());
    if (outcome.result) {
        require_result_text(outcome.result->capacitance_text);
        require_result_text(outcome.result->secondary_text);
        // Figures, a notice instead, or figures and what the user's own
        // transformer's or regulator's fields could not give.
        require(!outcome.buying.empty() && !(outcome.buying.rows.empty() && outcome.buying.notice.empty()));
    } else {
        require(outcome.buying.empty());
        const auto kind = outcome.failure->kind;
        require(kind == Error_kind::type_mismatch || kind == Error_kind::division_by_zero ||
                kind == Error_kind::overflow || kind == Error_kind::invalid_argument);
        require(outcome.segments.size() == axis_segments().size());
    }
    for (const Plot_segment &s : outcome.segments) {
        require(s.x1 >= diagram_extent.left && s.x2 <= diagram_extent.right);
        require(s.y1 >= diagram_extent.top && s.y1 <= diagram_extent.bottom);
        require(s.y2 >= diagram_extent.top && s.y2 <= diagram_extent.bottom);
    }
    return 0;
}
