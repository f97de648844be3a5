// SPDX-License-Identifier: MIT
// Writes the window's design as JSON, for the page to be built from it:
// run by Node at build time.
#include "main_form_design.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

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
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return quoted(hex);
}

std::string_view kind_name(design::Kind kind)
{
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

std::string_view desktop_colour_name(design::Desktop_colour colour)
{
    switch (colour) {
    case design::Desktop_colour::button_face: return "button_face";
    case design::Desktop_colour::button_text: return "button_text";
    }
    return "";
}

// Places in pixels, as the Qt window takes them.
std::string control(const design::Control &control, std::string_view parent)
{
    const auto pixels = [](int twips) { return std::to_string(design::pixels(twips)); };
    std::string json = "{\"name\": " + quoted(control.name) + ", \"kind\": " + quoted(kind_name(control.kind))
                       + ", \"caption\": " + quoted(control.caption) + ", \"parent\": " + quoted(parent)
                       + ", \"left\": " + pixels(control.place.left) + ", \"top\": " + pixels(control.place.top)
                       + ", \"width\": " + pixels(control.place.width) + ", \"height\": "
                       + pixels(control.place.height);
    if (!control.font.family.empty())
        json += ", \"font\": {\"family\": " + quoted(control.font.family) + ", \"standIn\": "
                + quoted(control.font.stand_in) + ", \"points\": " + std::to_string(control.font.points) + "}";
    if (control.background)
        json += ", \"background\": " + colour(*control.background);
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

int main()
{
    std::string json = "{\n\"title\": " + quoted(design::title) + ",\n";
    json += "\"extent\": {\"left\": " + std::to_string(diagram_extent.left) + ", \"top\": "
            + std::to_string(diagram_extent.top) + ", \"right\": " + std::to_string(diagram_extent.right)
            + ", \"bottom\": " + std::to_string(diagram_extent.bottom) + "},\n";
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
    // What the page's script looks its controls up by.
    json += "\"roles\": {\"fields\": " + names(design::Text1, [](const design::Control &c) { return c.name; })
            + ", \"inputFields\": "
            + names(design::input_fields, [](Field field) { return design::Text1[field].name; })
            + ", \"option1\": " + quoted(design::Option1.name) + ", \"calcola\": " + quoted(design::Command1.name)
            + ", \"esci\": " + quoted(design::Command2.name) + "},\n";

    json += "\"controls\": [\n" + control(design::Picture1, "");
    for (const auto *row : {&design::Label1, &design::Text1, &design::Label2})
        for (const design::Control &each : *row)
            json += ",\n" + control(each, "");
    json += ",\n" + control(design::Frame1, "");
    json += ",\n" + control(design::Option1, design::Frame1.name);
    json += ",\n" + control(design::Option2, design::Frame1.name);
    json += ",\n" + control(design::Command1, "");
    json += ",\n" + control(design::Command2, "") + "\n],\n";

    json += "\"rows\": [";
    for (std::size_t index = 0; index < design::rows.size(); ++index) {
        const design::Row &row = design::rows[index];
        json += std::string(index ? ", " : "") + "{\"prompt\": " + quoted(design::Label1[row.prompt].name)
                + ", \"field\": " + quoted(design::Text1[row.field].name) + ", \"unit\": "
                + quoted(design::Label2[row.field].name) + "}";
    }
    json += "],\n";
    json += "\"tabOrder\": " + names(design::tab_order, [](const design::Control *c) { return c->name; }) + "\n}\n";
    std::fputs(json.c_str(), stdout);
}
