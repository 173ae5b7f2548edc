// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher, the backdrop, the main window's first picture and the animation still.
#include "tools/artgen/artgen.h"
#include "ui/kit/palette.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

using namespace art;

namespace {

// The shop front on a canal street: brick, a green awning, a warm window.
void shopFront(QPainter& p, QSizeF s, bool evening)
{
    // The sky runs top to bottom; `evening` picks both end colours, so one flag turns the whole
    // scene from day to dusk.
    QLinearGradient sky(0, 0, 0, s.height());
    sky.setColorAt(0, evening ? QColor(0x2a, 0x2f, 0x5a) : QColor(0x7f, 0xb6, 0xe0));
    sky.setColorAt(1, evening ? QColor(0xe0, 0x8a, 0x4a) : QColor(0xd8, 0xe8, 0xf0));
    p.fillRect(QRectF(QPointF(0, 0), s), sky);
    // The canal houses fill the band from 5% to 60% of the height and are drawn before the facade,
    // which then covers their middle.
    canalHouses(p, QRectF(0, s.height() * 0.05, s.width(), s.height() * 0.55), evening);

    // the shop's own facade
    const QRectF facade(s.width() * 0.18, s.height() * 0.12, s.width() * 0.64, s.height() * 0.72);
    // Brick courses are 7 units high and bricks 14 wide.
    p.fillRect(facade, brick);
    p.setPen(QPen(brick.darker(140), 1));
    for (double y = facade.top(); y < facade.bottom(); y += 7) {
        p.drawLine(QPointF(facade.left(), y), QPointF(facade.right(), y));
        // Every other course is shifted by half a brick. For example, the course at facade.top() +
        // 7 has index 1, so it gets shift 7 and its joints fall between those of the rows above
        // and below.
        const double shift = int((y - facade.top()) / 7) % 2 ? 7 : 0;
        // Vertical joints are clipped with std::min so the last course does not run past the
        // facade's bottom.
        for (double x = facade.left() + shift; x < facade.right(); x += 14)
            p.drawLine(QPointF(x, y), QPointF(x, std::min(y + 7, facade.bottom())));
    }
    // gable
    QPainterPath gable;
    // The gable is a triangle on the facade's top edge that peaks 10% of the picture height above
    // it, at the facade's centre.
    gable.moveTo(facade.left(), facade.top());
    gable.lineTo(facade.center().x(), facade.top() - s.height() * 0.1);
    gable.lineTo(facade.right(), facade.top());
    gable.closeSubpath();
    p.setBrush(brick.darker(110));
    p.setPen(QPen(cream, 2));
    p.drawPath(gable);

    // sign
    signBoard(p, QRectF(facade.left() + 12, facade.top() + 8, facade.width() - 24, s.height() * 0.13),
              QStringLiteral("HerbHustle"), s.height() * 0.085);

    // awning with stripes
    const double awTop = facade.top() + s.height() * 0.25, awH = s.height() * 0.09;
    // Ten stripes share the facade width. Each one's lower edge is pushed 3 units right and
    // scalloped by a quadratic curve whose control point dips to 1.35 times the awning height. Odd
    // stripes are cream and even ones leaf.
    for (int i = 0; i < 10; ++i) {
        const double w = facade.width() / 10;
        QPainterPath stripe;
        stripe.moveTo(facade.left() + i * w, awTop);
        stripe.lineTo(facade.left() + (i + 1) * w, awTop);
        stripe.lineTo(facade.left() + (i + 1) * w + 3, awTop + awH);
        stripe.quadTo(facade.left() + (i + 0.5) * w + 1.5, awTop + awH * 1.35, facade.left() + i * w + 3, awTop + awH);
        stripe.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? cream : leaf);
        p.drawPath(stripe);
    }

