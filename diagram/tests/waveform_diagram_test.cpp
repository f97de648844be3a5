// SPDX-License-Identifier: MIT
#include "waveform_diagram.h"

#include "filter.h"
#include "run_time_error.h"
#include "segment_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

// Short names for the two colours the segments are split by.
constexpr auto foreground = Plot_colour::foreground;
constexpr auto red = Plot_colour::red;

// The segments one press of "Calcola" draws after the axes.
std::vector<Plot_segment> diagram_for(double voltage, double current, double ripple,
                                      Mains_frequency frequency = Mains_frequency::hz_50)
{
    // Of compute_filter's result the diagram takes only the load resistance and the capacitance,
    // beside the voltage and the frequency.
    const Filter_result result = compute_filter({voltage, current, ripple, frequency}, ".");
    // The axes are not among these segments; axis_segments gives them separately.
    return waveform_segments(result.load_resistance, result.capacitance, voltage, frequency);
}

// Keeps the order in which they are drawn, so an index counts steps of the wave or of the curve
// alone.
std::vector<Plot_segment> of_colour(const std::vector<Plot_segment> &segments, Plot_colour colour)
{
    std::vector<Plot_segment> chosen;
    std::copy_if(segments.begin(), segments.end(), std::back_inserter(chosen),
                 [&](const Plot_segment &segment) { return segment.colour == colour; });
    return chosen;
}

TEST(AxisSegments, AreTheTwoArrowsInOrder)
{
    // The horizontal axis from x 100 to its tip at 1350 on y 650 and the two strokes of its
    // arrowhead, then the vertical axis up to y 300 and its arrowhead.
    const std::array<Plot_segment, 6> expected{{
        {100, 650, 1350, 650, foreground},
        {1300, 640, 1350, 650, foreground},
        {1300, 660, 1350, 650, foreground},
        {100, 650, 100, 300, foreground},
        {90, 340, 100, 300, foreground},
        {110, 340, 100, 300, foreground},
    }};
    EXPECT_EQ(axis_segments(), expected);
}

TEST(WaveformSegments, DrawTheWorkedExample)
{
    const auto segments = diagram_for(12, 1, 10);
    const auto wave = of_colour(segments, foreground);
    const auto curve = of_colour(segments, red);

    // 6 axis segments and 403 of the wave: 202 for the first half-wave and 201 for the second.
    EXPECT_EQ(axis_segments().size() + wave.size(), 409u);
    EXPECT_EQ(curve.size(), 173u);
    // Curve steps are 3 pixels wide in x; y grows downwards, so going from 350 to 351 is the curve
    // dropping a pixel.
    EXPECT_EQ(curve.front(), (Plot_segment{400, 350, 403, 351, red}));
    // 102 steps of the curve cover the first half-wave from its crest to x 706.
    EXPECT_EQ(curve[101].x2, 706);
    EXPECT_EQ(curve[102], (Plot_segment{706, 368, 709, 369, red}));
    EXPECT_EQ(curve.back().x1, 916);

    // Both half-waves start on the axis; the second overlaps the end of the first.
    EXPECT_EQ(wave.front(), (Plot_segment{100, 650, 103, 646, foreground}));
    // The second half-wave's first segment restarts on the axis at x 703, three pixels before the
    // first half-wave ends at 706.
    EXPECT_EQ(wave[202], (Plot_segment{703, 650, 706, 646, foreground}));
    EXPECT_EQ(wave[201].y2, 650);  // clamped: unclamped it would be 659
    EXPECT_EQ(wave.back().x2, 1306);
    // The crest is a pixel below the curve's start: sin(100 a) is a hair below 1.
    const auto highest = std::min_element(wave.begin(), wave.end(),
                                          [](const Plot_segment &a, const Plot_segment &b) { return a.y2 < b.y2; });
    // The least y is the highest point, since y grows downwards.
    EXPECT_EQ(highest->y2, 351);
}

