// SPDX-License-Identifier: GPL-3.0-or-later
// The shop window, the selling hints and the police razzia.
#include "tools/artgen/artgen.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

using namespace art;

namespace {

// Paints the shop screen, the selling hint card and three razzia frames with QPainter, combining
// the shared art routines with local ones for jars, the van, officers and the night street. Each
// razzia picture starts from nightStreet with a blue-light strength of 1.0, 0.6 or 0.3, then
// repaints parts of the shop front. They all recompute the front rectangle that nightStreet uses
// (30% in from the left, 40% wide, from 20% to 70% of the height), so the door and window line up
// with it. A jar is a translucent rounded glass with a content fill over its lower part and a
// wooden lid strip on top.
void jar(QPainter& p, QRectF r, QColor content)
{
    p.setBrush(QColor(220, 235, 230, 110));
    p.setPen(QPen(QColor(240, 250, 245), 1));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(content);
    p.drawRoundedRect(r.adjusted(2, r.height() * 0.4, -2, -2), 2, 2);
    p.fillRect(QRectF(r.left() - 1, r.top() - 4, r.width() + 2, 5), woodLight);
}

// Behind the counter: panelled wall, shelves with jars, plants at the sides
// and the counter top along the bottom.
void shopBackground(QPainter& p, QSizeF s)
{
    // The wall is vertical planks 30 px wide, darkened well below the counter colour.
    planks(p, QRectF(QPointF(0, 0), s), 30, true, wood.darker(140));
    // Two shelves lie at y=44 and y=96. Each holds 14 jars, 40 px apart from x=8, so the last jar
    // ends at 548 inside the 561-wide picture.
    for (int shelf = 0; shelf < 2; ++shelf) {
        const double y = 44 + shelf * 52;
        p.fillRect(QRectF(0, y, s.width(), 6), woodDark);
        for (int j = 0; j < 14; ++j) {
            const double x = 8 + j * 40;
            // In every run of three jars, two are green and one is brown; the pattern shifts by
            // one on the second shelf.
            const bool grass = (j + shelf) % 3 != 1;
            jar(p, QRectF(x, y - 26, 20, 26),
                grass ? leaf.darker(100 + (j % 4) * 10) : QColor(0x6b, 0x45, 0x22).lighter(100 + (j % 3) * 10));
        }
    }
    // The two plants stand 52 px in from each side, with their base at y=146 on the upper part of
    // the wall.
    pottedPlant(p, QPointF(52, 146), 96);
    pottedPlant(p, QPointF(s.width() - 52, 146), 96);
    // the counter top
    const QRectF counter(0, 358, s.width(), s.height() - 358);
    planks(p, counter, 16, false, woodLight);
    p.fillRect(QRectF(0, counter.top() - 4, s.width(), 5), woodDark);
    // Six translucent leaves are scattered by noise across the counter, 20 px in from each side,
    // between y=370 and y=430, at any rotation.
    for (int i = 0; i < 6; ++i) {
        QColor c = leaf;
        c.setAlpha(110);
        cannabisLeaf(p, QPointF(20 + noise(i * 7) * (s.width() - 40), 370 + noise(i * 3) * 60), 26, noise(i) * 360, c);
    }
    vignette(p, s, 0.5);
}

void shopBanner(QPainter& p, QSizeF s)
{
    // The dark wood fill shows in the corners outside the rounded board.
    p.fillRect(QRectF(QPointF(0, 0), s), wood.darker(140));
    QRectF board(2, 2, s.width() - 4, s.height() - 4);
    QLinearGradient g(board.topLeft(), board.bottomLeft());
    g.setColorAt(0, leaf.lighter(115));
    g.setColorAt(1, leaf.darker(130));
    p.setBrush(g);
    p.setPen(QPen(gold, 2));
    p.drawRoundedRect(board, 8, 8);
    // The leaves sit at the lower corners, tilted 15° outward.
    cannabisLeaf(p, QPointF(22, s.height() - 6), 26, -15, leafLight.lighter(120));
    cannabisLeaf(p, QPointF(s.width() - 22, s.height() - 6), 26, 15, leafLight.lighter(120));
    // The text rect leaves 36 px on each side for the leaves; the font is 52% of the height, 21 px
    // for 42 after truncation.
    signText(p, QRectF(36, 0, s.width() - 72, s.height()), QStringLiteral("SHOP OPEN"), s.height() * 0.52, cream,
             leafDark);
}

void howToSell(QPainter& p, QSizeF s)
{
    planks(p, QRectF(QPointF(0, 0), s), 20, false, woodLight);
    // a scale with a heap of grass
    const QPointF base(s.width() * 0.5, s.height() * 0.56);
    p.setBrush(QColor(0xd8, 0xd8, 0xd0));
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.5));
    p.drawRoundedRect(QRectF(base.x() - 60, base.y(), 120, 30), 4, 4);
    p.fillRect(QRectF(base.x() - 34, base.y() + 8, 68, 15), QColor(0x20, 0x40, 0x20));
    // A non-bold reading in green on the display's dark fill.
    signText(p, QRectF(base.x() - 34, base.y() + 8, 68, 15), QStringLiteral("14.0 g"), 12, QColor(0x9f, 0xff, 0x8a),
             QColor(0x20, 0x40, 0x20), false);
    p.setBrush(QColor(0xc8, 0xc8, 0xc0));
    // The pan is drawn before the leaves so the heap sits on top of it.
    p.drawEllipse(QRectF(base.x() - 55, base.y() - 16, 110, 18));
    // Nine leaves fan from -40° to +40° in 10° steps, 9 px apart, with sizes cycling through 22,
    // 26 and 30.
    for (int i = 0; i < 9; ++i)
        cannabisLeaf(p, QPointF(base.x() - 36 + i * 9, base.y() - 8), 22 + (i % 3) * 4, -40 + i * 10, leaf.darker(100 + i * 4));
    // a stack of coins and a note
    for (int i = 0; i < 6; ++i) {
        p.setBrush(gold.darker(100 + i * 4));
        p.setPen(QPen(gold.darker(170), 1));
        p.drawEllipse(QRectF(18, s.height() - 40 - i * 6, 44, 14));
    }
    p.setBrush(cream);
    p.setPen(QPen(woodDark, 1));
    p.save();
    // The note is drawn in a moved and rotated frame, so its rect and both text lines use local
    // coordinates; the restore undoes it.
    p.translate(s.width() - 70, s.height() - 58);
    p.rotate(-8);
    p.drawRect(QRectF(0, 0, 60, 42));
    signText(p, QRectF(0, 2, 60, 20), QStringLiteral("100 G"), 12, leafDark, cream);
    signText(p, QRectF(0, 20, 60, 20), QStringLiteral("= 14 g"), 12, leafDark, cream);
    p.restore();
    signText(p, QRectF(0, 6, s.width(), 34), QStringLiteral("Mass discount!"), 18, cream, woodDark);
    vignette(p, s, 0.35);
}

