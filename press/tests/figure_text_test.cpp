// SPDX-License-Identifier: MIT
// The panel's figures rounded as the decimals they stand for: each case is
// worked by hand on the decimal, not on its binary neighbour.
#include "figure_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

struct Rounded {
    double value;
    const char *nearest, *up, *down;
};

void PrintTo(const Rounded &r, std::ostream *out) { *out << r.nearest; }

class FigureText : public testing::TestWithParam<Rounded> {};

TEST_P(FigureText, RoundsTheDecimalItStandsFor)
{
    const Rounded &r = GetParam();
    EXPECT_EQ(three_digits(r.value, Rounding::nearest), r.nearest);
    EXPECT_EQ(three_digits(r.value, Rounding::up), r.up);
    EXPECT_EQ(three_digits(r.value, Rounding::down), r.down);
    // The figure compared is the figure shown, and a rating's is no less
    // than the value it rounds.
    const double up = three_digits_value(r.value, Rounding::up);
    EXPECT_EQ(three_digits(up), r.up);
    EXPECT_GE(up, r.value);
}

INSTANTIATE_TEST_SUITE_P(
    Decimals, FigureText,
    testing::Values(
        // 253 VA / 230 V: 1.1 exactly, a hair above it in binary.
        Rounded{253.0 / 230.0, "1.10", "1.10", "1.10"},
        // 8.2 times 100 is 819.99... in binary.
        Rounded{8.2, "8.20", "8.20", "8.20"},
        // Three digits already: nothing to round.
        Rounded{4.35, "4.35", "4.35", "4.35"},
        // A half: away from zero; and into the next decade, three digits still.
        Rounded{9.995, "10.0", "10.0", "9.99"}, Rounded{0.9995, "1.00", "1.00", "0.999"},
        Rounded{0.0999, "0.0999", "0.0999", "0.0999"}, Rounded{0.09999, "0.100", "0.100", "0.0999"},
        // What the solver leaves a hair off a decimal is rounded as it is.
        Rounded{0.1 * 3, "0.300", "0.301", "0.300"}, Rounded{2.3649, "2.36", "2.37", "2.36"},
        // All the integer digits from 1000 on, none after the point.
        Rounded{8467.2, "8467", "8468", "8467"}, Rounded{99999.5, "100000", "100000", "99999"},
        Rounded{1234567, "1234567", "1234567", "1234567"},
        // Tiny and huge, never an exponent.
        Rounded{0.000123456, "0.000123", "0.000124", "0.000123"},
        Rounded{1.5e20, "150000000000000000000", "150000000000000000000", "150000000000000000000"},
        // Below zero, up is towards zero.
        Rounded{-1.234, "-1.23", "-1.23", "-1.24"}));

TEST(FigureText, WritesWhatIsNotAFigureAsTheLibraryDoes)
{
    EXPECT_EQ(three_digits(0), "0.00");
    EXPECT_EQ(three_digits(std::numeric_limits<double>::infinity()), "inf");
}

} // namespace
