// SPDX-License-Identifier: GPL-3.0-or-later
// The fourteen pictures of the main window's left picture area, one drawn each day.
#include "tools/artgen/artgen.h"
#include "ui/kit/palette.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

using namespace art;

namespace {

// The wall fills the whole picture, and the table top starts at the fraction `top` of the height.
// The dark edge is drawn last so it covers the seam: with a height of 185 and top 0.72, the seam
// is at 133.2 and the edge runs from 131.2 to 134.2.
void table(QPainter& p, QSizeF s, double top = 0.72)
{
    planks(p, QRectF(QPointF(0, 0), s), 18, true, wood.darker(125));
    planks(p, QRectF(0, s.height() * top, s.width(), s.height() * (1 - top)), 9, false, woodLight);
    p.fillRect(QRectF(0, s.height() * top - 2, s.width(), 3), woodDark);
}

void caption(QPainter& p, QSizeF s, const QString& text)
{
    // The caption sits in a band 24 high, 26 up from the bottom. On a 185-high picture that band
    // runs from 159 to 183.
    signText(p, QRectF(0, s.height() - 26, s.width(), 24), text, 13, cream, woodDark);
}

void smoke(QPainter& p, QPointF from, double height)
{
    p.setBrush(Qt::NoBrush);
    // There are three strands, each fainter and thinner than the last: alphas 120, 90 and 60,
    // widths 3, 2.4 and 1.8. Each strand is shifted 3 units to the right and has its phase moved
    // by one.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(240, 240, 240, 120 - i * 30), 3 - i * 0.6));
        QPainterPath path(from);
        // Six segments climb `height` in equal steps. The sine swings each point up to 7 units to
        // either side.
        for (int k = 1; k <= 6; ++k)
            path.lineTo(from.x() + std::sin(k * 1.1 + i) * 7 + i * 3, from.y() - height * k / 6.0);
        p.drawPath(path);
    }
}

void joint(QPainter& p, QSizeF s)
{
    table(p, s);
    // On the 185-high pictures this puts the ashtray's line at about 122, just above the table's
    // seam at 133.
    const double y = s.height() * 0.66;
    p.setBrush(QColor(0x50, 0x50, 0x58));
    p.setPen(QPen(QColor(0x22, 0x22, 0x28), 1.5));
    p.drawEllipse(QRectF(18, y - 6, 100, 30)); // ashtray
    p.save();
    // Translating and then rotating lets the cone be drawn along its own x axis. It is 8 units
    // thick at the origin and 16 at x 76, where the ember sits.
    p.translate(34, y);
    p.rotate(-14);
    QPainterPath cone;
    cone.moveTo(0, -4);
    cone.lineTo(76, -8);
    cone.lineTo(76, 8);
    cone.lineTo(0, 4);
    cone.closeSubpath();
    p.setBrush(QColor(0xf4, 0xee, 0xe0));
    p.setPen(QPen(QColor(0xb0, 0xa8, 0x98), 1));
    p.drawPath(cone);
    p.setBrush(QColor(0xff, 0x70, 0x20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(77, 0), 4, 8);
    p.restore();
    // The smoke is drawn after restore(), so its start point is in picture units and not in the
    // rotated frame of the joint.
    smoke(p, QPointF(108, y - 24), 90);
    caption(p, s, QStringLiteral("Relax."));
}

void bong(QPainter& p, QSizeF s)
{
    table(p, s, 0.8);
    const double base = s.height() * 0.8;
    QPainterPath glass;
    glass.moveTo(50, 30);
    glass.lineTo(74, 30);
    glass.lineTo(74, base - 50);
    // Two cubic curves round the bowl out from the neck at base-50 to the bottom at base and back.
    // The curves mirror each other about x 62.
    glass.cubicTo(112, base - 40, 112, base, 62, base);
    glass.cubicTo(12, base, 12, base - 40, 50, base - 50);
    glass.closeSubpath();
    p.setBrush(QColor(0x7f, 0xd0, 0xc0, 140));
    p.setPen(QPen(QColor(0xe8, 0xff, 0xfa), 2));
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x9f, 0xd0, 150));
    // Water sits in the lower bowl, drawn on top of the glass without an outline.
    p.drawEllipse(QRectF(30, base - 36, 64, 34));
    p.setPen(QPen(QColor(0xc0, 0xc0, 0xc8), 4));
    // This is the downstem, slanting up and to the right out of the bowl.
    p.drawLine(QPointF(86, base - 26), QPointF(112, base - 56));
    cannabisLeaf(p, QPointF(62, base - 62), 26, 0, leafLight);
    caption(p, s, QStringLiteral("Keep it clean"));
}

