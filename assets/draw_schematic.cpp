// SPDX-License-Identifier: MIT
// Writes the schematic shown in the window's picture box, drawn at its own
// pixels, as assets/schematic.png. Run through the build:
//     cmake --build --preset default --target schematic
//
// The picture is 578 x 268 pixels, 8-bit indexed, black and blue lines on
// white.
#include "schematic_drawing.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_schematic OUTPUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QImage image(schematic_size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw_schematic(painter);
    painter.end();

    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    if (!indexed.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
