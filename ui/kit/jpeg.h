// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG through libjpeg, with our own error handler: a damaged picture gives
// a null image, never the end of the program.
#pragma once
#include <QByteArray>
#include <QImage>

// The most pixels a picture may declare. Every picture and clip frame of the
// game is far smaller; a header that asks for more is damaged or hostile and
// is refused before anything is allocated.
constexpr qint64 kMaxJpegPixels = 4096 * 4096;
// The most scans a picture may have. Every scan is another pass over the
// picture: a plain picture has one, a progressive one about ten; a picture cut
// into thousands of tiny scans is hostile and would hold the game for seconds
// or minutes. Decoding it stops at the first scan past this.
constexpr int kMaxJpegScans = 300;

// The picture, or a null image for a damaged one, one too large, one of too
// many scans, or one the memory does not suffice for. Pictures come as three bytes a pixel; a clip
// frame, drawn many times over, asks for Format_RGB32, the screen's own, so
// that no copy is converted for it. An image of the same size and format that
// nobody else holds (the frame before) may be handed in to be written over.
QImage decodeJpeg(const QByteArray& data, QImage::Format format = QImage::Format_RGB888, QImage recycle = QImage());
// A JPEG of the picture; progressive (about ten scans, each refining the
// last) when asked, sequential otherwise.
QByteArray encodeJpeg(const QImage& image, int quality = 88, bool progressive = false);
