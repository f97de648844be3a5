// SPDX-License-Identifier: MIT
#include "main_form_design.h"

#include <gtest/gtest.h>

namespace {

TEST(MainFormDesign, NeedsTheDiagramsExtentAndEveryControlsPlace)
{
    // The diagram reaches x 1350 and y 660, below and right of every control:
    // "Calcola" ends at (18000 + 1455) / 15 = 1297, the frame at
    // (2760 + 975) / 15 = 249.
    EXPECT_EQ(design::client_size().width, 1351);
    EXPECT_EQ(design::client_size().height, 661);
}

TEST(MainFormDesign, PlacesInWholePixelsTheyStartIn)
{
    EXPECT_EQ(design::pixels(16080), 1072);
    EXPECT_EQ(design::pixels(1455), 97);  // 97.0
    EXPECT_EQ(design::pixels(3465), 231);
    EXPECT_EQ(design::pixels(14), 0);
}

TEST(MainFormDesign, RowsGoDownTheFormWithPromptFieldAndUnitOnOneLine)
{
    int above = -1;
    for (const design::Row &row : design::rows) {
        const int top = design::Text1[row.field].place.top;
        EXPECT_GT(top, above);
        EXPECT_EQ(design::Label1[row.prompt].place.top, top);
        EXPECT_EQ(design::Label2[row.field].place.top, top);
        above = top;
    }
    EXPECT_EQ(design::Label1[design::rows[2].prompt].caption, "Immettere % ondulazione    =");
}

} // namespace