void lighter(QPainter& p, QSizeF s)
{
    table(p, s);
    const QRectF body(44, s.height() * 0.38, 48, 82);
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0, QColor(0xd0, 0x30, 0x30));
    g.setColorAt(0.5, QColor(0xff, 0x60, 0x50));
    g.setColorAt(1, QColor(0x90, 0x18, 0x18));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x60, 0x10, 0x10), 1));
    p.drawRoundedRect(body, 6, 6);
    p.setBrush(QColor(0xc8, 0xc8, 0xd0));
    p.drawRect(QRectF(body.left() + 4, body.top() - 14, body.width() - 8, 14));
    // The flame's gradient centre is 32 above the body and its ellipse 34 above. That keeps the
    // hottest colour slightly low in the flame, and the outer stop fades to full transparency.
    QRadialGradient flame(QPointF(body.center().x(), body.top() - 32), 26);
    flame.setColorAt(0, QColor(0xff, 0xf6, 0xa0));
    flame.setColorAt(0.5, QColor(0xff, 0xa0, 0x30, 220));
    flame.setColorAt(1, QColor(0xff, 0x60, 0x10, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(flame);
    p.drawEllipse(QPointF(body.center().x(), body.top() - 34), 14, 26);
    caption(p, s, QStringLiteral("Fire?"));
}

void coffee(QPainter& p, QSizeF s)
{
    table(p, s);
    const double y = s.height() * 0.72;
    p.setBrush(cream);
    p.setPen(QPen(woodDark, 1.5));
    // The saucer is drawn first, so the cup covers its back half.
    p.drawEllipse(QRectF(18, y - 14, 100, 26)); // saucer
    QPainterPath cup;
    cup.moveTo(32, y - 70);
    cup.lineTo(104, y - 70);
    cup.cubicTo(104, y - 20, 90, y - 4, 68, y - 4);
    // The second curve returns to the rim's left corner, so the cup's outline is closed.
    cup.cubicTo(46, y - 4, 32, y - 20, 32, y - 70);
    p.drawPath(cup);
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. Starting
    // at -90° and sweeping 180° draws the right half of the circle, as the handle.
    p.drawArc(QRectF(96, y - 62, 26, 26), -90 * 16, 180 * 16);
    p.setBrush(QColor(0x8a, 0x5a, 0x30));
    // The coffee's surface is an ellipse across the rim. The small pale leaf drawn over it is the
    // foam pattern.
    p.drawEllipse(QRectF(34, y - 76, 68, 14));
    cannabisLeaf(p, QPointF(68, y - 66), 12, 0, QColor(0xf0, 0xe0, 0xc8));
    smoke(p, QPointF(62, y - 80), 50);
    caption(p, s, QStringLiteral("Koffie"));
}

void bicycle(QPainter& p, QSizeF s)
{
    QLinearGradient sky(0, 0, 0, s.height());
    sky.setColorAt(0, QColor(0x8f, 0xc4, 0xe8));
    sky.setColorAt(1, QColor(0xe6, 0xf0, 0xf2));
    // This picture has no table and no caption. It stacks sky, houses, cobbles and the canal from
    // top to bottom.
    p.fillRect(QRectF(QPointF(0, 0), s), sky);
    canalHouses(p, QRectF(0, 20, s.width(), s.height() * 0.5), true);
    cobbles(p, QRectF(0, s.height() * 0.6, s.width(), s.height() * 0.14));
    p.fillRect(QRectF(0, s.height() * 0.74, s.width(), s.height() * 0.26), canal);
    const double y = s.height() * 0.66;
    p.setPen(QPen(QColor(0x1d, 0x1d, 0x1d), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(32, y), 20, 20);
    p.drawEllipse(QPointF(106, y), 20, 20);
    p.setPen(QPen(QColor(0x2a, 0x5a, 0x9a), 4));
    // The frame joins the rear wheel hub (32) and the front hub (106) through two points 30 above
    // the wheel line. The last two lines are the handlebar stem and the saddle.
    p.drawLine(QPointF(32, y), QPointF(60, y - 30));
    p.drawLine(QPointF(60, y - 30), QPointF(106, y));
    p.drawLine(QPointF(60, y - 30), QPointF(94, y - 30));
    p.drawLine(QPointF(94, y - 30), QPointF(106, y));
    p.drawLine(QPointF(94, y - 30), QPointF(90, y - 44));
    p.drawLine(QPointF(56, y - 38), QPointF(68, y - 38));
    p.fillRect(QRectF(20, y - 40, 24, 14), QColor(0x8a, 0x5a, 0x30)); // the basket
    cannabisLeaf(p, QPointF(32, y - 40), 18, 0, leaf);
}

void tulips(QPainter& p, QSizeF s)
{
    table(p, s, 0.78);
    const double base = s.height() * 0.78;
    p.setBrush(QColor(0x3b, 0x6f, 0xb0));
    p.setPen(QPen(QColor(0x1f, 0x3f, 0x70), 1.5));
    p.drawRoundedRect(QRectF(44, base - 56, 50, 56), 10, 10);
    // Five colours, one for each bloom in the loop below.
    const QColor colours[] = {QColor(0xe8, 0x2a, 0x2a), QColor(0xff, 0xc8, 0x20), QColor(0xe8, 0x50, 0xa0),
                              QColor(0xff, 0x80, 0x20), QColor(0xe8, 0x2a, 0x2a)};
    for (int i = 0; i < 5; ++i) {
        // The bloom tops run from x 30 to 106 in steps of 19. Their heights alternate between 40
        // and 58 by i % 2, so neighbouring flowers are staggered.
        const QPointF top(30 + i * 19, 40 + (i % 2) * 18);
        p.setPen(QPen(leafDark, 3));
        // Every stem starts at (69, base-50), the middle of the vase's mouth (44 + 50/2).
        p.drawLine(QPointF(69, base - 50), top);
        p.setPen(QPen(colours[i].darker(140), 1));
        p.setBrush(colours[i]);
        // Three points across the top and a quadratic curve underneath make the cup of each tulip.
        QPainterPath bloom;
        bloom.moveTo(top.x() - 10, top.y());
        bloom.lineTo(top.x() - 10, top.y() - 14);
        bloom.lineTo(top.x() - 4, top.y() - 8);
        bloom.lineTo(top.x(), top.y() - 18);
        bloom.lineTo(top.x() + 4, top.y() - 8);
        bloom.lineTo(top.x() + 10, top.y() - 14);
        bloom.lineTo(top.x() + 10, top.y());
        bloom.quadTo(top.x(), top.y() + 12, top.x() - 10, top.y());
        p.drawPath(bloom);
    }
    caption(p, s, QStringLiteral("Holland"));
}

void windmill(QPainter& p, QSizeF s)
{
    QLinearGradient sky(0, 0, 0, s.height());
    sky.setColorAt(0, QColor(0x3a, 0x3f, 0x7a));
    sky.setColorAt(0.6, QColor(0xf0, 0x8a, 0x4a));
    sky.setColorAt(1, palette::kGold);
    p.fillRect(QRectF(QPointF(0, 0), s), sky);
    p.fillRect(QRectF(0, s.height() * 0.8, s.width(), s.height() * 0.2), leafDark);
    QPainterPath tower;
    // The tower is a trapezoid from the grass line at 0.8 of the height up to y 70, where the
    // sails' hub sits.
    tower.moveTo(50, s.height() * 0.8);
    tower.lineTo(58, 70);
    tower.lineTo(80, 70);
    tower.lineTo(88, s.height() * 0.8);
    tower.closeSubpath();
    p.setBrush(QColor(0x3a, 0x26, 0x1a));
    p.setPen(Qt::NoPen);
    p.drawPath(tower);
    p.save();
    p.translate(69, 70);
    // The first turn of 20° plus 90° inside the loop sets the four sails at 110°, 200°, 290° and
    // 20°. Each sail's rectangle is drawn along the rotated y axis.
    p.rotate(20);
    for (int i = 0; i < 4; ++i) {
        p.rotate(90);
        p.fillRect(QRectF(-3, 0, 6, 58), QColor(0x2a, 0x1a, 0x12));
        p.setPen(QPen(QColor(0x2a, 0x1a, 0x12), 1));
        p.setBrush(Qt::NoBrush);
        // The frame to one side of each sail gives it its lattice.
        p.drawRect(QRectF(3, 14, 14, 42));
    }
    p.restore();
}

void budsJar(QPainter& p, QSizeF s)
{
    table(p, s, 0.8);
    const QRectF glass(26, 48, 86, 100);
    p.setBrush(QColor(220, 235, 230, 90));
    p.setPen(QPen(QColor(240, 250, 245), 2));
    p.drawRoundedRect(glass, 12, 12);
    for (int i = 0; i < 14; ++i) {
        // Each of the 14 buds takes its x and y from noise at two different arguments, so they
        // scatter inside the jar's lower part.
        const QPointF at(36 + noise(i * 3) * 66, 92 + noise(i * 5) * 50);
        QRadialGradient bud(at, 14);
        bud.setColorAt(0, leafLight);
        bud.setColorAt(0.7, leaf);
        bud.setColorAt(1, leafDark);
        p.setPen(Qt::NoPen);
        p.setBrush(bud);
        p.drawEllipse(at, 13, 10);
        p.setPen(QPen(QColor(0xe0, 0x8a, 0x30), 1));
        p.drawPoint(at + QPointF(3, -2));
    }
    // The lid is drawn after the buds so it covers any that reach above the rim.
    p.fillRect(QRectF(22, 36, 94, 14), woodLight);
    p.setBrush(cream);
    p.setPen(QPen(woodDark, 1));
    p.drawRect(QRectF(40, 104, 58, 22));
    signText(p, QRectF(40, 104, 58, 22), QStringLiteral("Top shelf"), 10, leafDark, cream, false);
}

void scale(QPainter& p, QSizeF s)
{
    table(p, s);
    const double y = s.height() * 0.72;
    p.setBrush(QColor(0xd8, 0xd8, 0xd0));
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.5));
    p.drawRoundedRect(QRectF(14, y - 34, 110, 34), 4, 4);
    p.fillRect(QRectF(36, y - 26, 66, 18), QColor(0x20, 0x40, 0x20));
    // The readout text is drawn on the display's own dark colour and repeats its rectangle.
    signText(p, QRectF(36, y - 26, 66, 18), QStringLiteral("10.0 g"), 13, QColor(0x9f, 0xff, 0x8a),
             QColor(0x20, 0x40, 0x20), false);
    p.setBrush(QColor(0xc8, 0xc8, 0xc0));
    p.drawEllipse(QRectF(24, y - 52, 90, 18));
    for (int i = 0; i < 5; ++i)
        cannabisLeaf(p, QPointF(46 + i * 10, y - 44), 24, -30 + i * 15, leaf.darker(100 + i * 6));
    caption(p, s, QStringLiteral("Fair weight"));
}

