// SPDX-License-Identifier: MIT
#pragma once

// "Cosa comprare" in the window: the panel of the last press as a label
// whose text can be selected and copied, a row as "label<TAB>value"; a ring
// around it while it has the focus; and, for a screen reader, a heading,
// the line of inputs or the notice, and a table of a row header and a cell
// for each figure. The table exists only for an assistive technology that
// asks for it; without one the panel costs what a label costs.

#include "buying_panel.h"

#include <QLabel>

class Buying_panel_view : public QLabel {
    Q_OBJECT

public:
    explicit Buying_panel_view(QWidget *parent);

    // Shows the panel of a press, and tells a screen reader of it politely:
    // its first figure, or its notice.
    void show_panel(const Buying_panel &panel);
    const Buying_panel &panel() const { return panel_; }
    int shown() const { return shown_; }  // how many panels it has shown
    // What a screen reader is told after a press.
    QString announcement() const;

    // The ring's width, and the room kept for it around the text: the view
    // stands this far outside the text's place on every side.
    static constexpr int ring_width = 2;
    static constexpr int margin = ring_width + 1;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString whole_text() const;
    void copy_selection() const;
    QString cells_of(const QString &selected) const;

    Buying_panel panel_;
    int shown_ = 0;
};
