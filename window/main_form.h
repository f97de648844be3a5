// SPDX-License-Identifier: MIT
#pragma once

// The one window. "Calcola" hands the fields' texts to press_calcola and
// shows what it returns: the two result texts, or the failure's report, and
// the segments, drawn on the form's retained surface:
//     fields -> press_calcola (calc, diagram) -> result fields, surface.

#include "main_form_design.h"

#include <QScrollArea>

#include <array>
#include <string>

struct Buying_panel;
class Buying_column;
struct Calcola_failure;
class Drawing_surface;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The window scrolls its client area when it is smaller than the design
// (small or scaled screens, the restored size); otherwise everything stands
// where the design puts it. "Cosa comprare" stands outside the design's
// area, beside it or below it.
class Main_form : public QScrollArea {
    Q_OBJECT

public:
    explicit Main_form(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *make(const design::Control &control, QWidget *parent);
    // The Click of Command1, "Calcola". A failure stops it where it happens
    // and is reported; the program goes on.
    void calculate();
    void scroll_into_view(const QWidget *control);
    void take_icon();
    void show_result(Field field, const std::string &text);
    void report_failure(const Calcola_failure &failure);
    void place_buying_column();
    void make_side_fields();
    // The whole panel, from its top, in view and with the focus.
    void show_whole_panel();
    // The window's design and "Cosa comprare" on one A4 page, where the user
    // chooses.
    void save_pdf();

public:
    // The same, into `path`; false where it cannot be written.
    bool write_pdf(const QString &path);

    // The client area, on which the controls sit and the diagram is drawn.
    Drawing_surface *surface;

    // The controls the commands drive, by their names in the window's
    // design; Text1 is indexed by Field. The others belong to the surface.
    std::array<QLineEdit *, 5> Text1{};
    QRadioButton *Option1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;

    // "Cosa comprare" and the fields beside it: reached with Tab after the
    // design's last stop, the schematic.
    Buying_column *buying_column = nullptr;
    QWidget *last_design_stop = nullptr;

    // The user's, from the locale the environment names.
    const std::string decimal_separator;
};
