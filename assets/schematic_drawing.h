// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

class QPainter;

// The schematic shown in the window's picture box: mains source, diode
// bridge, reservoir capacitor and load, black and blue lines on white, in
// its own pixels. The box shows only its top left 535 x 223 pixels (inside a
// one-pixel border), so everything is drawn within that part.
inline constexpr QSize schematic_size(578, 268);

// Draws it with `painter`, antialiased, onto a white picture of
// schematic_size pixels, or scaled onto a larger one: the build draws it
// once at its own pixels (assets/schematic.png), the window again at the
// screen's pixels where they are finer.
void draw_schematic(QPainter &painter);
