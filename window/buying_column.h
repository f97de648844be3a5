// SPDX-License-Identifier: MIT
#pragma once

// The column beside the window's design, as one widget that owns all it
// holds: a line in sight (the few things to buy after a press, that they
// are stale once a field changes, what the panel will hold before a press)
// with one step to the whole panel and one to a PDF; the fields of the
// user's own transformer, of the mains' voltage and of the user's
// regulator, made once the first
// frame is painted so that the window's start pays nothing for them; and
// "Cosa comprare" below them. Its panel keeps one width; the main form
// places it beside the design or below it, where its line spans the
// design's width, and hears when its height changes.

#include <QWidget>

#include <array>
#include <string>

struct Buying_panel;
class Buying_panel_view;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

class Buying_column : public QWidget {
    Q_OBJECT

public:
    explicit Buying_column(QWidget *parent);

    // The buttons of its line, then the fields, after `previous` in the tab
    // order and before the panel.
    void make_fields(QWidget *previous);
    // What the fields hold; blank before they are made.
    std::array<std::string, 3> own_transformer_texts() const;
    std::string mains_text() const;
    int regulator_kind() const;  // 0 for none
    std::array<std::string, 2> regulator_texts() const;

    void show_panel(const Buying_panel &panel);
    // Once a field changes after a press, until the next.
    void mark_stale();
    Buying_panel_view *panel_view() const { return view; }
    QLabel *line() const { return shopping; }
    // The fields, each of which makes the panel stale as it changes.
    std::array<QLineEdit *, 6> side_fields() const;
    QButtonGroup *regulator_kind_options() const { return regulator_kinds; }

    // Beside the design, its panel's width; below it, that of the design.
    void set_width(int width);
    static int panel_width();
    int text_left() const;

signals:
    void height_changed();
    void show_all_requested();
    void save_pdf_requested();

private:
    void lay_out();

    QWidget *bar;
    QPushButton *show_all = nullptr;
    QPushButton *save_pdf = nullptr;
    QLabel *shopping;
    QWidget *fields = nullptr;
    std::array<QLineEdit *, 3> own_transformer_fields{};
    QLineEdit *mains_field = nullptr;
    QButtonGroup *regulator_kinds = nullptr;  // by their places in the design's list
    std::array<QLineEdit *, 2> regulator_fields{};
    Buying_panel_view *view;
    bool stale = false;
};
