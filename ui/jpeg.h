// JPEG through libjpeg, with our own error handler: a damaged picture gives
// a null image, never the end of the program.
#pragma once
#include <QByteArray>
#include <QImage>

QImage decodeJpeg(const QByteArray& data);
QByteArray encodeJpeg(const QImage& image, int quality = 88);
