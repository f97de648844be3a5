// SPDX-License-Identifier: MIT
// The core as the page's script calls it: one press of "Calcola", as the
// window makes it, drawing into the page's retained image of the diagram,
// which the canvas shows at whatever size and pixel ratio it has.
//     fields -> press_calcola -> result texts, segments -> pixels -> canvas.
#include "legible_face.h"
#include "press_calcola.h"
#include "segment_pixels.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int extent_width = diagram_extent.right - diagram_extent.left + 1;
constexpr int extent_height = diagram_extent.bottom - diagram_extent.top + 1;

// A colour the page passes as 0xRRGGBB.
design::Rgb rgb(std::uint32_t colour)
{
    return {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
            static_cast<std::uint8_t>(colour)};
}

// What the retained drawing holds at a pixel: which colour is drawn there,
// if any. The foreground's colour is the page's at the time it is shown, so
// that every diagram follows a change of colour scheme.
enum Drawn : std::uint8_t { nothing, foreground, diagram_red };

// A drawing, one Drawn value for each pixel of the diagram's extent, empty
// until something is drawn.
using Drawing = std::vector<std::uint8_t>;

// The retained drawing. Never cleared: each diagram is drawn over the
// earlier ones.
Drawing drawing;

// A drawing at the canvas's size in device pixels.
struct Shown {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
} shown;

void draw(Drawing &onto, std::span<const Plot_segment> segments)
{
    if (onto.empty())
        onto.assign(static_cast<std::size_t>(extent_width) * extent_height, nothing);
    for (const Plot_segment &segment : segments) {
        const Drawn value = segment.colour == Plot_colour::red ? diagram_red : foreground;
        for_each_pixel(segment, [&](int x, int y) {
            onto[static_cast<std::size_t>(y - diagram_extent.top) * extent_width + (x - diagram_extent.left)] = value;
        });
    }
}

// The device pixels a logical pixel covers along one axis, `device` of them
// for `logical`: its share, and at least `fewest`, so that a one-pixel line
// stays a line at any size. Where two share a device pixel, the later one
// shows.
struct Span {
    int from, to;
};
Span covered(int logical, int logicals, int devices, int fewest)
{
    const int from = static_cast<int>(static_cast<long long>(logical) * devices / logicals);
    const int to = static_cast<int>(static_cast<long long>(logical + 1) * devices / logicals);
    return {from, std::max(to, std::min(from + fewest, devices))};
}

// `from` as RGBA at `width` x `height` device pixels into `into`, its
// foreground as 0xRRGGBB: each logical pixel is the block of device pixels
// that lie under it, crisp at any size, with no blending. Where the diagram
// is shown smaller than its logical pixels, at `device_pixels_per_css_pixel`,
// a block spans a whole CSS pixel at least, so that no line thins to a faint
// hairline on a phone.
void show(const Drawing &from, Shown &into, int width, int height, double device_pixels_per_css_pixel,
          std::uint32_t foreground_colour)
{
    into.width = width;
    into.height = height;
    into.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    if (from.empty() || width <= 0 || height <= 0)
        return;
    const bool shrunk = width < extent_width * device_pixels_per_css_pixel;
    const int fewest = shrunk ? std::max(1, static_cast<int>(device_pixels_per_css_pixel)) : 1;
    const std::array<design::Rgb, 3> colours{{{}, rgb(foreground_colour), design::diagram_red}};
    for (int y = 0; y < extent_height; ++y) {
        const Span rows = covered(y, extent_height, height, fewest);
        for (int x = 0; x < extent_width; ++x) {
            const std::uint8_t drawn = from[static_cast<std::size_t>(y) * extent_width + x];
            if (drawn == nothing)
                continue;
            const design::Rgb colour = colours[drawn];
            const Span columns = covered(x, extent_width, width, fewest);
            for (int row = rows.from; row < rows.to; ++row)
                for (int column = columns.from; column < columns.to; ++column) {
                    std::uint8_t *pixel = &into.rgba[(static_cast<std::size_t>(row) * width + column) * 4];
                    pixel[0] = colour.red;
                    pixel[1] = colour.green;
                    pixel[2] = colour.blue;
                    pixel[3] = 255;
                }
        }
    }
}

// Outcome of the last press, for the page to show.
Calcola_outcome outcome;

} // namespace