void clogs(QPainter& p, QSizeF s)
{
    table(p, s, 0.7);
    for (int i = 0; i < 2; ++i) {
        p.save();
        // The second clog is placed 52 to the right and 30 lower, in front of the first.
        p.translate(30 + i * 52, s.height() * 0.52 + i * 30);
        QPainterPath clog;
        clog.moveTo(0, 30);
        // In the clog's own units, the curves run from the heel up over the instep to the rounded
        // toe at about x 80, then back along the sole at y 34.
        clog.cubicTo(0, 0, 30, -6, 70, 10);
        clog.cubicTo(86, 16, 80, 34, 64, 34);
        clog.lineTo(4, 34);
        clog.closeSubpath();
        QLinearGradient g(0, 0, 0, 34);
        g.setColorAt(0, QColor(0xff, 0xe0, 0x60));
        g.setColorAt(1, QColor(0xd0, 0x98, 0x20));
        p.setBrush(g);
        p.setPen(QPen(QColor(0x8a, 0x60, 0x10), 1.5));
        p.drawPath(clog);
        p.setBrush(QColor(0x4a, 0x30, 0x10));
        // This dark ellipse is the opening for the foot.
        p.drawEllipse(QRectF(8, 10, 26, 12));
        cannabisLeaf(p, QPointF(52, 26), 14, 10, leaf);
        p.restore();
    }
    caption(p, s, QStringLiteral("Klompen"));
}

