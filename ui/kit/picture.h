// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures: JPEG pictures built into the program.
#pragma once
#include <QImage>
#include <QString>

// Loads an embedded picture (assets/<name>.jpg) through our JPEG decoder;
// a missing or damaged picture gives a null image. On a screen with more than
// one device pixel per unit it takes the doubled picture (<name>@2x.jpg), so
// lines and text stay sharp; the caller draws it into the same logical size.
QImage loadPicture(const QString& name, qreal devicePixelRatio = 1);


// A picture built into the program already decoded, by the same decoder from
// its JPEG at build time: three bytes a pixel, each line bytesPerLine bytes
// long (a multiple of four), size bytes in all from pixels.
struct DecodedPicture {
    int width;
    int height;
    int bytesPerLine;
    const uchar* pixels;
    qsizetype size;
};

// From now on the picture called name (at its own size, not its doubled twin)
// is this one, shown straight from where it lies, with no decoding and no
// copy: the window the player sees first paints its picture at once. Pictures
// whose measures do not fit their bytes are refused (false), and the JPEG is
// decoded as before.
bool keepDecodedPicture(const QString& name, const DecodedPicture& picture);
// Whether the picture called name is kept decoded.
bool isKeptDecoded(const QString& name);
