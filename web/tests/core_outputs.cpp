// SPDX-License-Identifier: MIT
// Everything a press of "Calcola" shows for many generated inputs, one line
// each: the results, their bits and texts, or the failure with its report,
// a digest of the segments drawn and of their pixels, and "Cosa comprare"
// whole. Built for the
// desktop and for WebAssembly, both must write the same bytes.
//
// usage: core_outputs [COUNT]
#include "press_calcola.h"
#include "segment_pixels.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// Portable across standard libraries: the engine's numbers are fixed by the
// standard, the distributions are not, so none is used.
std::mt19937 engine(20261211);
unsigned below(unsigned bound) { return engine() % bound; }

std::string digits(unsigned most)
{
    std::string text;
    for (unsigned count = 1 + below(most); count > 0; --count)
        text += static_cast<char>('0' + below(10));
    return text;
}

// A field's text: mostly numbers, in every form read_number accepts, with
// either separator; sometimes blanks, letters, huge or tiny exponents. (One
// draw per statement: the order of evaluation within an expression is the
// compiler's.)
std::string field_text(std::string_view separator)
{
    switch (below(12)) {
    case 0: return " ";
    case 1: return "12x";
    case 2: return "1e" + std::to_string(below(700));
    case 3: return "-" + digits(3);
    default: break;
    }
    std::string text = below(8) == 0 ? " " : "";
    text += digits(4);
    if (below(2)) {
        const bool other_separator = below(10) == 0;
        text += other_separator ? (separator == "," ? "." : ",") : separator;
        text += digits(6);
    }
    if (below(6) == 0) {
        text += below(2) ? "e-" : "e";
        text += std::to_string(below(12));
    }
    return text;
}

struct Digest {
    std::uint64_t value = 1469598103934665603u;  // FNV-1a
    void add(std::int64_t number)
    {
        for (int byte = 0; byte < 8; ++byte) {
            value ^= static_cast<std::uint64_t>(number >> (8 * byte)) & 0xff;
            value *= 1099511628211u;
        }
    }
};

std::string bits(double value)
{
    std::uint64_t pattern = 0;
    std::memcpy(&pattern, &value, sizeof pattern);
    char hex[20];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(pattern));
    return hex;
}

} // namespace

int main(int argc, char **argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 20000;
    for (int input = 0; input < count; ++input) {
        const std::string_view separator = below(2) ? "," : ".";
        std::string texts[3];
        texts[voltage] = field_text(separator);
        texts[current] = field_text(separator);
        // One input in four where "Cosa comprare" has figures: up to 999 V,
        // below 6 A, 0.1 to 60 %; otherwise anything.
        if (below(4) == 0) {
            texts[voltage] = std::to_string(1 + below(999));
            texts[current] = std::to_string(below(6));
            texts[current] += separator;
            texts[current] += digits(3);
            texts[ripple] = std::to_string(below(60));
            texts[ripple] += separator;
            texts[ripple] += digits(2);
        } else if (below(3)) {
            // The ripple mostly between 0 and 100 percent, where diagrams are drawn.
            texts[ripple] = std::to_string(below(100));
            texts[ripple] += separator;
            texts[ripple] += digits(3);
        } else {
            texts[ripple] = field_text(separator);
        }
        const auto frequency = below(2) ? Mains_frequency::hz_50 : Mains_frequency::hz_60;
        // One input in three gives the user's own transformer: mostly a
        // plausible one, with or without its voltage without load;
        // otherwise any field texts.
        std::string own[3];
        if (below(3) == 0) {
            if (below(4)) {
                own[0] = std::to_string(1 + below(60));
                own[0] += separator;
                own[0] += digits(1);
                own[1] = std::to_string(1 + below(500));
                if (below(2)) {
                    own[2] = std::to_string(2 + below(90));
                    own[2] += separator;
                    own[2] += digits(2);
                }
            } else {
                for (std::string &text : own)
                    text = field_text(separator);
            }
        }
        // One input in four gives the mains' voltage: mostly a public mains'.
        std::string mains;
        if (below(4) == 0)
            mains = below(3) ? std::to_string(100 + below(160)) : field_text(separator);
        // One input in three gives the user's regulator: mostly a kind of
        // the list, an output of 2 to 30 V and the air blank or 0 to 59 C;
        // otherwise any kind and field texts.
        int regulator_kind = 0;
        std::string regulator[2];
        if (below(3) == 0) {
            if (below(4)) {
                regulator_kind = 1 + static_cast<int>(below(6));
                regulator[0] = std::to_string(2 + below(29));
                regulator[0] += separator;
                regulator[0] += digits(1);
                if (below(2))
                    regulator[1] = std::to_string(below(60));
            } else {
                regulator_kind = static_cast<int>(below(9)) - 1;
                for (std::string &text : regulator)
                    text = field_text(separator);
            }
        }
        std::string line = "[" + texts[0] + "|" + texts[1] + "|" + texts[2] + "|" + std::string(separator) + "|"
                           + (frequency == Mains_frequency::hz_50 ? "50" : "60") + "|" + own[0] + "|" + own[1] + "|"
                           + own[2] + "|" + mains + "|" + std::to_string(regulator_kind) + "|" + regulator[0] + "|"
                           + regulator[1] + "] ";

        const Calcola_outcome outcome = press_calcola({{texts[0], texts[1], texts[2]},
                                                       frequency == Mains_frequency::hz_50,
                                                       separator,
                                                       {own[0], own[1], own[2]},
                                                       mains,
                                                       regulator_kind,
                                                       {regulator[0], regulator[1]}});
        if (outcome.result) {
            line += bits(outcome.result->capacitance) + " " + bits(outcome.result->secondary_voltage) + " '"
                    + outcome.result->capacitance_text + "' '" + outcome.result->secondary_text + "' ";
        } else {
            const Calcola_failure &failure = *outcome.failure;
            line += std::string(to_string(failure.kind)) + " "
                    + (failure.unreadable_field ? std::to_string(*failure.unreadable_field) : "-") + " "
                    + failure.report.error + " " + failure.report.cause + " ";
        }
        Digest segments;
        Digest pixels;
        for (const Plot_segment &segment : outcome.segments) {
            for (const int coordinate : {segment.x1, segment.y1, segment.x2, segment.y2})
                segments.add(coordinate);
            segments.add(segment.colour == Plot_colour::red);
            for_each_pixel(segment, [&](int x, int y) { pixels.add(x * 4096 + y); });
        }
        line += std::to_string(segments.value) + " " + std::to_string(pixels.value);
        const Buying_panel &buying = outcome.buying;
        line += " {" + buying.inputs + "|" + buying.verdict + "|" + buying.relation + "|" + buying.shopping + "|"
                + buying.notice;
        for (const Buying_row &row : buying.rows)
            line += "|" + row.label + ": " + row.value + " (" + row.why + ")";
        line += "}";
        std::puts(line.c_str());
    }
}