    // big window with warm light, a leaf on the glass, and a door
    const QRectF window(facade.left() + 14, awTop + awH + 10, facade.width() * 0.56, facade.bottom() - awTop - awH - 22);
    // The window starts 10 units below the awning and ends 12 above the facade bottom (22 − 10).
    // Its glow runs down the glass.
    QLinearGradient glow(window.topLeft(), window.bottomLeft());
    glow.setColorAt(0, QColor(0xff, 0xe0, 0x98));
    glow.setColorAt(1, QColor(0xe8, 0x9a, 0x42));
    p.fillRect(window, glow);
    // The plant and the leaf are painted before the frame, so the frame and the mullion lie over
    // them.
    pottedPlant(p, QPointF(window.left() + window.width() * 0.25, window.bottom() - 2), window.height() * 0.8);
    cannabisLeaf(p, QPointF(window.center().x() + window.width() * 0.18, window.center().y() + window.height() * 0.28),
                 window.height() * 0.5, 0, QColor(0x2f, 0x6b, 0x22, 220));
    p.setPen(QPen(woodDark, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window);
    p.drawLine(QPointF(window.center().x(), window.top()), QPointF(window.center().x(), window.bottom()));
    // The door fills the space right of the window with 14 units clear on each side. At 400×280
    // that gives 328 − 229.36 − 28 ≈ 70.6 units. It starts 4 units higher than the window.
    const QRectF door(window.right() + 14, awTop + awH + 6, facade.right() - window.right() - 28, facade.bottom() - awTop - awH - 6);
    // Four vertical planks fill the door, since the plank width is a quarter of the door width.
    planks(p, door, door.width() / 4, true, leaf.darker(130));
    p.setPen(QPen(woodDark, 3));
    p.drawRect(door);
    p.setBrush(gold);
    p.drawEllipse(QPointF(door.left() + door.width() * 0.2, door.center().y()), 3, 3);
    // The sign sits 8 units into the door and is 16 high. The evening colours and the day colours
    // swap text and outline roles.
    QRectF openSign(door.left() + 4, door.top() + 8, door.width() - 8, 16);
    p.fillRect(openSign, evening ? QColor(0xe8, 0x3a, 0x2a) : cream);
    signText(p, openSign, QStringLiteral("OPEN"), 11, evening ? QColor(0xff, 0xf0, 0xc0) : leafDark,
             evening ? QColor(0x7a, 0x10, 0x08) : cream);

    // street and canal
    cobbles(p, QRectF(0, facade.bottom(), s.width(), s.height() * 0.06));
    // The water starts below the cobble band, which is 6% of the height.
    QLinearGradient water(0, facade.bottom() + s.height() * 0.06, 0, s.height());
    water.setColorAt(0, canal.lighter(evening ? 90 : 130));
    water.setColorAt(1, canal.darker(140));
    p.fillRect(QRectF(0, facade.bottom() + s.height() * 0.06, s.width(), s.height()), water);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.2));
    // Fourteen ripple strokes take their positions and lengths from noise() with fixed seeds, so
    // every run draws the same ripples.
    for (int i = 0; i < 14; ++i) {
        const double x = noise(i * 5) * s.width(), y = facade.bottom() + s.height() * 0.08 + noise(i * 9) * s.height() * 0.08;
        p.drawLine(QPointF(x, y), QPointF(x + 12 + noise(i) * 20, y));
    }
    // bikes are part of every Dutch street: one leans by the door
    p.setPen(QPen(QColor(0x1d, 0x1d, 0x1d), 2));
    p.setBrush(Qt::NoBrush);
    // The bike leans just right of the facade. It is drawn only when bx + 34 lies inside the
    // width: at 400 wide, bx is 334 and 368 < 400, so it is drawn.
    const double by = facade.bottom() - 9, bx = facade.right() + 6;
    if (bx + 34 < s.width()) {
        p.drawEllipse(QPointF(bx + 8, by), 8, 8);
        p.drawEllipse(QPointF(bx + 32, by), 8, 8);
        p.drawLine(QPointF(bx + 8, by), QPointF(bx + 18, by - 12));
        p.drawLine(QPointF(bx + 18, by - 12), QPointF(bx + 32, by));
        p.drawLine(QPointF(bx + 18, by - 12), QPointF(bx + 28, by - 12));
        p.drawLine(QPointF(bx + 28, by - 12), QPointF(bx + 32, by));
    }
}