void openSign(QPainter& p, QSizeF s)
{
    // The darker wall (170) lets the red glow and the neon frame stand out.
    planks(p, QRectF(QPointF(0, 0), s), 18, true, wood.darker(170));
    QRadialGradient glow(QPointF(s.width() / 2, s.height() * 0.45), s.width() * 0.8);
    glow.setColorAt(0, QColor(0xff, 0x40, 0x30, 120));
    glow.setColorAt(1, QColor(0xff, 0x40, 0x30, 0));
    p.fillRect(QRectF(QPointF(0, 0), s), glow);
    p.setPen(QPen(QColor(0xff, 0x90, 0x80), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(12, s.height() * 0.3, s.width() - 24, 54), 12, 12);
    // The text shares the frame's rectangle, so it is centred in the 54-high neon border.
    signText(p, QRectF(12, s.height() * 0.3, s.width() - 24, 54), QStringLiteral("OPEN"), 36, QColor(0xff, 0xe8, 0xe0),
             QColor(0xff, 0x30, 0x20));
    cannabisLeaf(p, QPointF(s.width() / 2, s.height() * 0.86), 44, 0, QColor(0x70, 0xff, 0x60));
}

void seedling(QPainter& p, QSizeF s)
{
    table(p, s, 0.78);
    pottedPlant(p, QPointF(s.width() / 2, s.height() * 0.78), 60);
    p.setPen(QPen(QColor(0x60, 0xb0, 0xe8), 2));
    // Six drops fall from the can's spout. Each is a short slanted line, stepping 3 right and 8
    // down from the one before.
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(96 + i * 3, 40 + i * 8), QPointF(92 + i * 3, 52 + i * 8));
    p.save(); // the watering can
    // The can is drawn in its own frame, rotated 30° to tip it forward. The line from its origin
    // is the spout.
    p.translate(96, 30);
    p.rotate(30);
    p.setBrush(QColor(0x4a, 0x8a, 0x4a));
    p.setPen(QPen(leafDark, 1));
    p.drawRoundedRect(QRectF(0, -10, 34, 24), 4, 4);
    p.drawLine(QPointF(0, 0), QPointF(-16, -10));
    p.restore();
    caption(p, s, QStringLiteral("Water me!"));
}

