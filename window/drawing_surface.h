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
// elsewhere: it keeps what lies outside a small window and costs no memory
// for the rest of the screen. It is made on the first draw.
class Drawing_surface : public QWidget {
public:
    explicit Drawing_surface(QWidget *parent = nullptr);

    // Draws the segments in order, one pixel wide, foreground ones in the
    // button-text colour, and repaints what they touched.
    void draw(std::span<const Plot_segment> segments);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void take_desktop_face();

    QImage image;
};