// --- the razzia: the van arrives, the officers go in, the shop is sealed

void nightStreet(QPainter& p, QSizeF s, double flash)
{
    QLinearGradient sky(0, 0, 0, s.height());
    sky.setColorAt(0, QColor(0x0c, 0x10, 0x22));
    sky.setColorAt(1, QColor(0x22, 0x2a, 0x48));
    p.fillRect(QRectF(QPointF(0, 0), s), sky);
    // Unlit houses, darkened, with fewer windows lit.
    canalHouses(p, QRectF(0, s.height() * 0.08, s.width(), s.height() * 0.62), false);
    // the shop's front with its green door
    const QRectF front(s.width() * 0.3, s.height() * 0.2, s.width() * 0.4, s.height() * 0.5);
    p.fillRect(front, brick.darker(150));
    // The sign board keeps a fixed 30 px height and 20 px font, whatever the picture size.
    signBoard(p, QRectF(front.left() + 10, front.top() + 6, front.width() - 20, 30), QStringLiteral("HerbHustle"), 20);
    cobbles(p, QRectF(0, s.height() * 0.7, s.width(), s.height() * 0.3));
    // blue light washing over everything
    QRadialGradient blue(QPointF(s.width() * 0.2, s.height() * 0.55), s.width() * 0.7);
    blue.setColorAt(0, QColor(0x30, 0x70, 0xff, int(150 * flash)));
    blue.setColorAt(1, QColor(0x30, 0x70, 0xff, 0));
    p.fillRect(QRectF(QPointF(0, 0), s), blue);
}

