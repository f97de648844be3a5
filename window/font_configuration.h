// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Fontconfig's start-up (parsing its configuration and scanning its font
// cache) is most of the time the first frame waits for fonts. Started on a
// thread of its own before QApplication, it runs while Qt connects to the
// display and loads its plugins; the thread is joined when the returned
// object goes. Fontconfig publishes its configuration with an atomic
// compare-and-swap, so Qt may ask for it at any time: if it asks before
// the thread is done it builds a configuration of its own and one of the two
// is dropped, never half of one.
[[nodiscard]] std::jthread load_font_configuration();
