// SPDX-License-Identifier: MIT
#include "main_form_design.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

namespace {

// client_size starts from the diagram's extent plus one pixel and grows only where a control
// standing in the window reaches further; no control does here, so both sizes are the extent's.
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
    // Integer division truncates, so any place under 15 twips falls in pixel 0.
    EXPECT_EQ(design::pixels(14), 0);
}

TEST(MainFormDesign, RowsGoDownTheFormWithPromptFieldAndUnitOnOneLine)
{
    using design::Role;
    int above = -1;
    // Taken in their enum order, the rows must go down the window, each field's top below the one
    // before.
    for (const Field row : {voltage, current, ripple, capacitance, secondary_voltage}) {
        const int top = design::control(Role::field, row).place.top;
        EXPECT_GT(top, above);
        EXPECT_EQ(design::control(Role::prompt, row).place.top, top);
        EXPECT_EQ(design::control(Role::unit, row).place.top, top);
        above = top;
    }
    // control finds a prompt by its row, not by the index in its name, so the ripple's prompt is
    // Label1(0) beside Text1(2).
    EXPECT_EQ(design::control(Role::prompt, ripple).name, "Label1(0)");
    EXPECT_EQ(design::control(Role::field, ripple).name, "Text1(2)");
}

TEST(MainFormDesign, FocusGoesRoundByTabIndexPassingLabelsAndTheFrame)
{
    std::vector<std::string_view> order;
    for (const design::Control *control : design::tab_order)
        order.push_back(control->name);
    // Ascending tab index, skipping labels and the frame: Command1's 6 falls between the ripple
    // field's 5 and the capacitance field's 11, and Picture1's 20 puts it last.
    EXPECT_EQ(order, (std::vector<std::string_view>{"Text1(0)", "Text1(1)", "Text1(2)", "Command1", "Text1(3)",
                                                    "Text1(4)", "Option1", "Option2", "Command2", "Picture1"}));
}

TEST(MainFormDesign, NamesEachControlOnceAndPlacesTheOptionsInTheFrame)
{
    std::set<std::string_view> names;
    for (const design::Control &control : design::controls) {
        // insert reports false for a name already seen, and the failure then shows that name.
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
        const design::Control *frame = design::parent(control);
        // Only the option buttons stand in a frame; every other control stands in the window.
        EXPECT_EQ(frame != nullptr, control.kind == design::Kind::option_button) << control.name;
        if (frame) {
            EXPECT_EQ(frame->kind, design::Kind::frame);
            EXPECT_LT(design::index_of(*frame), design::index_of(control)) << "a frame is made before what it holds";
        }
    }
}

} // namespace
