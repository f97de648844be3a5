// SPDX-License-Identifier: MIT
// The core as the page's script calls it: one press of "Calcola", as the
// window makes it, drawing into the page's retained image of the diagram.
//     fields -> press_calcola -> result texts, segments -> pixels -> canvas.
#include "press_calcola.h"
#include "segment_pixels.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace {

// The page's retained drawing: the diagram's extent, in device pixels, as
// RGBA for the canvas. Made on the first draw at the page's device pixel
// ratio, and never cleared: each diagram is drawn over the earlier ones.
struct Surface {
    double device_pixel_ratio = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
} surface;

struct Colour {
    std::uint8_t red, green, blue;
};

constexpr int extent_width = diagram_extent.right - diagram_extent.left + 1;
constexpr int extent_height = diagram_extent.bottom - diagram_extent.top + 1;

// A device pixel's column or row where a logical pixel starts.
int device(int logical, double ratio) { return static_cast<int>(std::floor(logical * ratio)); }

// Each pixel of the one-pixel line is the block of device pixels that lie
// under it: crisp at any ratio, with no blending.
void draw(std::span<const Plot_segment> segments, Colour foreground)
{
    const double ratio = surface.device_pixel_ratio;
    constexpr Colour red{design::red.red, design::red.green, design::red.blue};
    for (const Plot_segment &segment : segments) {
        const Colour colour = segment.colour == Plot_colour::red ? red : foreground;
        for_each_pixel(segment, [&](int x, int y) {
            const int left = x - diagram_extent.left;
            const int top = y - diagram_extent.top;
            for (int row = device(top, ratio); row < device(top + 1, ratio); ++row) {
                for (int column = device(left, ratio); column < device(left + 1, ratio); ++column) {
                    std::uint8_t *pixel = &surface.rgba[(static_cast<std::size_t>(row) * surface.width + column) * 4];
                    pixel[0] = colour.red;
                    pixel[1] = colour.green;
                    pixel[2] = colour.blue;
                    pixel[3] = 255;
                }
            }
        });
    }
}

// What the last press left for the page to show.
Calcola_outcome outcome;

} // namespace

extern "C" {

// One press of "Calcola" with the fields' texts, Option1's state, the
// user's decimal separator, the page's text colour as 0xRRGGBB and its
// device pixel ratio. Returns 1 when the results are ready, 0 on a failure.
EMSCRIPTEN_KEEPALIVE int page_press_calcola(const char *voltage_text, const char *current_text, const char *ripple_text,
                                       int option1_selected, const char *decimal_separator,
                                       std::uint32_t foreground, double device_pixel_ratio)
{
    if (surface.rgba.empty()) {
        surface.device_pixel_ratio = device_pixel_ratio;
        surface.width = device(extent_width, device_pixel_ratio);
        surface.height = device(extent_height, device_pixel_ratio);
        surface.rgba.assign(static_cast<std::size_t>(surface.width) * surface.height * 4, 0);
    }
    outcome = press_calcola({{voltage_text, current_text, ripple_text}, option1_selected != 0, decimal_separator});
    draw(outcome.segments, {static_cast<std::uint8_t>(foreground >> 16), static_cast<std::uint8_t>(foreground >> 8),
                            static_cast<std::uint8_t>(foreground)});
    return outcome.result ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char *capacitance_text() { return outcome.result->capacitance_text.c_str(); }
EMSCRIPTEN_KEEPALIVE const char *secondary_text() { return outcome.result->secondary_text.c_str(); }
EMSCRIPTEN_KEEPALIVE const char *failure_error() { return outcome.failure->report.error.c_str(); }
EMSCRIPTEN_KEEPALIVE const char *failure_cause() { return outcome.failure->report.cause.c_str(); }
// The Text1 index of the field that is not a number, or -1.
EMSCRIPTEN_KEEPALIVE int unreadable_field()
{
    return outcome.failure->unreadable_field ? static_cast<int>(*outcome.failure->unreadable_field) : -1;
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t *surface_pixels() { return surface.rgba.data(); }
EMSCRIPTEN_KEEPALIVE int surface_width() { return surface.width; }
EMSCRIPTEN_KEEPALIVE int surface_height() { return surface.height; }

} // extern "C"
