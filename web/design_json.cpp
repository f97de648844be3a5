// SPDX-License-Identifier: MIT
// Writes the window's design as JSON, for the page to be built from it:
// run by Node at build time.
#include "buying_panel_design.h"
#include "main_form_design.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// Only '"' and '\' get a backslash; every other byte is copied as is, so the text 5" a\b becomes
// "5\" a\\b" with its surrounding quotes.
std::string quoted(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            json += '\\';
        json += c;
    }
    return json + '"';
}

std::string colour(design::Rgb rgb)
{
    char hex[8];
    // Each channel is written as two lowercase hex digits, so {255, 128, 0} gives "#ff8000". With
    // the '#' and the terminator, that fills the eight bytes of hex.
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return quoted(hex);
}

std::string_view kind_name(design::Kind kind)
{
    // Each enumerator is written under its own spelling, so the page reads the same words the
    // design uses.
    switch (kind) {
    case design::Kind::image_box: return "image_box";
    case design::Kind::label: return "label";
    case design::Kind::text_box: return "text_box";
    case design::Kind::frame: return "frame";
    case design::Kind::option_button: return "option_button";
    case design::Kind::push_button: return "push_button";
    }
    return "";
}

std::string_view role_name(design::Role role)
{
    // Roles are named the same way as kinds. Each name here is a key that the page can match
    // against.
    switch (role) {
    case design::Role::schematic: return "schematic";
    case design::Role::prompt: return "prompt";
    case design::Role::field: return "field";
    case design::Role::unit: return "unit";
    case design::Role::frequency: return "frequency";
    case design::Role::frequency_50hz: return "frequency_50hz";
    case design::Role::frequency_60hz: return "frequency_60hz";
    case design::Role::calcola: return "calcola";
    case design::Role::esci: return "esci";
    }
    return "";
}

std::string_view desktop_colour_name(design::Desktop_colour colour)
{
    // The JSON carries the name of a desktop colour rather than an RGB value, unlike colour(),
    // which writes fixed hex values.
    switch (colour) {
    case design::Desktop_colour::button_face: return "button_face";
    case design::Desktop_colour::button_text: return "button_text";
    }
    return "";
}

// A design's font: its family, the stand-in where that is missing, its size.
std::string font(const design::Font &font)
{
    return "{\"family\": " + quoted(font.family) + ", \"standIn\": " + quoted(font.stand_in)
           + ", \"points\": " + std::to_string(font.points) + "}";
}

// Places in pixels, as the Qt window takes them.
std::string control(const design::Control &control)
{
    // Every place in the design is kept in twips, and design::pixels converts each one as it is
    // written.
    const auto pixels = [](int twips) { return std::to_string(design::pixels(twips)); };
    std::string json = "{\"name\": " + quoted(control.name) + ", \"kind\": " + quoted(kind_name(control.kind))
                       + ", \"role\": " + quoted(role_name(control.role));
    // A row is written only for roles that in_a_row accepts. For those roles, control.row must be
    // a valid index into field_names.
    if (design::in_a_row(control.role))
        json += ", \"row\": " + quoted(design::field_names[control.row]);
    json += ", \"caption\": " + quoted(control.caption) + ", \"parent\": " + quoted(control.parent)
            + ", \"left\": " + pixels(control.place.left) + ", \"top\": " + pixels(control.place.top)
            + ", \"width\": " + pixels(control.place.width) + ", \"height\": " + pixels(control.place.height);
    // An empty family means the control has no font of its own, so the key is left out. A missing
    // background is likewise left out.
    if (!control.font.family.empty())
        json += ", \"font\": " + font(control.font);
    if (control.background)
        json += ", \"background\": " + colour(*control.background);
    // The selected flag is written as a JSON literal rather than quoted, so the page reads it as a
    // boolean.
    return json + ", \"accessibleName\": " + quoted(control.accessible_name)
           + ", \"selected\": " + (control.selected ? "true" : "false") + "}";
}

// ["name", ...] of the controls, each named by `name_of`.
template <class Range, class Name> std::string names(const Range &controls, Name name_of)
{
    std::string json = "[";
    for (const auto &control : controls)
        json += (json.size() > 1 ? ", " : "") + quoted(name_of(control));
    return json + "]";
}

} // namespace

