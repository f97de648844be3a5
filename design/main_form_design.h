// SPDX-License-Identifier: MIT
#pragma once

// The design of the one window: its title and size, its controls with their
// captions, places, fonts and colours, and the order the focus goes round
// them. Both front-ends build from it, the Qt window and the browser's page.

#include "waveform_diagram.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The fields of the window, by their index in the Text1 control array.
enum Field : std::size_t { voltage, current, ripple, capacitance, secondary_voltage };

namespace design {

// Places are in twips, twentieths of a point: 15 make a pixel on a 96-dpi
// screen, and a CSS pixel. A place's pixel is the whole pixel it starts in.
inline constexpr int twips_per_pixel = 15;
constexpr int pixels(int twips) { return twips / twips_per_pixel; }

struct Place {
    int left = 0;
    int top = 0;
    int width = 0;   // 0: the control sizes itself to its caption
    int height = 0;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// Every caption is bold.
struct Font {
    std::string_view family;
    std::string_view stand_in;  // metric-compatible, where the family is missing
    double points = 0;
};

enum class Kind { image_box, label, text_box, frame, option_button, push_button };

struct Control {
    std::string_view name;  // as in the design; an array's with its index: "Text1(0)"
    Kind kind = Kind::label;
    std::string_view caption;  // a field's: the text it starts with
    Place place;               // in the window; an option button's, in its frame
    Font font;
    std::optional<Rgb> background;     // none: the desktop's
    std::string_view accessible_name;  // what a screen reader calls it
    bool selected = false;             // an option button selected at start
};

inline constexpr std::string_view title = "Calcolo Condensatore di filtro.";
inline constexpr Place restored_client_area{0, 0, 4680, 3195};

inline constexpr Rgb light_grey{192, 192, 192};
inline constexpr Rgb light_cyan{128, 255, 255};
inline constexpr Rgb red{255, 0, 0};

// The colours the design leaves to the desktop, by the role they play there.
enum class Desktop_colour { button_face, button_text };
// Behind everything: the window's face.
inline constexpr Desktop_colour window_face = Desktop_colour::button_face;
// The diagram's foreground segments; its discharge curve is red.
inline constexpr Desktop_colour diagram_foreground = Desktop_colour::button_text;
inline constexpr Rgb diagram_red = red;

// What is drawn on the design's fixed light backgrounds, whatever the
// desktop's theme: black text and indicators on a white base.
inline constexpr Rgb ink{0, 0, 0};
inline constexpr Rgb indicator_base{255, 255, 255};

// A graphical push button's bevel: lit on its top and left edges and shaded
// on its bottom and right while raised, the other way round while pressed.
struct Bevel {
    Rgb light;
    Rgb shade;
    int width = 0;  // pixels
};
inline constexpr Bevel push_button_bevel{{255, 255, 255}, {159, 159, 159}, 2};

// The thin frames the desktop's style draws round a text box and a frame,
// and the paper behind the schematic, where an edition draws them itself.
inline constexpr Rgb text_box_frame{138, 138, 138};
inline constexpr Rgb frame_line{143, 143, 143};
inline constexpr Rgb picture_paper{255, 255, 255};

// A control scrolled into view keeps this much room around it where the
// window has it, in pixels.
inline constexpr int scroll_margin = 50;

inline constexpr Font prompt_font{"Arial", "Liberation Sans", 12};
inline constexpr Font unit_font{"Arial", "Liberation Sans", 14.25};
inline constexpr Font frame_font{"Courier New", "Liberation Mono", 12};

inline constexpr Control Picture1{"Picture1", Kind::image_box, "", {360, 120, 8055, 3375}, {}, {},
                                  "Schema dell'alimentatore"};

// The five rows, top to bottom: prompt, field, unit. The prompts' indexes do
// not follow the rows; the fields' do (see Field).
inline constexpr std::array<Control, 5> Label1{{
    {"Label1(0)", Kind::label, "Immettere % ondulazione    =", {10920, 1080, 3375, 285}, prompt_font, {}, ""},
    {"Label1(1)", Kind::label, "Immettere valore di tensione = ", {10920, 120, 3465, 285}, prompt_font, {}, ""},
    {"Label1(2)", Kind::label, "Immettere valore di corrente = ", {10920, 600, 3435, 285}, prompt_font, {}, ""},
    {"Label1(3)", Kind::label, "Valore del condensatore     =", {10920, 1560, 3375, 285}, prompt_font, {}, ""},
    {"Label1(4)", Kind::label, "Tensione secondario trasf.   =", {10920, 2040, 3375, 285}, prompt_font, {}, ""},
}};
inline constexpr std::array<Control, 5> Text1{{
    {"Text1(0)", Kind::text_box, " ", {14760, 120, 1215, 375}, prompt_font, light_grey,
     "Immettere valore di tensione (V)"},
    {"Text1(1)", Kind::text_box, " ", {14760, 600, 1215, 375}, prompt_font, light_grey,
     "Immettere valore di corrente (A)"},
    {"Text1(2)", Kind::text_box, " ", {14760, 1080, 1215, 375}, prompt_font, light_grey,
     "Immettere % ondulazione (%)"},
    {"Text1(3)", Kind::text_box, " ", {14760, 1560, 1215, 375}, prompt_font, light_grey,
     "Valore del condensatore (uF)"},
    {"Text1(4)", Kind::text_box, " ", {14760, 2040, 1215, 375}, prompt_font, light_grey,
     "Tensione secondario trasf. (Veff)"},
}};
inline constexpr std::array<Control, 5> Label2{{
    {"Label2(0)", Kind::label, "V", {16080, 120}, unit_font, {}, ""},
    {"Label2(1)", Kind::label, "A", {16080, 600}, unit_font, {}, ""},
    {"Label2(2)", Kind::label, "%", {16080, 1080}, unit_font, {}, ""},
    {"Label2(3)", Kind::label, "uF", {16080, 1560}, unit_font, {}, ""},
    {"Label2(4)", Kind::label, "Veff", {16080, 2040}, unit_font, {}, ""},
}};

inline constexpr Control Frame1{"Frame1", Kind::frame, "Frequenza di rete", {11160, 2760, 4095, 975}, frame_font,
                                light_grey, ""};
inline constexpr Control Option1{"Option1", Kind::option_button, "50 Hz", {120, 360, 1215, 495}, unit_font, {},
                                 "Frequenza di rete 50 Hz", true};
inline constexpr Control Option2{"Option2", Kind::option_button, "60 Hz", {2760, 360, 1215, 495}, unit_font, {},
                                 "Frequenza di rete 60 Hz"};

inline constexpr Control Command1{"Command1", Kind::push_button, "Calcola", {18000, 480, 1455, 615}, unit_font,
                                  light_cyan, "Calcola"};
inline constexpr Control Command2{"Command2", Kind::push_button, "Esci", {18000, 3000, 1455, 615},
                                  {"Arial", "Liberation Sans", 15.75}, red, "Esci"};

// The five rows of the form, top to bottom: the prompt's index in Label1,
// and the field's in Text1, which is the unit's in Label2 too.
struct Row {
    std::size_t prompt;
    Field field;
};
inline constexpr std::array<Row, 5> rows{{
    {1, voltage}, {2, current}, {0, ripple}, {3, capacitance}, {4, secondary_voltage},
}};

// The fields the user types into; the others only show results.
inline constexpr std::array<Field, 3> input_fields{voltage, current, ripple};

// The focus goes round these, in this order, starting in the voltage field.
// The option buttons are one stop, as a group.
inline constexpr std::array<const Control *, 10> tab_order{
    &Text1[voltage], &Text1[current], &Text1[ripple], &Command1, &Text1[capacitance],
    &Text1[secondary_voltage], &Option1, &Option2, &Command2, &Picture1,
};

// The client area the design needs, in pixels: every control's place, and
// the diagram's extent below them. A window smaller than this scrolls.
struct Size {
    int width = 0;
    int height = 0;
};
constexpr Size client_size()
{
    Size size{diagram_extent.right + 1, diagram_extent.bottom + 1};
    const auto include = [&](const Control &control) {
        size.width = std::max(size.width, pixels(control.place.left + control.place.width));
        size.height = std::max(size.height, pixels(control.place.top + control.place.height));
    };
    include(Picture1);
    for (const auto *row : {&Label1, &Text1, &Label2})
        for (const Control &control : *row)
            include(control);
    for (const Control *control : {&Frame1, &Command1, &Command2})
        include(*control);
    return size;
}

} // namespace design
