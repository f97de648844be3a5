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

// The fields' names, as the browser edition's page knows them.
inline constexpr std::array<std::string_view, 5> field_names{"voltage", "current", "ripple", "capacitance",
                                                             "secondary_voltage"};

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

// Labels and frames take no focus; every other kind does.
constexpr bool takes_focus(Kind kind) { return kind != Kind::label && kind != Kind::frame; }

// What a control is to the program.
enum class Role {
    schematic,       // Picture1
    prompt,          // Label1: a row's prompt
    field,           // Text1: a row's field
    unit,            // Label2: a row's unit
    frequency,       // Frame1, which holds the two options
    frequency_50hz,  // Option1: 50 Hz where it is selected, 60 Hz otherwise
    frequency_60hz,  // Option2, never consulted
    calcola,         // Command1
    esci,            // Command2
};

struct Control {
    std::string_view name;  // as in the design; an array's with its index: "Text1(0)"
    Kind kind = Kind::label;
    Role role = Role::prompt;
    Field row = voltage;       // a prompt's, field's or unit's row, named by its field
    std::string_view caption;  // a field's: the text it starts with
    Place place;               // in its parent
    Font font;
    std::optional<Rgb> background;     // none: the desktop's
    std::string_view accessible_name;  // what a screen reader calls it
    int tab_index = 0;                 // the design's; labels and frames take no focus all the same
    std::string_view parent;           // the frame it stands in; none: the window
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

inline constexpr Font esci_font{"Arial", "Liberation Sans", 15.75};

// Every control of the window, each once, parents before what they hold.
// (What a control does not name keeps its default, which GCC before 14 warns
// of for designated initializers.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// The five rows read top to bottom voltage, current, ripple, capacitance,
// secondary voltage: prompt, field, unit. The prompts' indexes do not follow
// the rows (Label1(0) is the ripple's); the fields' and the units' do.
inline constexpr std::array<Control, 21> controls{{
    {.name = "Picture1", .kind = Kind::image_box, .role = Role::schematic, .place = {360, 120, 8055, 3375},
     .accessible_name = "Schema dell'alimentatore", .tab_index = 20},

    {.name = "Label1(1)", .kind = Kind::label, .role = Role::prompt, .row = voltage,
     .caption = "Immettere valore di tensione = ", .place = {10920, 120, 3465, 285}, .font = prompt_font, .tab_index = 1},
    {.name = "Text1(0)", .kind = Kind::text_box, .role = Role::field, .row = voltage, .caption = " ",
     .place = {14760, 120, 1215, 375}, .font = prompt_font, .background = light_grey,
     .accessible_name = "Immettere valore di tensione (V)", .tab_index = 3},
    {.name = "Label2(0)", .kind = Kind::label, .role = Role::unit, .row = voltage, .caption = "V",
     .place = {16080, 120}, .font = unit_font, .tab_index = 7},

    {.name = "Label1(2)", .kind = Kind::label, .role = Role::prompt, .row = current,
     .caption = "Immettere valore di corrente = ", .place = {10920, 600, 3435, 285}, .font = prompt_font, .tab_index = 2},
    {.name = "Text1(1)", .kind = Kind::text_box, .role = Role::field, .row = current, .caption = " ",
     .place = {14760, 600, 1215, 375}, .font = prompt_font, .background = light_grey,
     .accessible_name = "Immettere valore di corrente (A)", .tab_index = 4},
    {.name = "Label2(1)", .kind = Kind::label, .role = Role::unit, .row = current, .caption = "A",
     .place = {16080, 600}, .font = unit_font, .tab_index = 8},

    {.name = "Label1(0)", .kind = Kind::label, .role = Role::prompt, .row = ripple,
     .caption = "Immettere % ondulazione    =", .place = {10920, 1080, 3375, 285}, .font = prompt_font, .tab_index = 0},
    {.name = "Text1(2)", .kind = Kind::text_box, .role = Role::field, .row = ripple, .caption = " ",
     .place = {14760, 1080, 1215, 375}, .font = prompt_font, .background = light_grey,
     .accessible_name = "Immettere % ondulazione (%)", .tab_index = 5},
    {.name = "Label2(2)", .kind = Kind::label, .role = Role::unit, .row = ripple, .caption = "%",
     .place = {16080, 1080}, .font = unit_font, .tab_index = 9},

    {.name = "Label1(3)", .kind = Kind::label, .role = Role::prompt, .row = capacitance,
     .caption = "Valore del condensatore     =", .place = {10920, 1560, 3375, 285}, .font = prompt_font, .tab_index = 10},
    {.name = "Text1(3)", .kind = Kind::text_box, .role = Role::field, .row = capacitance, .caption = " ",
     .place = {14760, 1560, 1215, 375}, .font = prompt_font, .background = light_grey,
     .accessible_name = "Valore del condensatore (uF)", .tab_index = 11},
    {.name = "Label2(3)", .kind = Kind::label, .role = Role::unit, .row = capacitance, .caption = "uF",
     .place = {16080, 1560}, .font = unit_font, .tab_index = 12},

    {.name = "Label1(4)", .kind = Kind::label, .role = Role::prompt, .row = secondary_voltage,
     .caption = "Tensione secondario trasf.   =", .place = {10920, 2040, 3375, 285}, .font = prompt_font, .tab_index = 13},
    {.name = "Text1(4)", .kind = Kind::text_box, .role = Role::field, .row = secondary_voltage, .caption = " ",
     .place = {14760, 2040, 1215, 375}, .font = prompt_font, .background = light_grey,
     .accessible_name = "Tensione secondario trasf. (Veff)", .tab_index = 14},
    {.name = "Label2(4)", .kind = Kind::label, .role = Role::unit, .row = secondary_voltage, .caption = "Veff",
     .place = {16080, 2040}, .font = unit_font, .tab_index = 15},

    {.name = "Frame1", .kind = Kind::frame, .role = Role::frequency, .caption = "Frequenza di rete",
     .place = {11160, 2760, 4095, 975}, .font = frame_font, .background = light_grey, .tab_index = 16},
    {.name = "Option1", .kind = Kind::option_button, .role = Role::frequency_50hz, .caption = "50 Hz",
     .place = {120, 360, 1215, 495}, .font = unit_font, .accessible_name = "Frequenza di rete 50 Hz",
     .tab_index = 17, .parent = "Frame1", .selected = true},
    {.name = "Option2", .kind = Kind::option_button, .role = Role::frequency_60hz, .caption = "60 Hz",
     .place = {2760, 360, 1215, 495}, .font = unit_font, .accessible_name = "Frequenza di rete 60 Hz",
     .tab_index = 18, .parent = "Frame1"},

    {.name = "Command1", .kind = Kind::push_button, .role = Role::calcola, .caption = "Calcola",
     .place = {18000, 480, 1455, 615}, .font = unit_font, .background = light_cyan, .accessible_name = "Calcola",
     .tab_index = 6},
    {.name = "Command2", .kind = Kind::push_button, .role = Role::esci, .caption = "Esci",
     .place = {18000, 3000, 1455, 615}, .font = esci_font, .background = red, .accessible_name = "Esci",
     .tab_index = 19},
}};
#pragma GCC diagnostic pop

// A prompt, a field and a unit make a row; the other controls stand alone.
constexpr bool in_a_row(Role role) { return role == Role::prompt || role == Role::field || role == Role::unit; }

// The control of that role; of a row's roles, the one in that row.
constexpr const Control &control(Role role, Field row = voltage)
{
    for (const Control &each : controls)
        if (each.role == role && (!in_a_row(role) || each.row == row))
            return each;
    throw "no such control";  // at compile time: a design without it does not build
}

// The frame a control stands in, or none where it stands in the window.
constexpr const Control *parent(const Control &control)
{
    if (control.parent.empty())
        return nullptr;
    for (const Control &each : controls)
        if (each.name == control.parent)
            return &each;
    throw "no such frame";
}

// A control's place in the list, for an edition to keep what it makes of
// each control beside it.
constexpr std::size_t index_of(const Control &control)
{
    return static_cast<std::size_t>(&control - controls.data());
}

// The fields the user types into; the others only show results.
inline constexpr std::array<Field, 3> input_fields{voltage, current, ripple};

// The focus goes round the controls that take it, by their tab index,
// starting in the voltage field; the option buttons are one stop, as a group.
inline constexpr std::size_t focus_stops =
    std::count_if(controls.begin(), controls.end(), [](const Control &c) { return takes_focus(c.kind); });
inline constexpr std::array<const Control *, focus_stops> tab_order = [] {
    std::array<const Control *, focus_stops> order{};
    std::size_t next = 0;
    for (int tab_index = 0; next < order.size(); ++tab_index)
        for (const Control &each : controls)
            if (each.tab_index == tab_index && takes_focus(each.kind))
                order[next++] = &each;
    return order;
}();

// The client area the design needs, in pixels: every control's place, and
// the diagram's extent below them. A window smaller than this scrolls.
struct Size {
    int width = 0;
    int height = 0;
};
constexpr Size client_size()
{
    Size size{diagram_extent.right + 1, diagram_extent.bottom + 1};
    for (const Control &control : controls) {
        if (!control.parent.empty())
            continue;  // inside its frame
        size.width = std::max(size.width, pixels(control.place.left + control.place.width));
        size.height = std::max(size.height, pixels(control.place.top + control.place.height));
    }
    return size;
}

// What the browser edition says where the desktop's toolkit says it for the
// desktop: the failure box's button, and that "Esci" ended the program in a
// page the browser will not close; and what the page tells search engines
// it is.
inline constexpr std::string_view dismiss_caption = "OK";
inline constexpr std::string_view program_ended = "Il programma \u00E8 terminato. Ricaricare la pagina per avviarlo di nuovo.";
inline constexpr std::string_view title_once_ended = " (terminato)";
inline constexpr std::string_view page_description =
    "Dimensiona il condensatore di filtro di un alimentatore da rete: dalla tensione, dalla corrente e "
    "dall'ondulazione, la capacit\u00E0 in microfarad e la tensione efficace del secondario.";

} // namespace design