// Builds a single JSON object, key by key, in a fixed order, then writes it to standard output in
// one call. Every value comes from the design headers.
int main()
{
    std::string json = "{\n\"title\": " + quoted(design::title) + ",\n";
    // The extent's four figures are written as they stand, with no conversion to pixels, unlike
    // the places of controls.
    json += "\"extent\": {\"left\": " + std::to_string(diagram_extent.left) + ", \"top\": "
            + std::to_string(diagram_extent.top) + ", \"right\": " + std::to_string(diagram_extent.right)
            + ", \"bottom\": " + std::to_string(diagram_extent.bottom) + "},\n";
    // client_size() is called once for the width and once for the height.
    json += "\"clientSize\": {\"width\": " + std::to_string(design::client_size().width) + ", \"height\": "
            + std::to_string(design::client_size().height) + "},\n";
    json += "\"scrollMargin\": " + std::to_string(design::scroll_margin) + ",\n";
    json += "\"colours\": {\"windowFace\": " + quoted(desktop_colour_name(design::window_face))
            + ", \"diagramForeground\": " + quoted(desktop_colour_name(design::diagram_foreground))
            + ", \"ink\": " + colour(design::ink) + ", \"textBoxFrame\": " + colour(design::text_box_frame) + ", \"frameLine\": "
            + colour(design::frame_line) + ", \"picturePaper\": " + colour(design::picture_paper) + "},\n";
    json += "\"bevel\": {\"light\": " + colour(design::push_button_bevel.light) + ", \"shade\": "
            + colour(design::push_button_bevel.shade) + ", \"width\": " + std::to_string(design::push_button_bevel.width)
            + "},\n";
    json += "\"words\": {\"dismiss\": " + quoted(design::dismiss_caption) + ", \"programEnded\": "
            + quoted(design::program_ended) + ", \"titleOnceEnded\": " + quoted(design::title_once_ended)
            + ", \"description\": " + quoted(design::page_description) + "},\n";

    namespace panel = design::buying_panel;
    // The panel's two defaults are cast to int, so any fraction is dropped: 229.6 would be written
    // as 229.
    json += "\"buyingPanel\": {\"title\": " + quoted(panel::title) + ", \"gap\": " + std::to_string(panel::gap)
            + ", \"width\": " + std::to_string(panel::width) + ", \"font\": " + font(panel::font)
            + ", \"ownHeading\": " + quoted(panel::own_heading) + ", \"ownFields\": "
            + names(panel::own_fields, [](std::string_view name) { return name; }) + ", \"mainsField\": "
            + quoted(panel::mains_field) + ", \"defaultMainsVolts\": "
            + std::to_string(static_cast<int>(panel::default_mains_volts)) + ", \"regulatorHeading\": "
            + quoted(panel::regulator_heading) + ", \"regulatorKindField\": " + quoted(panel::regulator_kind_field)
            + ", \"regulatorKinds\": " + names(panel::regulator_kinds, [](std::string_view name) { return name; })
            + ", \"regulatorFields\": " + names(panel::regulator_fields, [](std::string_view name) { return name; })
            + ", \"defaultAirCelsius\": " + std::to_string(static_cast<int>(panel::default_air_celsius))
            + ", \"barGap\": "
            + std::to_string(panel::bar_gap) + ", \"showAll\": " + quoted(panel::show_all) + ", \"print\": "
            + quoted(panel::print) + ", \"beforeFirstPress\": " + quoted(panel::before_first_press)
            + ", \"stale\": " + quoted(panel::stale) + "},\n";
    json += "\"controls\": [\n";
    // The first control is recognised by its address matching data(), so design::controls must be
    // a contiguous container. Every later control is preceded by ",\n".
    for (const design::Control &each : design::controls)
        json += (&each == design::controls.data() ? "" : ",\n") + control(each);
    json += "\n],\n";
    json += "\"rows\": " + names(design::field_names, [](std::string_view name) { return name; }) + ",\n";
    // Each input field is written by its row name, looked up in field_names, rather than as a
    // number.
    json += "\"inputFields\": "
            + names(design::input_fields, [](Field field) { return design::field_names[field]; }) + ",\n";
    // Every entry of tab_order is dereferenced, so each pointer must point to a control.
    json += "\"tabOrder\": " + names(design::tab_order, [](const design::Control *c) { return c->name; }) + "\n}\n";
    // The string already ends in "\n}\n", and fputs adds nothing after it.
    std::fputs(json.c_str(), stdout);
}