void policeVan(QPainter& p, QRectF r)
{
    // The body spans from 15% to 85% of r's height. The roof light sits above it and the wheels
    // reach below it.
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
    p.setBrush(QColor(0xf2, 0xf2, 0xf2));
    p.drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.15, r.width(), r.height() * 0.7), 8, 8);
    // the red-and-blue stripes of the Dutch police
    p.fillRect(QRectF(r.left() + 2, r.top() + r.height() * 0.45, r.width() - 4, r.height() * 0.1), QColor(0xd0, 0x20, 0x20));
    p.fillRect(QRectF(r.left() + 2, r.top() + r.height() * 0.55, r.width() - 4, r.height() * 0.08), QColor(0x10, 0x30, 0x90));
    p.fillRect(QRectF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.2, r.width() * 0.24, r.height() * 0.2),
               QColor(0x50, 0x70, 0x90));
    // The lettering stays in the left 70%, clear of the window at the front.
    signText(p, QRectF(r.left(), r.top() + r.height() * 0.2, r.width() * 0.7, r.height() * 0.24), QStringLiteral("POLITIE"),
             r.height() * 0.18, QColor(0x10, 0x30, 0x90), QColor(0xf2, 0xf2, 0xf2));
    p.setBrush(QColor(0x18, 0x18, 0x18));
    // The wheels are centred 14% of the height above the bottom at 20% and 80% of the width, with
    // a radius of 13% of the height, so they overlap the body's lower edge.
    p.drawEllipse(QPointF(r.left() + r.width() * 0.2, r.bottom() - r.height() * 0.14), r.height() * 0.13, r.height() * 0.13);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.8, r.bottom() - r.height() * 0.14), r.height() * 0.13, r.height() * 0.13);
    // the light on the roof
    QRadialGradient glow(QPointF(r.center().x(), r.top() + r.height() * 0.1), r.height() * 0.5);
    glow.setColorAt(0, QColor(0x60, 0xa0, 0xff, 230));
    glow.setColorAt(1, QColor(0x60, 0xa0, 0xff, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.1), r.height() * 0.5, r.height() * 0.3);
    p.setBrush(QColor(0x80, 0xc0, 0xff));
    p.drawRoundedRect(QRectF(r.center().x() - 12, r.top() + r.height() * 0.05, 24, 10), 3, 3);
}

void officer(QPainter& p, QPointF feet, double h)
{
    // Every size is a fraction of h, measured up from the feet point at the bottom centre. The
    // head is centred at 0.88·h, the cap runs from 0.99·h down with a brim below it, and each leg
    // is 0.4·h long.
    const QColor uniform(0x1a, 0x24, 0x40);
    p.setPen(Qt::NoPen);
    p.setBrush(uniform);
    p.drawRoundedRect(QRectF(feet.x() - h * 0.14, feet.y() - h * 0.8, h * 0.28, h * 0.42), 6, 6); // body
    p.drawRect(QRectF(feet.x() - h * 0.12, feet.y() - h * 0.4, h * 0.1, h * 0.4));                 // legs
    p.drawRect(QRectF(feet.x() + h * 0.02, feet.y() - h * 0.4, h * 0.1, h * 0.4));
    p.setBrush(QColor(0xe0, 0xb0, 0x90));
    p.drawEllipse(QPointF(feet.x(), feet.y() - h * 0.88), h * 0.08, h * 0.09);                     // head
    p.setBrush(uniform);
    p.drawRect(QRectF(feet.x() - h * 0.1, feet.y() - h * 0.99, h * 0.2, h * 0.06));               // cap
    p.drawRect(QRectF(feet.x() - h * 0.12, feet.y() - h * 0.94, h * 0.24, h * 0.02));
    p.setBrush(gold);
    // A small gold disc on the cap, then another on the chest for the badge.
    p.drawEllipse(QPointF(feet.x(), feet.y() - h * 0.96), h * 0.02, h * 0.02);
    p.drawEllipse(QPointF(feet.x() - h * 0.07, feet.y() - h * 0.7), h * 0.025, h * 0.025);       // badge
}

void razziaArrives(QPainter& p, QSizeF s)
{
    nightStreet(p, s, 1.0);
    const QRectF front(s.width() * 0.3, s.height() * 0.2, s.width() * 0.4, s.height() * 0.5);
    // The shop window is lit yellow, matching the lit windows in canalHouses.
    p.fillRect(QRectF(front.left() + 20, front.top() + 50, front.width() * 0.5, front.height() - 60), QColor(0xff, 0xd9, 0x7a));
    // The closed door is vertical dark green planks at the right of the front; the later frames
    // paint the same rect.
    planks(p, QRectF(front.right() - 60, front.top() + 46, 42, front.height() - 46), 10, true, leaf.darker(140));
    // The van fills the lower left half of the street, in front of the shop.
    policeVan(p, QRectF(s.width() * 0.04, s.height() * 0.58, s.width() * 0.5, s.height() * 0.36));
    signText(p, QRectF(0, 4, s.width(), 40), QStringLiteral("Oh, oh..."), 28, cream, QColor(0x10, 0x30, 0x90));
    vignette(p, s, 0.5);
}

