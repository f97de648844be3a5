// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Fontconfig's start-up (parsing its configuration and scanning its font
// cache) is most of the time the first frame waits for fonts. Started on a
// thread of its own before QApplication, it runs while Qt connects to the
// display and loads its plugins. Join the thread before the first font is
// looked up: Qt asking earlier would build a second configuration (one of
// the two is then dropped, never half of one), work paid twice on a machine
// with one free core.
[[nodiscard]] std::jthread load_font_configuration();
