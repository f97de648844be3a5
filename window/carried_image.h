// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include <span>

// A picture compiled into the program as the pixels a QImage holds, decoded
// when the program is built (carry_image.cpp): showing it needs no decoder
// and no image plugin, and nothing is copied until it is shown.
struct Carried_image {
    int width;
    int height;
    qsizetype bytes_per_line;
    QImage::Format format;
    std::span<const QRgb> colour_table;  // for an indexed picture
    const uchar *pixels;

    // The pixels where they lie, as a read-only QImage.
    QImage image() const;
};

// The schematic in the picture box: one picture, indexed.
extern const std::span<const Carried_image> carried_schematic;
// The window's icon, in every size up to 128 pixels.
extern const std::span<const Carried_image> carried_icon;
