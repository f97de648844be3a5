// SPDX-License-Identifier: MIT
#pragma once

#include "waveform_diagram.h"

#include <QImage>
#include <QWidget>

#include <span>

// The form's client area, in the design's coordinates: the controls sit on
// it, and the diagram is drawn into its retained image, from which it
// repaints whatever is exposed. Nothing is ever cleared, so each diagram is
// drawn over the earlier ones.
//
// The image covers only the diagram's extent, since nothing is drawn
// elsewhere, and holds one byte a device pixel: which colour is drawn there,
// if any. That keeps what lies outside a small window at a quarter of the
// memory of colour pixels. It is made on the first draw.
class Drawing_surface : public QWidget {
    Q_OBJECT

public:
    explicit Drawing_surface(QWidget *parent = nullptr);

    // Draws the segments in order, one pixel wide, foreground ones in the
    // button-text colour, and repaints what they touched. Drawings show the
    // palette's button-text colour, also after the palette changes.
    void draw(std::span<const Plot_segment> segments);

signals:
    // Once, as the surface paints for the first time: the window is on the
    // screen.
    void first_frame_painted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void take_desktop_face();

    // Alpha8, each pixel a Drawn value; painted through an Indexed8 view of
    // the same bytes, whose colour table gives each value its colour.
    QImage drawn;
    bool painted = false;
};
