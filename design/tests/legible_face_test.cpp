// SPDX-License-Identifier: MIT
#include "legible_face.h"

#include <gtest/gtest.h>

namespace {

using design::Rgb;

TEST(Contrast, IsWcagsRatio)
{
    // Black on white is 21:1 by definition; red (255, 0, 0), whose relative
    // luminance is 0.2126, on white: 1.05 / 0.2626 = 3.998.
    EXPECT_NEAR(design::contrast({0, 0, 0}, {255, 255, 255}), 21, 1e-9);
    // So a red diagram on a white face just passes the 3:1 graphics threshold.
    EXPECT_NEAR(design::contrast({255, 0, 0}, {255, 255, 255}), 1.05 / 0.2626, 1e-3);
    // On black, red does better: 0.2626 / 0.05 = 5.25.
    EXPECT_NEAR(design::contrast({255, 0, 0}, {0, 0, 0}), 0.2626 / 0.05, 1e-3);
    // A face of grey 107 leaves red at about 1.33:1, the Chromium dark case below that
    // legible_face must mend.
    EXPECT_NEAR(design::contrast({107, 107, 107}, {255, 0, 0}), 1.33, 0.01);
}

struct Scheme {
    const char *name;
    Rgb face;
    Rgb foreground;
    // Whether legible_face should return the face unchanged, because it already gives both
    // contrasts.
    bool kept;
};

TEST(LegibleFace, KeepsAFaceThatGivesContrastAndMendsOneThatDoesNot)
{
    const Scheme schemes[] = {
        {"Chromium light", {239, 239, 239}, {0, 0, 0}, true},
        {"Firefox light", {233, 233, 237}, {0, 0, 0}, true},
        {"Firefox dark", {43, 42, 51}, {251, 251, 254}, true},
        {"Chromium dark: red at 1.33:1", {107, 107, 107}, {255, 255, 255}, false},
        {"a mid grey under black text", {128, 128, 128}, {0, 0, 0}, false},
        {"a pale red face", {255, 200, 200}, {0, 0, 0}, false},
    };
    for (const Scheme &scheme : schemes) {
        SCOPED_TRACE(scheme.name);
        const Rgb face = design::legible_face(scheme.face, scheme.foreground);
        // Kept or mended, the face must pass both thresholds: against red as graphics, and against
        // the foreground as text.
        EXPECT_GE(design::contrast(design::diagram_red, face), design::least_graphics_contrast);
        EXPECT_GE(design::contrast(scheme.foreground, face), design::least_text_contrast);
        // Rgb declares no equality, so the channels are compared one by one.
        const bool kept = face.red == scheme.face.red && face.green == scheme.face.green && face.blue == scheme.face.blue;
        EXPECT_EQ(kept, scheme.kept);
    }
}

} // namespace
