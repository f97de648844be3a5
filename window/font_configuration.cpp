// SPDX-License-Identifier: MIT
#include "font_configuration.h"

#include <fontconfig/fontconfig.h>

std::jthread load_font_configuration()
{
    return std::jthread([] { FcInit(); });
}