void razziaStorms(QPainter& p, QSizeF s)
{
    nightStreet(p, s, 0.6);
    const QRectF front(s.width() * 0.3, s.height() * 0.2, s.width() * 0.4, s.height() * 0.5);
    // the door stands open, torch beams inside
    p.fillRect(QRectF(front.right() - 60, front.top() + 46, 42, front.height() - 46), QColor(0x10, 0x10, 0x10));
    p.setPen(Qt::NoPen);
    // Two translucent triangles run from near the doorway to the left inside the front, as the
    // torch beams.
    for (int i = 0; i < 2; ++i) {
        QPainterPath beam;
        beam.moveTo(front.right() - 40, front.bottom() - 40 - i * 20);
        beam.lineTo(front.left() + 10, front.top() + 50 + i * 40);
        beam.lineTo(front.left() + 10, front.top() + 90 + i * 40);
        beam.closeSubpath();
        p.setBrush(QColor(0xff, 0xf4, 0xc0, 90));
        p.drawPath(beam);
    }
    // Four officers 34 px apart, starting at 52% of the width. Every other one stands 6 px lower;
    // their height is 0.42 of the picture, 134.4 px at 320.
    for (int i = 0; i < 4; ++i)
        officer(p, QPointF(s.width() * 0.52 + i * 34, s.height() * 0.86 + (i % 2) * 6), s.height() * 0.42);
    signText(p, QRectF(0, 4, s.width(), 40), QStringLiteral("POLITIE! Open the door!"), 26, cream, QColor(0x10, 0x30, 0x90));
    vignette(p, s, 0.5);
}

void razziaSealed(QPainter& p, QSizeF s)
{
    nightStreet(p, s, 0.3);
    const QRectF front(s.width() * 0.3, s.height() * 0.2, s.width() * 0.4, s.height() * 0.5);
    // The window is dark now.
    p.fillRect(QRectF(front.left() + 20, front.top() + 50, front.width() * 0.5, front.height() - 60), QColor(0x18, 0x18, 0x20));
    // The door is closed again and darker than in the first frame.
    planks(p, QRectF(front.right() - 60, front.top() + 46, 42, front.height() - 46), 10, true, leaf.darker(160));
    // crossed tape over the shop
    for (int i = 0; i < 2; ++i) {
        p.save();
        p.translate(front.center());
        p.rotate(i ? 18 : -18);
        const QRectF tape(-front.width() * 0.75, -11, front.width() * 1.5, 22);
        p.fillRect(tape, QColor(0xf0, 0xf0, 0xf0));
        // Fourteen red bands, each half a slot wide, so red and white alternate along the tape.
        for (int k = 0; k < 14; ++k)
            p.fillRect(QRectF(tape.left() + k * tape.width() / 14, tape.top(), tape.width() / 28, tape.height()),
                       QColor(0xd0, 0x20, 0x20));
        signText(p, tape, QStringLiteral("POLITIE  NIET BETREDEN"), 13, QColor(0x10, 0x30, 0x90), QColor(0xf0, 0xf0, 0xf0));
        p.restore();
    }
    // a plant knocked over on the pavement
    p.save();
    p.translate(s.width() * 0.78, s.height() * 0.86);
    p.rotate(75);
    pottedPlant(p, QPointF(0, 0), 70);
    p.restore();
    // The caption goes at the bottom, unlike the top headings of the first two frames.
    signText(p, QRectF(0, s.height() - 48, s.width(), 40), QStringLiteral("BUSTED. All is lost."), 26, cream,
             QColor(0x7a, 0x10, 0x08));
    vignette(p, s, 0.55);
}

// Each line registers one picture under a name and pixel size; the three razzia frames share one
// size.
ArtRegistrar a1("shop_background", {561, 441}, shopBackground);
ArtRegistrar a2("shop_banner", {261, 42}, shopBanner);
ArtRegistrar a3("howtosell", {180, 220}, howToSell);
ArtRegistrar a4("razzia1", {480, 320}, razziaArrives);
ArtRegistrar a5("razzia2", {480, 320}, razziaStorms);
ArtRegistrar a6("razzia3", {480, 320}, razziaSealed);

} // namespace