TEST(WaveformSegments, StopTheCurveWhereTheNextHalfWaveCatchesUp)
{
    const struct {
        const char *name;
        double ripple;
        int last_red_x1;
    } cases[] = {
        {"0.001 %: the curve runs up to x 1000 itself", 0.001, 1000},
        {"1 %: the curve stays near the crest, up to just before x 1000", 1, 979},
        {"10 %", 10, 916},
        {"40 %: falls faster, stops earlier", 40, 826},
    };
    // For each ripple, the x where the last red segment starts; a larger ripple makes the curve
    // fall faster and meet the next half-wave sooner.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto curve = of_colour(diagram_for(12, 1, c.ripple), red);
        EXPECT_EQ(curve.back().x1, c.last_red_x1);
    }
}

// The base 2.718282 and the two time steps move a point of the curve by a
// pixel for a few ripples; these pin them.
TEST(WaveformSegments, FollowTheRoundedBaseAndEachFrequencysTimeStep)
{
    // With the exact e this segment would stay level at 366.
    EXPECT_EQ(of_colour(diagram_for(12, 1, 9.8), red)[92], (Plot_segment{676, 366, 679, 367, red}));

    // One ripple at both frequencies: the 136th segment ends a pixel lower at 60 Hz, at 382
    // against 381.
    EXPECT_EQ(of_colour(diagram_for(12, 1, 12.8, Mains_frequency::hz_50), red)[135],
              (Plot_segment{805, 381, 808, 381, red}));
    EXPECT_EQ(of_colour(diagram_for(12, 1, 12.8, Mains_frequency::hz_60), red)[135],
              (Plot_segment{805, 381, 808, 382, red}));
}

TEST(WaveformSegments, AtAThousandthOfAPercentTheCurveReachesTheLimitOfX1000)
{
    // 102 steps in the first half-wave, then 99 more up to x1 = 1000 itself.
    const auto curve = of_colour(diagram_for(12, 1, 0.001), red);
    EXPECT_EQ(curve.size(), 201u);
    // The last segment starts exactly at x 1000, so no segment starts past it.
    EXPECT_EQ(curve.back(), (Plot_segment{1000, 351, 1003, 351, red}));
}

TEST(WaveformSegments, AtNinetyNinePercentTheCurveEndsNearTheAxisWithinTheFirstHalfWave)
{
    const auto curve = of_colour(diagram_for(12, 1, 99), red);
    // At 99 % the curve falls almost to the axis (647 against 650) before the first half-wave ends
    // at x 706, so it has no steps beyond those 102.
    EXPECT_EQ(curve.size(), 102u);
    EXPECT_EQ(curve.back().x2, 706);
    EXPECT_EQ(curve.back().y2, 647);
}

