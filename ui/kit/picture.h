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

