// SPDX-License-Identifier: MIT
#include "drawing_surface.h"

#include "legible_face.h"

#include <QApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QPen>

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

void Drawing_surface::draw(std::span<const Plot_segment> segments)
{
    if (image.isNull()) {
        image = QImage(extent.size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(devicePixelRatio());
        image.fill(Qt::transparent);
    }

    QPainter painter(&image);
    painter.translate(-extent.topLeft());
    const QPen pens[] = {QPen(palette().color(role(design::diagram_foreground)), 1), QPen(red, 1)};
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
    const QRect shown = event->rect() & extent;
    if (image.isNull() || shown.isEmpty())
        return;
    const qreal ratio = image.devicePixelRatio();
    const QRectF source(QPointF(shown.topLeft() - extent.topLeft()) * ratio, QSizeF(shown.size()) * ratio);
    QPainter(this).drawImage(shown, image, source);
}
