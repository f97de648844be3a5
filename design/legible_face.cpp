// SPDX-License-Identifier: MIT
#include "legible_face.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

double linear(std::uint8_t channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(Rgb colour)
{
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

bool legible(Rgb face, Rgb foreground)
{
    return contrast(diagram_red, face) >= least_graphics_contrast
           && contrast(foreground, face) >= least_text_contrast;
}

std::uint8_t towards(std::uint8_t from, std::uint8_t to, int step, int steps)
{
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * static_cast<double>(step) / steps));
}

} // namespace

double contrast(Rgb a, Rgb b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Rgb legible_face(Rgb face, Rgb foreground)
{
    // Light text wants a darker face, dark text a lighter one.
    const Rgb end = luminance(foreground) > luminance(face) ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
    constexpr int steps = 32;
    for (int step = 0; step < steps; ++step) {
        const Rgb candidate{towards(face.red, end.red, step, steps), towards(face.green, end.green, step, steps),
                            towards(face.blue, end.blue, step, steps)};
        if (legible(candidate, foreground))
            return candidate;
    }
    return end;
}

} // namespace design
