// SPDX-License-Identifier: GPL-3.0-or-later
// The grow window's header: the player's grow corner at home, plants under a
// sodium lamp with its reflector, a little glass hothouse and a watering can.
#include "tools/artgen/artgen.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

using namespace art;

namespace {

// A sodium lamp in a reflector hood hanging from the ceiling, its warm cone of light.
void sodiumLamp(QPainter& p, QPointF hang, double width, double floorY)
{
    p.save();
    // light cone
    QPainterPath cone;
    cone.moveTo(hang.x() - width * 0.42, hang.y() + 26);
    cone.lineTo(hang.x() + width * 0.42, hang.y() + 26);
    cone.lineTo(hang.x() + width * 1.1, floorY);
    cone.lineTo(hang.x() - width * 1.1, floorY);
    cone.closeSubpath();
    QLinearGradient light(0, hang.y() + 26, 0, floorY);
    light.setColorAt(0, QColor(0xff, 0xc2, 0x5a, 150));
    light.setColorAt(1, QColor(0xff, 0xa8, 0x3a, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(cone);
    // chains
    p.setPen(QPen(QColor(0x2a, 0x2a, 0x2a), 1.4));
    p.drawLine(QPointF(hang.x() - width * 0.3, 0), QPointF(hang.x() - width * 0.3, hang.y() + 8));
    p.drawLine(QPointF(hang.x() + width * 0.3, 0), QPointF(hang.x() + width * 0.3, hang.y() + 8));
    // reflector hood
    QPainterPath hood;
    hood.moveTo(hang.x() - width * 0.34, hang.y() + 6);
    hood.lineTo(hang.x() + width * 0.34, hang.y() + 6);
    hood.lineTo(hang.x() + width * 0.5, hang.y() + 24);
    hood.lineTo(hang.x() - width * 0.5, hang.y() + 24);
    hood.closeSubpath();
    QLinearGradient metal(hang.x() - width * 0.5, 0, hang.x() + width * 0.5, 0);
    metal.setColorAt(0, QColor(0x9a, 0xa3, 0xa8));
    metal.setColorAt(0.45, QColor(0xf1, 0xf4, 0xf5));
    metal.setColorAt(1, QColor(0x6b, 0x73, 0x78));
    p.setBrush(metal);
    p.setPen(QPen(QColor(0x3a, 0x40, 0x44), 1));
    p.drawPath(hood);
    // the glowing bulb
    QRadialGradient bulb(QPointF(hang.x(), hang.y() + 24), width * 0.32);
    bulb.setColorAt(0, QColor(0xff, 0xf6, 0xc8));
    bulb.setColorAt(0.5, QColor(0xff, 0xc0, 0x4a));
    bulb.setColorAt(1, QColor(0xff, 0x9a, 0x20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(bulb);
    p.drawEllipse(QPointF(hang.x(), hang.y() + 25), width * 0.32, 7);
    p.restore();
}

// A small glass hothouse: a wooden frame with panes and a ridged roof.
void hothouse(QPainter& p, const QRectF& r)
{
    p.save();
    const double roof = r.height() * 0.3;
    QPainterPath glass;
    glass.moveTo(r.left(), r.bottom());
    glass.lineTo(r.left(), r.top() + roof);
    glass.lineTo(r.center().x(), r.top());
    glass.lineTo(r.right(), r.top() + roof);
    glass.lineTo(r.right(), r.bottom());
    glass.closeSubpath();
    p.setBrush(QColor(0xd8, 0xee, 0xf2, 70));
    p.setPen(QPen(cream, 2.2));
    p.drawPath(glass);
    p.setPen(QPen(cream.darker(115), 1.2));
    for (int i = 1; i < 3; ++i) {
        const double x = r.left() + r.width() * i / 3;
        const double top = r.top() + roof * std::abs(x - r.center().x()) / (r.width() / 2);
        p.drawLine(QPointF(x, r.bottom()), QPointF(x, top));
    }
    p.drawLine(QPointF(r.left(), r.top() + roof), QPointF(r.right(), r.top() + roof));
    // a glint on the glass
    p.setPen(QPen(QColor(255, 255, 255, 150), 2));
    p.drawLine(QPointF(r.left() + 6, r.bottom() - 10), QPointF(r.left() + 16, r.top() + roof + 8));
    p.restore();
}

// A blue watering can standing on the floor.
void wateringCan(QPainter& p, QPointF ground, double size)
{
    p.save();
    const QColor blue = canal.lighter(135);
    const QRectF body(ground.x() - size * 0.5, ground.y() - size * 0.7, size, size * 0.7);
    // spout
    p.setPen(QPen(blue.darker(130), size * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(body.right() - 2, body.bottom() - size * 0.2), QPointF(body.right() + size * 0.45, body.top() - size * 0.05));
    p.setBrush(blue.darker(120));
    p.setPen(QPen(blue.darker(160), 1));
    p.drawEllipse(QPointF(body.right() + size * 0.47, body.top() - size * 0.07), size * 0.09, size * 0.06);
    // handle
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(blue.darker(130), size * 0.08));
    p.drawArc(QRectF(body.left() + size * 0.1, body.top() - size * 0.35, size * 0.8, size * 0.7), 0, 180 * 16);
    // body
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0, blue.lighter(120));
    g.setColorAt(0.5, blue);
    g.setColorAt(1, blue.darker(140));
    p.setBrush(g);
    p.setPen(QPen(blue.darker(170), 1));
    p.drawRoundedRect(body, 3, 3);
    // a few drops
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9c, 0xd2, 0xf2, 200));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(body.right() + size * (0.55 + 0.08 * i), body.top() + size * (0.05 + 0.18 * i)), 1.6, 2.4);
    p.restore();
}

void growHeader(QPainter& p, QSizeF s)
{
    // the wall of the attic grow corner and a dark floor
    planks(p, QRectF(QPointF(0, 0), s), 24, true, wood.darker(135));
    const double floorY = s.height() * 0.86;
    planks(p, QRectF(0, floorY, s.width(), s.height() - floorY), 6, false, woodDark);

    sodiumLamp(p, QPointF(s.width() * 0.30, 6), 70, floorY);

    // three plants of growing size under the lamp, one in the hothouse
    pottedPlant(p, QPointF(s.width() * 0.12, floorY + 4), s.height() * 0.46);
    pottedPlant(p, QPointF(s.width() * 0.24, floorY + 4), s.height() * 0.62);
    pottedPlant(p, QPointF(s.width() * 0.38, floorY + 4), s.height() * 0.74);
    pottedPlant(p, QPointF(s.width() * 0.545, floorY + 3), s.height() * 0.5);
    hothouse(p, QRectF(s.width() * 0.47, floorY - s.height() * 0.62, s.width() * 0.15, s.height() * 0.62));
    wateringCan(p, QPointF(s.width() * 0.68, floorY + 5), s.height() * 0.2);

    // the sign of the grow corner
    signBoard(p, QRectF(s.width() * 0.73, s.height() * 0.16, s.width() * 0.25, s.height() * 0.34),
              QStringLiteral("Grow Room"), s.height() * 0.12);
    cannabisLeaf(p, QPointF(s.width() * 0.855, s.height() * 0.84), s.height() * 0.26, 0, leafLight);
    cannabisLeaf(p, QPointF(s.width() * 0.80, s.height() * 0.86), s.height() * 0.18, -40, leaf);
    cannabisLeaf(p, QPointF(s.width() * 0.91, s.height() * 0.86), s.height() * 0.18, 40, leaf);
    vignette(p, s, 0.4);
}

} // namespace

ArtRegistrar growArt1("grow_header", {440, 110}, growHeader);
