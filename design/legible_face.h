// SPDX-License-Identifier: MIT
#pragma once

#include "main_form_design.h"

// The window's face must let what is drawn on it stand out, in any colour
// scheme the desktop or the browser chooses: the diagram's red and its
// foreground by at least 3:1 (WCAG 1.4.11, graphics), text by at least
// 4.5:1 (WCAG 1.4.3). The foreground is also the text's colour.
namespace design {

inline constexpr double least_graphics_contrast = 3;
inline constexpr double least_text_contrast = 4.5;

// WCAG 2's contrast ratio of two sRGB colours, from 1 to 21.
double contrast(Rgb a, Rgb b);

// The desktop's face where it already gives that contrast; otherwise the
// face taken step by step towards black (or white, under dark text) until it
// does, so that the scheme's own hue stays as far as it can.
Rgb legible_face(Rgb face, Rgb foreground);

} // namespace design