// The day shop front with a lighter vignette than the other scenes.
void launcherShop(QPainter& p, QSizeF s)
{
    shopFront(p, s, false);
    vignette(p, s, 0.35);
}

// Inside the shop at night: the counter, jars on the shelves, the leaf sign lit.
void launcherInside(QPainter& p, QSizeF s)
{
    // The back wall is vertical planks, darkened so the lit sign and the jars stand out.
    planks(p, QRectF(QPointF(0, 0), s), 26, true, wood.darker(115));
    // shelves with jars
    for (int shelf = 0; shelf < 2; ++shelf) {
        // There are two shelves, at 26% and 46% of the height.
        const double y = s.height() * (0.26 + shelf * 0.2);
        p.fillRect(QRectF(s.width() * 0.05, y, s.width() * 0.9, 7), woodDark);
        for (int j = 0; j < 9; ++j) {
            // Nine jars per shelf are spaced a tenth of the width apart from 8%. The last one
            // starts at 88%, and its fixed 24-unit width ends near the shelf's end.
            const double x = s.width() * 0.08 + j * s.width() * 0.1;
            const QRectF jar(x, y - 30, 24, 30);
            p.setBrush(QColor(220, 235, 230, 120));
            p.setPen(QPen(QColor(240, 250, 245), 1));
            p.drawRoundedRect(jar, 4, 4);
            // Two jars in three hold green herb and the rest brown. (j + shelf) % 3 moves the
            // brown ones along on the second shelf, and the shade steps with j.
            const bool grass = (j + shelf) % 3 != 0;
            p.setPen(Qt::NoPen);
            p.setBrush(grass ? leaf.darker(100 + j * 8) : QColor(0x6b, 0x45, 0x22).lighter(100 + j * 6));
            p.drawRoundedRect(jar.adjusted(3, 12, -3, -3), 3, 3);
            p.fillRect(QRectF(x - 1, y - 34, 26, 5), woodLight);
        }
    }
    // neon leaf sign
    QRadialGradient halo(QPointF(s.width() * 0.5, s.height() * 0.13), s.height() * 0.22);
    // The halo fades to zero alpha at its rim, so it lights the area around the sign without a
    // visible edge.
    halo.setColorAt(0, QColor(0x8c, 0xff, 0x6a, 120));
    halo.setColorAt(1, QColor(0x8c, 0xff, 0x6a, 0));
    p.fillRect(QRectF(QPointF(0, 0), s), halo);
    signText(p, QRectF(0, s.height() * 0.02, s.width(), s.height() * 0.2), QStringLiteral("HERBHUSTLE"), s.height() * 0.12,
             QColor(0xc8, 0xff, 0xa8), QColor(0x1d, 0x5a, 0x12));
    // counter
    const QRectF counter(0, s.height() * 0.66, s.width(), s.height() * 0.34);
    // The counter takes the bottom third, with a dark lip laid along its top edge.
    planks(p, counter, 14, false, woodLight);
    p.fillRect(QRectF(0, counter.top() - 6, s.width(), 8), woodDark);
    // scale, a plant and a coffee cup on the counter
    pottedPlant(p, QPointF(s.width() * 0.14, counter.top() - 2), s.height() * 0.3);
    p.setBrush(QColor(0xd8, 0xd8, 0xd0));
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.5));
    // The scale has a base, a pan ellipse above it and a dark display. The "5.0g" text is drawn
    // into the display without bold.
    p.drawRect(QRectF(s.width() * 0.62, counter.top() - 18, 64, 16));
    p.drawEllipse(QRectF(s.width() * 0.62 + 10, counter.top() - 30, 44, 12));
    p.fillRect(QRectF(s.width() * 0.62 + 18, counter.top() - 14, 28, 9), QColor(0x20, 0x40, 0x20));
    signText(p, QRectF(s.width() * 0.62 + 18, counter.top() - 14, 28, 9), QStringLiteral("5.0g"), 8,
             QColor(0x9f, 0xff, 0x8a), QColor(0x20, 0x40, 0x20), false);
    p.setBrush(cream);
    p.setPen(QPen(woodDark, 1.5));
    const QRectF cup(s.width() * 0.83, counter.top() - 22, 22, 20);
    p.drawRoundedRect(cup, 3, 3);
    // Qt arcs are given in sixteenths of a degree. This half arc from −90° to 90° is the cup's
    // handle on its right side.
    p.drawArc(QRectF(cup.right() - 4, cup.top() + 4, 12, 10), -90 * 16, 180 * 16);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    // Three steam wisps are half arcs opening the other way, 5 units apart.
    for (int k = 0; k < 3; ++k)
        p.drawArc(QRectF(cup.left() + 4 + k * 5, cup.top() - 16, 6, 14), 90 * 16, 180 * 16);
    vignette(p, s, 0.5);
}

