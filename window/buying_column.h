// SPDX-License-Identifier: MIT
#pragma once

// The column beside the window's design, as one widget that owns all it
// holds: the fields of the user's own transformer and of the mains' voltage,
// made once the first frame is painted so that the window's start pays
// nothing for them, and "Cosa comprare" below them. It keeps one width; the
// main form places it beside the design or below it, and hears when its
// height changes.

#include <QWidget>

#include <array>
#include <string>

struct Buying_panel;
class Buying_panel_view;
class QLineEdit;

class Buying_column : public QWidget {
    Q_OBJECT

public:
    explicit Buying_column(QWidget *parent);

    // The fields, after `previous` in the tab order and before the panel.
    void make_fields(QWidget *previous);
    bool has_fields() const { return mains_field != nullptr; }
    // What the fields hold; blank before they are made.
    std::array<std::string, 3> own_transformer_texts() const;
    std::string mains_text() const;

    void show_panel(const Buying_panel &panel);
    Buying_panel_view *panel_view() const { return view; }

    // Its width, whatever it holds, and where its panel's text begins.
    static int fixed_width();
    int text_left() const;

signals:
    void height_changed();

private:
    void lay_out();

    QWidget *fields = nullptr;
    std::array<QLineEdit *, 3> own_transformer_fields{};
    QLineEdit *mains_field = nullptr;
    Buying_panel_view *view;
};
