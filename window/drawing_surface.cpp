// SPDX-License-Identifier: MIT
#include "drawing_surface.h"

#include "legible_face.h"

#include <QApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QPen>

#include <algorithm>

namespace {

const QRect extent(QPoint(diagram_extent.left, diagram_extent.top),
                   QPoint(diagram_extent.right, diagram_extent.bottom));
const QColor red(design::diagram_red.red, design::diagram_red.green, design::diagram_red.blue);

QPalette::ColorRole role(design::Desktop_colour colour)
{
    return colour == design::Desktop_colour::button_face ? QPalette::Button : QPalette::ButtonText;
}

} // namespace

Drawing_surface::Drawing_surface(QWidget *parent) : QWidget(parent)
{
    // Behind the controls and the diagram: the window's face. Drawings stay
    // put on resize.
    setBackgroundRole(role(design::window_face));
    setAutoFillBackground(true);
    setAttribute(Qt::WA_StaticContents);
    take_desktop_face();
}

void Drawing_surface::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange)
        take_desktop_face();
    QWidget::changeEvent(event);
}

// The desktop's face, made legible where its scheme gives the diagram too
// little contrast.
void Drawing_surface::take_desktop_face()
{
    QPalette palette = QApplication::palette(this);
    const auto rgb = [](const QColor &colour) {
        return design::Rgb{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                           static_cast<std::uint8_t>(colour.blue())};
    };
    const design::Rgb face = design::legible_face(rgb(palette.color(role(design::window_face))),
                                                  rgb(palette.color(role(design::diagram_foreground))));
    palette.setColor(role(design::window_face), QColor(face.red, face.green, face.blue));
    setPalette(palette);
}

namespace {

// What the retained image holds at a pixel: an index into its colour table.
enum Drawn : uchar { nothing, foreground, diagram_red };

// A pen that writes `value` into an Alpha8 image (with the Source mode), as
// many device pixels wide as a logical pixel holds whole ones: at 125 % a
// line keeps one width along its length, where a pen one logical pixel wide
// would be one device pixel here and two there. At whole ratios it draws
// what such a pen draws.
QPen pen_writing(Drawn value, qreal device_pixel_ratio)
{
    QPen pen(QColor(0, 0, 0, value), std::max(1, static_cast<int>(device_pixel_ratio)));
    pen.setCosmetic(true);
    return pen;
}

} // namespace

void Drawing_surface::draw(std::span<const Plot_segment> segments)
{
    if (drawn.isNull()) {
        drawn = QImage(extent.size() * devicePixelRatio(), QImage::Format_Alpha8);
        drawn.setDevicePixelRatio(devicePixelRatio());
        drawn.fill(nothing);
    }

    QPainter painter(&drawn);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.translate(-extent.topLeft());
    const QPen pens[] = {pen_writing(foreground, drawn.devicePixelRatio()),
                         pen_writing(diagram_red, drawn.devicePixelRatio())};
    QRect touched;
    for (const Plot_segment &segment : segments) {
        painter.setPen(pens[segment.colour == Plot_colour::red]);
        const QLine line(segment.x1, segment.y1, segment.x2, segment.y2);
        painter.drawLine(line);
        touched |= QRect(line.p1(), line.p2()).normalized();
    }
    update(touched.intersected(extent));
}

void Drawing_surface::paintEvent(QPaintEvent *event)
{
    if (!painted) {
        painted = true;
        emit first_frame_painted();
    }
    const QRect shown = event->rect() & extent;
    if (drawn.isNull() || shown.isEmpty())
        return;
    QImage coloured(drawn.constBits(), drawn.width(), drawn.height(), drawn.bytesPerLine(), QImage::Format_Indexed8);
    coloured.setColorTable({qRgba(0, 0, 0, 0), palette().color(role(design::diagram_foreground)).rgba(), red.rgba()});
    coloured.setDevicePixelRatio(drawn.devicePixelRatio());
    const qreal ratio = drawn.devicePixelRatio();
    const QRectF source(QPointF(shown.topLeft() - extent.topLeft()) * ratio, QSizeF(shown.size()) * ratio);
    QPainter(this).drawImage(shown, coloured, source);
}
