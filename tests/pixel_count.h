#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

// How many pixels of the square reaching `reach` pixels around `centre` have the colour.
inline int pixelsOfColourAround(const QImage& image, QPoint centre, int reach,
                                const QColor& colour) {
    int count = 0;
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            count += image.pixelColor(centre + QPoint(dx, dy)) == colour ? 1 : 0;
        }
    }
    return count;
}
