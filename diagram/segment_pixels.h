// SPDX-License-Identifier: MIT
#pragma once

#include "waveform_diagram.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

// The pixels of a segment drawn as a line one pixel wide, without
// anti-aliasing, by the rule of the desktop's own line drawing (Qt's raster
// engine), so that every edition draws the diagram pixel for pixel alike.
//
// The line is walked along its longer axis, both ends included, one pixel
// at a time. The other coordinate is the line's, in 16.16 fixed point from
// a step truncated towards zero, and starts half a step ahead where it
// grows; each pixel takes it rounded down. `plot(x, y)` is called for each
// pixel in order.
template <class Plot> void for_each_pixel(const Plot_segment &segment, Plot plot)
{
    const bool steep = std::abs(segment.y2 - segment.y1) > std::abs(segment.x2 - segment.x1);
    int major_from = steep ? segment.y1 : segment.x1;
    int major_to = steep ? segment.y2 : segment.x2;
    int minor_from = steep ? segment.x1 : segment.y1;
    int minor_to = steep ? segment.x2 : segment.y2;
    if (major_from == major_to) {  // a single point
        plot(segment.x1, segment.y1);
        return;
    }
    if (major_from > major_to) {
        std::swap(major_from, major_to);
        std::swap(minor_from, minor_to);
    }

    constexpr std::int64_t one = std::int64_t{1} << 16;
    const std::int64_t step = (minor_to - minor_from) * one / (major_to - major_from);
    std::int64_t minor = minor_from * one + (step > 0 ? step - (step >> 1) : 0);
    for (int major = major_from; major <= major_to; ++major, minor += step) {
        const int rounded_down = static_cast<int>(minor >> 16);
        if (steep)
            plot(rounded_down, major);
        else
            plot(major, rounded_down);
    }
}