void backdrop(QPainter& p, QSizeF s)
{
    // Wide vertical planks, the darkest wood of these scenes, under the strewn leaves.
    planks(p, QRectF(QPointF(0, 0), s), 48, true, wood.darker(125));
    // leaves strewn across the boards, faded
    for (int i = 0; i < 26; ++i) {
        // Each leaf draws its x, y and alpha from three neighbouring seeds (i*3, i*3+1, i*3+2).
        // Alpha falls in 70..130, length in 40..130 and angle in 0..360 degrees.
        const QPointF at(noise(i * 3) * s.width(), noise(i * 3 + 1) * s.height());
        QColor c = leaf;
        c.setAlpha(70 + int(noise(i * 3 + 2) * 60));
        cannabisLeaf(p, at, 40 + noise(i * 11) * 90, noise(i * 7) * 360, c);
    }
    // This is the strongest vignette here, darkening the backdrop's edges behind the windows.
    vignette(p, s, 0.7);
}

void firstLeftPicture(QPainter& p, QSizeF s)
{
    // A plant on a wooden table by a window with a canal view.
    const QRectF window(10, 10, s.width() - 20, s.height() * 0.55);
    // The gradient is only set up here. The planks fill the whole picture first, and then the
    // window is painted over them.
    QLinearGradient sky(window.topLeft(), window.bottomLeft());
    sky.setColorAt(0, QColor(0x8f, 0xc4, 0xe8));
    sky.setColorAt(1, QColor(0xe6, 0xf0, 0xf2));
    planks(p, QRectF(QPointF(0, 0), s), 18, true, wood);
    p.fillRect(window, sky);
    // The houses stand in the lower three quarters of the window, leaving sky above them.
    canalHouses(p, QRectF(window.left(), window.top() + window.height() * 0.25, window.width(), window.height() * 0.75), true);
    p.setPen(QPen(cream, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window);
    p.drawLine(QPointF(window.center().x(), window.top()), QPointF(window.center().x(), window.bottom()));
    // The two lines cross the frame into four panes.
    p.drawLine(QPointF(window.left(), window.center().y()), QPointF(window.right(), window.center().y()));
    // The table is the bottom fifth, and the plant stands on its top edge.
    const QRectF table(0, s.height() * 0.8, s.width(), s.height() * 0.2);
    planks(p, table, 9, false, woodLight);
    pottedPlant(p, QPointF(s.width() * 0.5, table.top() + 2), s.height() * 0.55);
    vignette(p, s, 0.4);
}

void animationStill(QPainter& p, QSizeF s)
{
    // Evening on the canal: the view the clip opens with.
    QLinearGradient sky(0, 0, 0, s.height());
    sky.setColorAt(0, QColor(0x26, 0x2c, 0x5c));
    sky.setColorAt(0.55, QColor(0xe0, 0x7e, 0x46));
    // A three-stop sky: dark at the top, orange at 55% and the palette gold at the horizon.
    sky.setColorAt(1, palette::kGold);
    p.fillRect(QRectF(QPointF(0, 0), s), sky);
    p.setBrush(QColor(0xff, 0xe6, 0xa0));
    p.setPen(Qt::NoPen);
    // The sun is a circle whose radius is 8% of the height, placed at 78% of the width.
    p.drawEllipse(QPointF(s.width() * 0.78, s.height() * 0.3), s.height() * 0.08, s.height() * 0.08);
    canalHouses(p, QRectF(0, s.height() * 0.2, s.width(), s.height() * 0.45), true);
    QLinearGradient water(0, s.height() * 0.65, 0, s.height());
    water.setColorAt(0, QColor(0x50, 0x5a, 0x7a));
    water.setColorAt(1, QColor(0x1a, 0x25, 0x3a));
    // The water covers the lower 35%, starting at 65% of the height where the houses end.
    p.fillRect(QRectF(0, s.height() * 0.65, s.width(), s.height() * 0.35), water);
    p.setPen(QPen(QColor(0xff, 0xd9, 0x7a, 120), 1.5));
    // Thirty warm reflection strokes are placed by fixed seeds, between 68% and 98% of the height.
    for (int i = 0; i < 30; ++i) {
        const double x = noise(i * 5) * s.width(), y = s.height() * (0.68 + noise(i * 9) * 0.3);
        p.drawLine(QPointF(x, y), QPointF(x + 6 + noise(i) * 18, y));
    }
    // a bridge arch
    p.setPen(QPen(QColor(0x3a, 0x22, 0x18), 6));
    p.setBrush(Qt::NoBrush);
    // Angles 0 to 180·16 draw only the upper half of the ellipse, which forms the arch. A deck
    // line runs across it at 62% of the height.
    p.drawArc(QRectF(s.width() * 0.05, s.height() * 0.55, s.width() * 0.4, s.height() * 0.4), 0, 180 * 16);
    p.fillRect(QRectF(0, s.height() * 0.62, s.width() * 0.5, 6), QColor(0x3a, 0x22, 0x18));
    // a leaf in the corner, the shop's mark
    cannabisLeaf(p, QPointF(s.width() * 0.9, s.height() * 0.98), s.height() * 0.28, -15, QColor(0x3f, 0x7d, 0x2c, 230));
    vignette(p, s, 0.45);
}

// The item icons use an 18-unit square on a cream ground. The leaf rises from the bottom edge to
// 62% of the height.
void grassIcon(QPainter& p, QSizeF s)
{
    p.fillRect(QRectF(QPointF(0, 0), s), cream);
    cannabisLeaf(p, QPointF(s.width() / 2, s.height() - 1), s.height() * 0.62, 0, leaf);
}

void pieceIcon(QPainter& p, QSizeF s)
{
    p.fillRect(QRectF(QPointF(0, 0), s), cream);
    // a brown block of hash
    QPainterPath block;
    // The block spans the width less 2 units each side, between 30% and 75% of the height. A
    // lighter line near its top reads as an edge.
    block.addRoundedRect(QRectF(2, s.height() * 0.3, s.width() - 4, s.height() * 0.45), 2.5, 2.5);
    QLinearGradient g(0, s.height() * 0.3, 0, s.height() * 0.75);
    g.setColorAt(0, QColor(0x9a, 0x66, 0x33));
    g.setColorAt(1, QColor(0x5a, 0x36, 0x18));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x3a, 0x22, 0x10), 1));
    p.drawPath(block);
    p.setPen(QPen(QColor(0xc8, 0x96, 0x5a), 1));
    p.drawLine(QPointF(4, s.height() * 0.4), QPointF(s.width() - 6, s.height() * 0.4));
}

// These registrars run during static initialisation and append to artworks(). Each one's name
// becomes its file name. Both icon entries go through ArtRegistrar, so they are written as
// pictures, not as the desktop icon.
ArtRegistrar a1("launcher1", {400, 280}, launcherShop);
ArtRegistrar a2("launcher2", {400, 280}, launcherInside);
ArtRegistrar a3("backdrop", {1024, 768}, backdrop);
ArtRegistrar a4("left01", {137, 185}, firstLeftPicture);
ArtRegistrar a5("animation_still", {400, 260}, animationStill);
ArtRegistrar a11("icon_grass", {18, 18}, grassIcon);
ArtRegistrar a12("icon_piece", {18, 18}, pieceIcon);

} // namespace
