// SPDX-License-Identifier: MIT
#include "carried_image.h"

#include <QList>

QImage Carried_image::image() const
{
    QImage image(pixels, width, height, bytes_per_line, format);
    if (!colour_table.empty())
        image.setColorTable(QList<QRgb>(colour_table.begin(), colour_table.end()));
    return image;
}
