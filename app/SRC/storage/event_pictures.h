#pragma once

// Preparation of an event's attachments: each file's content hash, a size
// text per readable picture or video, and for pictures a scaled copy (large
// ones) and a blurred 350 by 350 copy in the data folder's "tmp".

#include <QImage>
#include <QString>
#include <QVariantMap>

class EventPictures {
public:
    // The event with "images" prepared and "isize" set.
    static QVariantMap prepare(QVariantMap event);
    // The size text of a picture or video; empty for a GIF or an unreadable picture.
    static QString sizeText(const QString& path, bool video);
    // Four passes of a running exponential average over every byte of the
    // image (made 32-bit premultiplied ARGB), down, right, up, left.
    static void blur(QImage& image, int radius);
    // The weight blur takes from a radius (1 strongest, 16 none).
    static int blurWeight(int radius);
    // The copies of one picture; their base name is returned (empty: none made).
    static QString makeCopies(const QString& path);
};