extern "C" {

// One press of "Calcola" with the fields' texts, Option1's state, the
// user's decimal separator, the texts of the user's own transformer's
// fields and the mains' voltage's, the user's regulator's kind as the
// design lists them and its fields' texts. Returns 1 when the results are
// ready, 0 on a failure.
EMSCRIPTEN_KEEPALIVE int page_press_calcola(const char *voltage_text, const char *current_text, const char *ripple_text,
                                            int option1_selected, const char *decimal_separator,
                                            const char *own_volts_text, const char *own_va_text,
                                            const char *own_no_load_text, const char *mains_text,
                                            int regulator_kind, const char *regulator_output_text,
                                            const char *regulator_air_text)
{
    outcome = press_calcola({{voltage_text, current_text, ripple_text},
                             option1_selected != 0,
                             decimal_separator,
                             {own_volts_text, own_va_text, own_no_load_text},
                             mains_text,
                             regulator_kind,
                             {regulator_output_text, regulator_air_text}});
    draw(drawing, outcome.segments);
    return outcome.result ? 1 : 0;
}

// A press, drawn and shown, that nobody sees: the browser compiles the
// core's functions when they are first called, and the hot ones again,
// faster, once they have run a while. The page makes it while it waits for
// the user, at the canvas's size, so that their first press shows as
// quickly as the later ones.
EMSCRIPTEN_KEEPALIVE void warm_up(int width, int height, double device_pixels_per_css_pixel)
{
    Drawing unseen;
    Shown unseen_shown;
    for (const char *ripple : {"10", "1"}) {
        draw(unseen, press_calcola({{"12", "1", ripple}, true, "."}).segments);
        show(unseen, unseen_shown, width, height, device_pixels_per_css_pixel, 0);
    }
}

// What the last press gave; empty texts where it gave none, as before any
// press, or of the other outcome.
EMSCRIPTEN_KEEPALIVE const char *capacitance_text() { return outcome.result ? outcome.result->capacitance_text.c_str() : ""; }
EMSCRIPTEN_KEEPALIVE const char *secondary_text() { return outcome.result ? outcome.result->secondary_text.c_str() : ""; }
EMSCRIPTEN_KEEPALIVE const char *failure_error() { return outcome.failure ? outcome.failure->report.error.c_str() : ""; }
EMSCRIPTEN_KEEPALIVE const char *failure_cause() { return outcome.failure ? outcome.failure->report.cause.c_str() : ""; }
// The name of the field that is not a number, or an empty text.
EMSCRIPTEN_KEEPALIVE const char *unreadable_field()
{
    if (!outcome.failure || !outcome.failure->unreadable_field)
        return "";
    return design::field_names[*outcome.failure->unreadable_field].data();
}

// "Cosa comprare" after the last press, a text at a time, each as the
// core wrote it: nothing in a text (a tab or a line break a user pasted)
// can split it. All empty after a failure.
EMSCRIPTEN_KEEPALIVE const char *buying_inputs() { return outcome.buying.inputs.c_str(); }
EMSCRIPTEN_KEEPALIVE const char *buying_verdict() { return outcome.buying.verdict.c_str(); }
EMSCRIPTEN_KEEPALIVE const char *buying_relation() { return outcome.buying.relation.c_str(); }
EMSCRIPTEN_KEEPALIVE const char *buying_shopping() { return outcome.buying.shopping.c_str(); }
EMSCRIPTEN_KEEPALIVE const char *buying_notice() { return outcome.buying.notice.c_str(); }
EMSCRIPTEN_KEEPALIVE int buying_row_count() { return static_cast<int>(outcome.buying.rows.size()); }
EMSCRIPTEN_KEEPALIVE const char *buying_row_label(int row) { return outcome.buying.rows.at(row).label.c_str(); }
EMSCRIPTEN_KEEPALIVE const char *buying_row_value(int row) { return outcome.buying.rows.at(row).value.c_str(); }
EMSCRIPTEN_KEEPALIVE const char *buying_row_why(int row) { return outcome.buying.rows.at(row).why.c_str(); }

// What a screen reader is told of "Cosa comprare" after the last press.
EMSCRIPTEN_KEEPALIVE const char *buying_announcement()
{
    static std::string text;
    text = ::buying_announcement(outcome.buying);
    return text.c_str();
}

// Every diagram drawn so far, as RGBA at `width` x `height` device pixels,
// its foreground in the page's colour as 0xRRGGBB.
EMSCRIPTEN_KEEPALIVE const std::uint8_t *shown_pixels(int width, int height, double device_pixels_per_css_pixel,
                                                      std::uint32_t foreground_colour)
{
    show(drawing, shown, width, height, device_pixels_per_css_pixel, foreground_colour);
    return shown.rgba.data();
}

// The window's face for the page's colour scheme, as 0xRRGGBB: the
// scheme's own where the diagram stands out on it enough.
EMSCRIPTEN_KEEPALIVE std::uint32_t legible_face(std::uint32_t face, std::uint32_t foreground)
{
    const design::Rgb legible = design::legible_face(rgb(face), rgb(foreground));
    return (std::uint32_t{legible.red} << 16) | (std::uint32_t{legible.green} << 8) | legible.blue;
}

} // extern "C"