TEST(WaveformSegments, AreContinuousAndStayInTheDiagramExtent)
{
    // Both frequencies, and ripples from nearly none to nearly all.
    for (const auto frequency : {Mains_frequency::hz_50, Mains_frequency::hz_60}) {
        for (const double ripple : {0.001, 1.0, 10.0, 40.0, 99.0, 99.999}) {
            SCOPED_TRACE(testing::Message() << ripple << " %, " << (frequency == Mains_frequency::hz_50 ? 50 : 60) << " Hz");
            const auto segments = diagram_for(12, 1, ripple, frequency);

            const auto curve = of_colour(segments, red);
            EXPECT_EQ(curve.front().x1, 400);
            EXPECT_EQ(curve.front().y1, 350);
            // Each segment starts where the one before ended, so the curve has no gap.
            for (std::size_t i = 1; i < curve.size(); ++i) {
                EXPECT_EQ(curve[i].x1, curve[i - 1].x2);
                EXPECT_EQ(curve[i].y1, curve[i - 1].y2);
            }

            const auto wave = of_colour(segments, foreground);
            // ASSERT ends this pass on a wrong count, since the loop below takes index 202 as the
            // start of the second half-wave.
            ASSERT_EQ(wave.size(), 202u + 201u);
            for (std::size_t i = 1; i < wave.size(); ++i) {
                if (i == 202)
                    continue;  // the second half-wave starts again from the axis
                EXPECT_EQ(wave[i].x1, wave[i - 1].x2);
                EXPECT_EQ(wave[i].y1, wave[i - 1].y2);
            }

            auto all = segments;
            const auto axes = axis_segments();
            all.insert(all.end(), axes.begin(), axes.end());
            // Every endpoint, the axes' included, lies in diagram_extent, which client_size sizes
            // the window to.
            for (const Plot_segment &s : all) {
                for (const auto &[x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
                    EXPECT_GE(x, diagram_extent.left);
                    EXPECT_LE(x, diagram_extent.right);
                    EXPECT_GE(y, diagram_extent.top);
                    EXPECT_LE(y, diagram_extent.bottom);
                }
            }
        }
    }
}

// Equal segments for voltages from -12 to 230 and currents from 0.05 to 20 show that, in these
// cases, only the ripple and the frequency shape the diagram.
TEST(WaveformSegments, DoNotDependOnVoltageOrCurrent)
{
    for (const double ripple : {1.0, 10.0, 40.0}) {
        const auto reference = diagram_for(12, 1, ripple);
        EXPECT_EQ(diagram_for(230, 0.05, ripple), reference);
        EXPECT_EQ(diagram_for(5, 20, ripple), reference);
        EXPECT_EQ(diagram_for(-12, 1, ripple), reference);
    }
}

TEST(WaveformSegments, ReportAHeightBeyondSixteenBitsAsOverflow)
{
    // A negative time constant makes the "discharge" grow: e^5 * 300 pixels
    // above the axis is far beyond -32768.
    try {
        // Load resistance 1 and capacitance -1e-3 give the negative time constant.
        waveform_segments(1, -1e-3, 12, Mains_frequency::hz_50);
        // Reached only if waveform_segments returns instead of throwing.
        FAIL() << "no error";
    } catch (const Run_time_error &error) {
        EXPECT_EQ(error.kind(), Error_kind::overflow);
    }
}

// The pixels Qt's raster engine sets for these lines, one pixel wide and
// aliased, read from images it drew.
TEST(ForEachPixel, SetsThePixelsTheDesktopDrawsForALine)
{
    using Pixels = std::set<std::pair<int, int>>;
    // A reversed segment, as in the second case, gives the same pixels as its forward one, because
    // for_each_pixel always walks from the smaller end of the longer axis.
    const struct {
        Plot_segment segment;
        Pixels pixels;
    } cases[] = {
        {{0, 0, 3, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
        {{3, 1, 0, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
        {{0, 0, 7, 3}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}}},
        {{0, 0, 11, 5}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 3}, {8, 3}, {9, 4}, {10, 4}, {11, 5}}},
        {{0, 0, 5, -3}, {{0, 0}, {1, -1}, {2, -2}, {3, -2}, {4, -3}, {5, -3}}},
        {{0, 0, 3, 7}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {3, 7}}},
        {{0, 0, -3, -7}, {{-3, -7}, {-3, -6}, {-2, -5}, {-2, -4}, {-2, -3}, {-1, -2}, {-1, -1}, {0, 0}}},
        {{0, 0, 5, -11},
         {{5, -11}, {4, -10}, {4, -9}, {3, -8}, {3, -7}, {2, -6}, {2, -5}, {1, -4}, {1, -3}, {0, -2}, {0, -1}, {0, 0}}},
        {{0, 0, 3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {{0, 0, 3, -3}, {{0, 0}, {1, -1}, {2, -2}, {3, -3}}},
        {{2, 2, 2, 2}, {{2, 2}}},
    };
    // For (0, 0)-(5, -3) the step -39321.6 truncates to -39321 and, falling, gets no half-step
    // start; rounded down, -39321 gives -1 and -78642 gives -2, the second and third pixels.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.segment.x1 << "," << c.segment.y1 << " - " << c.segment.x2 << ","
                                        << c.segment.y2);
        Pixels pixels;
        int count = 0;
        // For (0, 0)-(3, 1) the step is 65536 / 3 = 21845 and y starts half a step on, at 10923;
        // over x 0 to 3 it is 10923, 32768, 54613 and 76458, which shifted right by 16 give 0, 0,
        // 0 and 1.
        for_each_pixel(c.segment, [&](int x, int y) {
            pixels.insert({x, y});
            ++count;
        });
        EXPECT_EQ(pixels, c.pixels);
        EXPECT_EQ(count, static_cast<int>(c.pixels.size()));  // no pixel twice
    }
}

} // namespace
