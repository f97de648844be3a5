// SPDX-License-Identifier: MIT
#pragma once

enum class Mains_frequency { hz_50, hz_60 };

// A quarter period of the mains, once as the sizing takes it and once as the
// diagram does. At 60 Hz neither is 25/6 ms: the sizing's is cut to 4.1666
// ms and the diagram's to 0.00416666666 s, 16 parts in a million apart.
// Each stays as it has always been written, because the capacitance shown
// to two decimals and the diagram's pixels move with it.
constexpr double sizing_quarter_period_ms(Mains_frequency frequency)
{
    return frequency == Mains_frequency::hz_50 ? 5 : 4.1666;
}
constexpr double diagram_quarter_period_s(Mains_frequency frequency)
{
    return frequency == Mains_frequency::hz_50 ? 0.005 : 0.00416666666;
}