void cat(QPainter& p, QSizeF s)
{
    table(p, s, 0.66);
    const double y = s.height() * 0.66;
    p.setBrush(QColor(0x40, 0x38, 0x34));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(20, y - 34, 90, 40));              // body
    p.drawEllipse(QPointF(104, y - 24), 18, 16);             // head
    QPainterPath ears;
    // Each ear starts with moveTo, so the two triangles are separate subpaths filled with the
    // body's brush.
    ears.moveTo(92, y - 34);
    ears.lineTo(96, y - 50);
    ears.lineTo(104, y - 38);
    ears.moveTo(108, y - 38);
    ears.lineTo(116, y - 50);
    ears.lineTo(118, y - 32);
    p.drawPath(ears);
    p.setPen(QPen(QColor(0x40, 0x38, 0x34), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The tail starts at twelve o'clock and sweeps 150° counter-clockwise round the left side. The
    // round cap softens its ends.
    p.drawArc(QRectF(4, y - 30, 40, 40), 90 * 16, 150 * 16); // tail
    p.setPen(QPen(palette::kGold, 2));
    p.drawLine(QPointF(98, y - 26), QPointF(103, y - 26));   // sleeping eyes
    p.drawLine(QPointF(108, y - 26), QPointF(113, y - 26));
    signText(p, QRectF(60, 20, 70, 30), QStringLiteral("z z z"), 16, cream, woodDark);
    caption(p, s, QStringLiteral("Shop cat"));
}

void peace(QPainter& p, QSizeF s)
{
    QRadialGradient g(QPointF(s.width() / 2, s.height() / 2), s.height() * 0.7);
    g.setColorAt(0, QColor(0xff, 0xd0, 0x40));
    g.setColorAt(0.5, QColor(0xe8, 0x50, 0x30));
    g.setColorAt(1, QColor(0x30, 0x70, 0x30));
    p.fillRect(QRectF(QPointF(0, 0), s), g);
    const QPointF c(s.width() / 2, s.height() * 0.46);
    const double r = 46;
    p.setPen(QPen(cream, 8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    // The two diagonals end at 0.7 r on each axis: 46 × 0.7 = 32.2, about 45.5 from the centre, so
    // they meet the circle of radius 46 at ±45° below the centre.
    p.drawLine(c + QPointF(0, -r), c + QPointF(0, r));
    p.drawLine(c, c + QPointF(-r * 0.7, r * 0.7));
    p.drawLine(c, c + QPointF(r * 0.7, r * 0.7));
    caption(p, s, QStringLiteral("P e a c e"));
}

ArtRegistrar p04("left04", {137, 185}, joint);
ArtRegistrar p05("left05", {137, 185}, bong);
ArtRegistrar p06("left06", {137, 185}, lighter);
ArtRegistrar p07("left07", {137, 185}, coffee);
ArtRegistrar p08("left08", {137, 185}, bicycle);
ArtRegistrar p09("left09", {137, 185}, tulips);
ArtRegistrar p10("left10", {137, 185}, windmill);
ArtRegistrar p11("left11", {137, 185}, budsJar);
ArtRegistrar p12("left12", {137, 185}, scale);
ArtRegistrar p13("left13", {137, 185}, clogs);
ArtRegistrar p14("left14", {137, 185}, openSign);
ArtRegistrar p15("left15", {137, 185}, seedling);
ArtRegistrar p16("left16", {137, 185}, cat);
ArtRegistrar p17("left17", {137, 185}, peace);

} // namespace
