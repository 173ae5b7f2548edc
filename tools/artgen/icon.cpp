// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon for the desktop menu: the shop's leaf on a wooden sign
// with a gold rim, the same wood and leaf as the game's own pictures.
#include "tools/artgen/artgen.h"
#include <QLinearGradient>
#include <QRadialGradient>

using namespace art;

namespace {

void appIcon(QPainter& p, QSizeF s)
{
    const QRectF board(s.width() * 0.04, s.height() * 0.04, s.width() * 0.92, s.height() * 0.92);
    const double radius = s.width() * 0.18;
    QPainterPath shape;
    shape.addRoundedRect(board, radius, radius);

    // a soft shadow under the sign
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(shape.translated(0, s.height() * 0.015));

    p.save();
    p.setClipPath(shape);
    planks(p, board, board.height() / 4, true, wood);
    // warm light from the top left, shade to the bottom right
    QRadialGradient light(board.topLeft() + QPointF(board.width() * 0.3, board.height() * 0.25), board.width() * 0.95);
    light.setColorAt(0, QColor(255, 236, 190, 70));
    light.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(board, light);
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(woodDark, s.width() * 0.03));
    p.drawPath(shape);
    const double inset = s.width() * 0.07;
    p.setPen(QPen(gold, s.width() * 0.022));
    p.drawRoundedRect(board.adjusted(inset, inset, -inset, -inset), radius * 0.7, radius * 0.7);

    // the leaf, standing on its stem in the middle of the sign
    cannabisLeaf(p, QPointF(s.width() * 0.5, s.height() * 0.78), s.height() * 0.56, 0, leafLight);
}

IconRegistrar icon("herbhustle", 256, appIcon);

} // namespace
