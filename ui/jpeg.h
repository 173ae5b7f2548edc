// JPEG through libjpeg, with our own error handler: a damaged picture gives
// a null image, never the end of the program.
#pragma once
#include <QByteArray>
#include <QImage>

// The most pixels a picture may declare. Every picture and clip frame of the
// game is far smaller; a header that asks for more is damaged or hostile and
// is refused before anything is allocated.
constexpr qint64 kMaxJpegPixels = 4096 * 4096;

// The picture, or a null image for a damaged one, one too large, or one the
// memory does not suffice for.
QImage decodeJpeg(const QByteArray& data);
QByteArray encodeJpeg(const QImage& image, int quality = 88);
