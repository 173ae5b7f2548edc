// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the day specials and the three contests: time holes, the
// gamble's joints, the friend's long joint, the sheep, the contest intro, the
// joint building table with its dope and joint, and the firestarter's lighter.
#include "tools/artgen/artgen.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

using namespace art;

namespace {

// Draws fixed-size pictures for a game's day specials and contests and registers each one under a
// name and pixel size through ArtRegistrar, whose static objects at the end run when the program
// starts. Drawing helpers in the anonymous namespace work in their own coordinates: a rolled
// joint, smoke, a bud, a table top and a stopwatch. The picture functions combine them with the
// shared art helpers (noise, planks, cannabisLeaf, signText, signBoard, vignette). Everything is
// painted back to front, so later calls cover earlier ones. Scatter positions come from noise()
// called with fixed integer indices rather than from a random generator.
const QColor paper{0xf6, 0xf0, 0xe2};
// Darker paper tone for the shaded lower edge of the cone's gradient and, darkened further, for
// paper outlines.
const QColor paperShade{0xc9, 0xbf, 0xab};
// Middle stop of the lit joint's glow, between its pale yellow core and its transparent edge.
const QColor ember{0xff, 0x6a, 0x1c};

// Rectangle covering the whole picture from the origin, used for full-picture fills, planks and
// frames.
QRectF whole(QSizeF s)
{
    return QRectF(QPointF(0, 0), s);
}

// A night sky with a scatter of stars.
void starrySky(QPainter& p, QSizeF s, QColor top, QColor bottom, int seed)
{
    // Vertical gradient from `top` at y=0 to `bottom` at the full height.
    QLinearGradient sky(0, 0, 0, s.height());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(whole(s), sky);
    p.setPen(Qt::NoPen);
    // Star count grows with area at one star per 260 square pixels, so a 150x150 time hole gets
    // int(22500/260) = 86 stars.
    const int stars = int(s.width() * s.height() / 260);
    for (int i = 0; i < stars; ++i) {
        // Each star takes three consecutive noise indices (seed+3i, +1, +2) for x, y and radius,
        // so different seeds give different skies.
        const double x = noise(seed + i * 3) * s.width(), y = noise(seed + i * 3 + 1) * s.height();
        const double r = 0.4 + noise(seed + i * 3 + 2) * 1.1;
        // Alpha uses the index seed+5i, a different stride from the position indices.
        p.setBrush(QColor(255, 255, 235, 120 + int(noise(seed + i * 5) * 130)));
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

// A rolled joint lying along the x axis from 0 to `length`: a cardboard tip at
// the left, the cone widening to a twisted end (or a glowing one when lit).
void rolledJoint(QPainter& p, double length, double thick, bool lit)
{
    p.save();
    // `tip` is the cardboard part, 16% of the length; `end` is the height of the open end, 1.35
    // times `thick`. The mouth at x=0 is 0.84*thick tall, so thick=20 gives a 16.8 px mouth and a
    // 27 px end.
    const double tip = length * 0.16, end = thick * 1.35;
    QPainterPath cone;
    // The cone is a trapezoid that widens from the mouth at x=0 to the end at x=length, centred on
    // y=0.
    cone.moveTo(0, -thick * 0.42);
    cone.lineTo(length, -end / 2);
    cone.lineTo(length, end / 2);
    cone.lineTo(0, thick * 0.42);
    cone.closeSubpath();
    // Gradient runs across the end's full height, light on top and shaded below, so the paper
    // looks rounded.
    QLinearGradient g(0, -end / 2, 0, end / 2);
    g.setColorAt(0, paper.lighter(104));
    g.setColorAt(0.45, paper);
    g.setColorAt(1, paperShade);
    p.setBrush(g);
    // The pen width has a floor so thin joints still get a visible outline: thick=10 would give
    // 0.6, which the floor raises to 0.8.
    p.setPen(QPen(paperShade.darker(140), std::max(0.8, thick * 0.06)));
    p.drawPath(cone);
    // the glued seam and a few green specks showing through the paper
    p.setPen(QPen(paperShade.darker(115), std::max(0.6, thick * 0.04)));
    // The seam runs from the cardboard edge to 98% of the length, drifting upward as the cone
    // widens.
    p.drawLine(QPointF(tip, -thick * 0.1), QPointF(length * 0.98, -end * 0.18));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        // Speck indices take no seed, so every joint gets the same speck pattern scaled to its
        // size, placed between the tip and the end.
        const double x = tip + (length - tip) * noise(i * 11 + 3);
        // `w` follows the cone's half-height: 0.42*thick at x=0 and end/2 at x=length. So y =
        // (noise-0.5)*w keeps specks within the paper.
        const double w = thick * 0.42 + (end - thick * 0.84) * 0.5 * (x / length);
        p.setBrush(QColor(0x6c, 0x8a, 0x3c, 90));
        p.drawEllipse(QPointF(x, (noise(i * 7 + 5) - 0.5) * w), thick * 0.1, thick * 0.07);
    }
    // the cardboard tip
    QLinearGradient card(0, -thick / 2, 0, thick / 2);
    card.setColorAt(0, QColor(0xe8, 0xd2, 0xa8));
    card.setColorAt(1, QColor(0xb8, 0x98, 0x66));
    p.setBrush(card);
    p.setPen(QPen(QColor(0x8a, 0x6c, 0x40), std::max(0.6, thick * 0.05)));
    // Drawn after the cone so the cardboard covers its narrow end; it has the mouth's height of
    // 0.84*thick.
    p.drawRect(QRectF(0, -thick * 0.42, tip, thick * 0.84));
    p.setPen(QPen(QColor(0x8a, 0x6c, 0x40, 160), std::max(0.5, thick * 0.03)));
    // Three crease lines at one, two and three quarters of the cardboard's length.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(tip * i / 4, -thick * 0.4), QPointF(tip * i / 4, thick * 0.4));
    // Lit: a radial glow centred on the end, with radius `end`, fills an ellipse of 0.9*end. A
    // grey ash oval is drawn over it just past the end.
    if (lit) {
        QRadialGradient glow(QPointF(length, 0), end);
        glow.setColorAt(0, QColor(0xff, 0xe0, 0x70));
        glow.setColorAt(0.4, ember);
        glow.setColorAt(1, QColor(0xff, 0x40, 0x10, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(length, 0), end * 0.9, end * 0.9);
        p.setBrush(QColor(0x55, 0x50, 0x4a));
        p.drawEllipse(QPointF(length + end * 0.05, 0), end * 0.18, end * 0.46);
    } else {
        // the twisted end
        QPainterPath twist;
        twist.moveTo(length, -end / 2);
        // Two cubics leave the top and bottom corners of the end and meet at a point 0.9*end
        // beyond it, giving the paper twist.
        twist.cubicTo(length + end * 0.5, -end * 0.3, length + end * 0.3, end * 0.1, length + end * 0.9, -end * 0.05);
        twist.cubicTo(length + end * 0.4, end * 0.3, length + end * 0.4, end * 0.4, length, end / 2);
        twist.closeSubpath();
        p.setBrush(paper);
        p.setPen(QPen(paperShade.darker(140), std::max(0.8, thick * 0.06)));
        p.drawPath(twist);
    }
    p.restore();
}

// Draws three strands from `from` that rise `height` in eight straight steps. Each strand is
// fainter and thinner than the last (alpha 130, 95, 60; width 3.2, 2.4, 1.6) and sits 3 px further
// right. The sine phase k*0.9 + i + seed makes each strand and each seed sway differently by up to
// `sway` px.
void smokeCurl(QPainter& p, QPointF from, double height, double sway, int seed)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(240, 240, 240, 130 - i * 35), 3.2 - i * 0.8, Qt::SolidLine, Qt::RoundCap));
        QPainterPath path(from);
        for (int k = 1; k <= 8; ++k)
            path.lineTo(from.x() + std::sin(k * 0.9 + i + seed) * sway + i * 3, from.y() - height * k / 8.0);
        p.drawPath(path);
    }
    p.restore();
}

// A bud: a pointed cluster of calyxes with two sugar leaves, orange hairs
// and a frost of crystals.
void bud(QPainter& p, QPointF centre, double r, int seed)
{
    p.save();
    // Tilt in degrees: noise shifted by -0.5 and scaled by 50, so each seed leans the bud
    // differently.
    const double tilt = (noise(seed) - 0.5) * 50;
    // Translate first, then rotate, so the whole bud turns around `centre` and all later
    // coordinates are relative to it.
    p.translate(centre);
    p.rotate(tilt);
    // The sugar leaves are drawn first so the calyxes cover their bases.
    cannabisLeaf(p, QPointF(-r * 0.3, r * 0.5), r * 0.8, -70, leaf.darker(115));
    cannabisLeaf(p, QPointF(r * 0.3, r * 0.5), r * 0.7, 75, leaf.darker(110));
    // calyxes from the wide base up to the tip
    for (int i = 0; i < 16; ++i) {
        // t runs 0..1 over the 16 calyxes. y climbs from 0.6r to -0.9r, the sideways spread
        // shrinks to 20%, and the radius falls from 0.34r to 0.18r. With r=30 the first calyx sits
        // at y=18 with rr=10.2 and the last at y=-27 with rr=5.4.
        const double t = i / 15.0;
        const double y = r * 0.6 - t * r * 1.5;
        const double spread = r * 0.55 * (1 - t * 0.8);
        const double x = (noise(seed + i * 3) - 0.5) * 2 * spread;
        const double rr = r * (0.34 - 0.16 * t);
        // The highlight is offset up and left of each calyx so light seems to come from the top
        // left.
        QRadialGradient g(QPointF(x - rr * 0.3, y - rr * 0.3), rr * 1.3);
        g.setColorAt(0, leafLight.lighter(125));
        g.setColorAt(0.6, leafLight.darker(105));
        g.setColorAt(1, leaf.darker(120));
        p.setBrush(g);
        p.setPen(QPen(leafDark, 0.7));
        p.drawEllipse(QPointF(x, y), rr * 0.85, rr);
    }
    p.setPen(QPen(QColor(0xd8, 0x7a, 0x2a, 200), std::max(0.6, r * 0.03), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        // Hairs use the same shape as the crystals: y from 0.5r to -0.9r as t grows, with the
        // sideways range narrowing to 30% near the tip.
        const double t = noise(seed + i * 5);
        const QPointF c((noise(seed + i * 5 + 1) - 0.5) * r * (1.0 - t * 0.7), r * 0.5 - t * r * 1.4);
        p.drawLine(c, c + QPointF((noise(seed + i * 5 + 2) - 0.5) * r * 0.4, -r * 0.2));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    // Crystals are drawn last so they frost over the calyxes and hairs.
    for (int i = 0; i < 18; ++i) {
        const double t = noise(seed + i * 9);
        p.drawEllipse(QPointF((noise(seed + i * 9 + 4) - 0.5) * r * (1.0 - t * 0.7), r * 0.5 - t * r * 1.4), r * 0.035,
                      r * 0.035);
    }
    p.restore();
}

// A wooden table top seen from above, boards running across.
void tableTop(QPainter& p, const QRectF& r, double board = 34)
{
    // Delegates to planks with a slightly darkened light wood; `board` sets the board width and
    // defaults to 34.
    planks(p, r, board, false, woodLight.darker(105));
}

// A round stopwatch.
void stopwatch(QPainter& p, QPointF c, double r, double hand)
{
    p.save();
    p.setPen(QPen(woodDark, r * 0.08));
    p.setBrush(QColor(0xc8, 0xc8, 0xd0));
    // The crown button above the face is drawn first, so the face's red rim covers its lower edge.
    p.drawRect(QRectF(c.x() - r * 0.15, c.y() - r * 1.32, r * 0.3, r * 0.25));
    QRadialGradient face(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, cream.darker(112));
    p.setBrush(face);
    p.setPen(QPen(QColor(0xb8, 0x2e, 0x22), r * 0.14));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(woodDark, r * 0.05));
    for (int i = 0; i < 12; ++i) {
        // Twelve ticks at 30° steps, from 0.72r to 0.84r. Direction (sin a, -cos a) measures
        // angles clockwise from 12 o'clock.
        const double a = i * M_PI / 6;
        p.drawLine(c + QPointF(std::sin(a), -std::cos(a)) * r * 0.72, c + QPointF(std::sin(a), -std::cos(a)) * r * 0.84);
    }
    p.setPen(QPen(woodDark, r * 0.08, Qt::SolidLine, Qt::RoundCap));
    // `hand` is in radians with the same convention: 0 points up and π/2 points right.
    p.drawLine(c, c + QPointF(std::sin(hand), -std::cos(hand)) * r * 0.66);
    p.setBrush(woodDark);
    p.drawEllipse(c, r * 0.08, r * 0.08);
    p.restore();
}

// --- the time holes: a whirl of light in the night, with a clock sucked in

void timeHole(QPainter& p, QSizeF s, QColor inner, QColor outer, int seed)
{
    // Sky is darker at the top, fading to plain night below.
    starrySky(p, s, night.darker(130), night, seed);
    const QPointF c(s.width() / 2, s.height() / 2);
    // R is 46% of the width, 69 px for a 150 px picture.
    const double R = s.width() * 0.46;
    QRadialGradient halo(c, R);
    halo.setColorAt(0, QColor(255, 255, 255, 230));
    halo.setColorAt(0.18, inner);
    halo.setColorAt(0.6, outer);
    // The outer colour at alpha 0, so the halo fades into the sky without an edge.
    halo.setColorAt(1, QColor(outer.red(), outer.green(), outer.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, R, R);
    // the spiral arms
    for (int arm = 0; arm < 5; ++arm) {
        QPainterPath spiral;
        for (int k = 0; k <= 60; ++k) {
            const double t = k / 60.0;
            // Each of the five arms starts 72° after the last and turns 1.7 times (3.4π) while its
            // radius shrinks linearly from 0.95R to 0. y is squashed by 0.92.
            const double a = arm * 2 * M_PI / 5 + t * 3.4 * M_PI;
            const double r = R * 0.95 * (1 - t);
            const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r * 0.92);
            if (k == 0)
                spiral.moveTo(pt);
            else
                spiral.lineTo(pt);
        }
        p.setBrush(Qt::NoBrush);
        // The same path is stroked twice, wide translucent white and then thin tinted, which makes
        // the arm glow.
        p.setPen(QPen(QColor(255, 255, 255, 110), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(spiral);
        p.setPen(QPen(inner.lighter(130), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(spiral);
    }
    // a pocket watch tumbling into the hole
    p.save();
    // The watch sits up and to the right of the centre, turned 25 + seed%40 degrees: seed 11 gives
    // 36°, 23 gives 48°, 37 gives 62°.
    p.translate(c + QPointF(R * 0.42, -R * 0.38));
    p.rotate(25 + seed % 40);
    p.scale(0.55, 0.55);
    // Hand angle seed*0.9 radians, so seed 11 sets it at 9.9 rad.
    stopwatch(p, QPointF(0, 0), R * 0.38, seed * 0.9);
    p.restore();
    // the dark eye in the middle
    QRadialGradient eye(c, R * 0.16);
    eye.setColorAt(0, QColor(0, 0, 0));
    eye.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(eye);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, R * 0.16, R * 0.16);
}

// --- the gamble's joint: all three look alike, which is the point

void gambleJoint(QPainter& p, QSizeF s)
{
    tableTop(p, whole(s), 22);
    // Translucent black darkens the table so the mat and joint stand out.
    p.fillRect(whole(s), QColor(0, 0, 0, 40));
    // a rolling mat under it
    p.setBrush(QColor(0x2a, 0x5a, 0x3a));
    p.setPen(QPen(QColor(0x14, 0x30, 0x1e), 1.5));
    // The mat spans 36% to 78% of the height with 10 px side margins.
    p.drawRoundedRect(QRectF(10, s.height() * 0.36, s.width() - 20, s.height() * 0.42), 6, 6);
    p.save();
    // The joint starts 22 px in at 62% height and is rotated -9°, so it rises to the right. Its
    // length is 70% of the width, 105 px at 150.
    p.translate(22, s.height() * 0.62);
    p.rotate(-9);
    rolledJoint(p, s.width() * 0.7, 15, false);
    p.restore();
    signText(p, QRectF(0, 2, s.width(), s.height() * 0.34), QStringLiteral("?"), s.height() * 0.3, gold, woodDark);
    vignette(p, s, 0.35);
}

// --- the friend's 30 cm joint, with a bow and a ruler to prove it

void surpriseJoint(QPainter& p, QSizeF s)
{
    tableTop(p, whole(s), 26);
    // the ruler
    const QRectF ruler(14, s.height() * 0.68, s.width() - 28, s.height() * 0.2);
    p.setBrush(QColor(0xf2, 0xd8, 0x6a));
    p.setPen(QPen(woodDark, 1.2));
    p.drawRect(ruler);
    p.setPen(QPen(woodDark, 1));
    for (int cm = 0; cm <= 30; ++cm) {
        // 31 marks spread over the ruler's width minus 6 px at each end. Every fifth mark is half
        // the ruler's height and the rest are 28%.
        const double x = ruler.left() + 6 + (ruler.width() - 12) * cm / 30.0;
        p.drawLine(QPointF(x, ruler.top()), QPointF(x, ruler.top() + (cm % 5 == 0 ? ruler.height() * 0.5 : ruler.height() * 0.28)));
    }
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(ruler.height() * 0.36));
    f.setBold(true);
    p.setFont(f);
    // Labels 0, 10, 20 and 30 are centred in 40 px boxes under their marks.
    for (int cm = 0; cm <= 30; cm += 10) {
        const double x = ruler.left() + 6 + (ruler.width() - 12) * cm / 30.0;
        p.drawText(QRectF(x - 20, ruler.top() + ruler.height() * 0.46, 40, ruler.height() * 0.5), Qt::AlignCenter,
                   QString::number(cm));
    }
    // the joint along it
    p.save();
    // The joint starts at the zero mark. At 300 px wide the ruler is 272 px, zero is at x=20 and
    // 30 is at x=280. The cone ends at x=262 and its twist reaches about x=286.
    p.translate(ruler.left() + 6, s.height() * 0.47);
    rolledJoint(p, ruler.width() - 30, 20, false);
    p.restore();
    // the bow
    const QPointF bow(s.width() * 0.52, s.height() * 0.47);
    p.setPen(QPen(QColor(0x8a, 0x14, 0x1a), 1.2));
    p.setBrush(QColor(0xd8, 0x2a, 0x32));
    p.drawRect(QRectF(bow.x() - 5, bow.y() - 14, 10, 28));
    for (int side : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(bow);
        // Each loop is a cubic from the knot out to one side and back; side = -1 mirrors it to the
        // left.
        loop.cubicTo(bow + QPointF(side * 30, -30), bow + QPointF(side * 38, 6), bow);
        p.drawPath(loop);
        QPainterPath tail;
        tail.moveTo(bow);
        tail.lineTo(bow + QPointF(side * 16, 30));
        tail.lineTo(bow + QPointF(side * 8, 30));
        tail.closeSubpath();
        p.drawPath(tail);
    }
    // The knot is drawn last, over both loops and tails.
    p.drawEllipse(bow, 6, 6);
    signText(p, QRectF(0, 2, s.width(), s.height() * 0.26), QStringLiteral("30 cm!"), s.height() * 0.19, gold, woodDark);
    vignette(p, s, 0.3);
}

// --- the sheep on a Dutch meadow by a windmill

void sheep(QPainter& p, QSizeF s)
{
    // The gradient covers the top 60%; below that the fill keeps the end colour, and the meadow
    // covers it anyway.
    QLinearGradient sky(0, 0, 0, s.height() * 0.6);
    sky.setColorAt(0, QColor(0x7c, 0xb8, 0xe6));
    sky.setColorAt(1, QColor(0xd8, 0xee, 0xf8));
    p.fillRect(whole(s), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    // Two clouds, each built from three overlapping ellipses.
    for (const QPointF c : {QPointF(s.width() * 0.2, s.height() * 0.16), QPointF(s.width() * 0.75, s.height() * 0.1)}) {
        p.drawEllipse(c, 20, 8);
        p.drawEllipse(c + QPointF(12, -5), 13, 8);
        p.drawEllipse(c + QPointF(-12, -2), 10, 6);
    }
    // a windmill far away
    const QPointF mill(s.width() * 0.84, s.height() * 0.5);
    p.setBrush(QColor(0x6a, 0x4a, 0x38));
    QPainterPath tower;
    tower.moveTo(mill + QPointF(-9, 0));
    tower.lineTo(mill + QPointF(9, 0));
    tower.lineTo(mill + QPointF(5, -34));
    tower.lineTo(mill + QPointF(-5, -34));
    tower.closeSubpath();
    p.drawPath(tower);
    p.setPen(QPen(QColor(0x4a, 0x34, 0x28), 2.2));
    for (int i = 0; i < 4; ++i) {
        // Four sails at 45°, 135°, 225° and 315° from the tower top, each 22 px long.
        const double a = M_PI / 4 + i * M_PI / 2;
        p.drawLine(mill + QPointF(0, -34), mill + QPointF(0, -34) + QPointF(std::cos(a), std::sin(a)) * 22);
    }
    // the meadow
    p.setPen(Qt::NoPen);
    QLinearGradient grass(0, s.height() * 0.5, 0, s.height());
    grass.setColorAt(0, leafLight);
    grass.setColorAt(1, leaf);
    p.setBrush(grass);
    QPainterPath meadow;
    meadow.moveTo(0, s.height() * 0.56);
    // The meadow's top edge wavers between about 48% and 60% of the height.
    meadow.cubicTo(s.width() * 0.3, s.height() * 0.48, s.width() * 0.7, s.height() * 0.6, s.width(), s.height() * 0.5);
    meadow.lineTo(s.width(), s.height());
    meadow.lineTo(0, s.height());
    meadow.closeSubpath();
    p.drawPath(meadow);
    p.setPen(QPen(leafDark, 1.2));
    // 60 short slanted grass strokes in the band from 62% to 98% of the height.
    for (int i = 0; i < 60; ++i) {
        const double x = noise(i * 3) * s.width(), y = s.height() * (0.62 + noise(i * 3 + 1) * 0.36);
        p.drawLine(QPointF(x, y), QPointF(x + 2, y - 6));
    }
    // the sheep: legs, a woolly cloud of a body, a dark face with ears
    const QPointF body(s.width() * 0.46, s.height() * 0.64);
    const double w = s.width() * 0.26, h = s.height() * 0.17;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x24, 0x22));
    // Legs are drawn first so the woolly body covers their tops.
    for (double dx : {-0.62, -0.3, 0.3, 0.6})
        p.drawRoundedRect(QRectF(body.x() + dx * w - 4, body.y() + h * 0.4, 8, h * 1.2), 3, 3);
    p.setPen(QPen(QColor(0xb8, 0xb0, 0xa4), 1.2));
    p.setBrush(QColor(0xfa, 0xf8, 0xf2));
    // 14 outlined puffs sit on an ellipse around the body. The plain ellipse drawn after them,
    // without a pen, fills the middle and hides their inner outlines.
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * M_PI / 14;
        p.drawEllipse(body + QPointF(std::cos(a) * w * 0.78, std::sin(a) * h * 0.8), h * 0.55, h * 0.5);
    }
    p.setPen(Qt::NoPen);
    p.drawEllipse(body, w * 0.9, h * 0.95);
    // the head
    const QPointF head = body + QPointF(w * 1.02, -h * 0.55);
    p.setBrush(QColor(0x2a, 0x24, 0x22));
    p.save();
    p.translate(head);
    p.rotate(-20);
    p.drawEllipse(QPointF(-h * 0.55, -h * 0.1), h * 0.42, h * 0.18); // ear
    p.drawEllipse(QPointF(0, 0), h * 0.46, h * 0.62);
    p.restore();
    // The fringe, eye, pupil and nose are drawn after restore(), so they are placed unrotated
    // relative to the head.
    p.setBrush(QColor(0xfa, 0xf8, 0xf2));
    p.drawEllipse(head + QPointF(-h * 0.12, -h * 0.58), h * 0.36, h * 0.22); // wool fringe
    p.setBrush(Qt::white);
    p.drawEllipse(head + QPointF(h * 0.12, -h * 0.12), h * 0.12, h * 0.12);
    p.setBrush(Qt::black);
    p.drawEllipse(head + QPointF(h * 0.15, -h * 0.1), h * 0.06, h * 0.06);
    p.setBrush(QColor(0xd8, 0x8a, 0x8a));
    p.drawEllipse(head + QPointF(h * 0.26, h * 0.4), h * 0.09, h * 0.05);
    // a daisy or two
    for (int i = 0; i < 6; ++i) {
        // Daisies in the band from 84% to 96% of the height. Each has five petals 1.256 rad (about
        // 72°) apart around a gold centre.
        const QPointF c(noise(i * 19 + 2) * s.width(), s.height() * (0.84 + noise(i * 19 + 3) * 0.12));
        p.setBrush(Qt::white);
        for (int k = 0; k < 5; ++k)
            p.drawEllipse(c + QPointF(std::cos(k * 1.256) * 2.6, std::sin(k * 1.256) * 2.6), 1.8, 1.8);
        p.setBrush(gold);
        p.drawEllipse(c, 1.6, 1.6);
    }
}

// --- the contest intro: two bands and a banner

void introBand(QPainter& p, QSizeF s, const QString& text, bool top)
{
    // The gradient flips between the bands, so the top band is dark at its top edge and the bottom
    // band is dark at its bottom edge.
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, top ? leafDark : leaf);
    g.setColorAt(1, top ? leaf : leafDark);
    p.fillRect(whole(s), g);
    for (int i = 0; i < 7; ++i) {
        // Seven leaves are centred at (i+0.5)/7 of the width, with alternate tilts of ±12°. They
        // are anchored just past the top band's bottom edge or the bottom band's top edge, and the
        // bottom band adds 180°.
        const double x = s.width() * (i + 0.5) / 7;
        cannabisLeaf(p, QPointF(x, top ? s.height() + 4 : -4), s.height() * 0.5, top ? (i % 2 ? 12 : -12) : 180 + (i % 2 ? 12 : -12),
                     leafLight.darker(115));
    }
    // A 4 px gold strip along the band's bottom edge (top band) or top edge (bottom band).
    p.fillRect(QRectF(0, top ? s.height() - 4 : 0, s.width(), 4), gold);
    // The text box starts at the top for the top band and 22% down for the bottom band.
    signText(p, QRectF(0, top ? 2 : s.height() * 0.22, s.width(), s.height() * 0.7), text, s.height() * 0.36, cream, woodDark);
}

void introMiddle(QPainter& p, QSizeF s)
{
    // Board size is a third of the height, giving three boards.
    planks(p, whole(s), s.height() / 3, false, wood);
    p.setPen(QPen(gold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(whole(s).adjusted(3, 3, -3, -3));
    p.save();
    // The lit joint spans 8% to 86% of the width. The smoke starts at 87%, just right of the
    // glowing end: at 300 px the end is at x=258 and the smoke at x=261.
    p.translate(s.width() * 0.08, s.height() * 0.76);
    rolledJoint(p, s.width() * 0.78, 10, true);
    p.restore();
    smokeCurl(p, QPointF(s.width() * 0.87, s.height() * 0.7), s.height() * 0.5, 4, 2);
    signText(p, QRectF(0, 2, s.width(), s.height() * 0.56), QStringLiteral("JOINT BUILDING CONTEST"), s.height() * 0.26, gold, woodDark);
}

// --- the joint building table

void contestHeader(QPainter& p, QSizeF s)
{
    // Board size is half the height, giving two boards.
    planks(p, whole(s), s.height() / 2, false, woodDark.lighter(135));
    p.fillRect(QRectF(0, s.height() - 3, s.width(), 3), gold.darker(130));
    p.fillRect(QRectF(0, 0, s.width(), s.height()), QColor(0, 0, 0, 40)); // calm behind the lines of text
}

void contestTable(QPainter& p, QSizeF s)
{
    tableTop(p, whole(s), 38);
    // a big green rolling mat with a stitched edge
    const QRectF mat(18, 16, s.width() - 36, s.height() - 32);
    p.setBrush(QColor(0x2d, 0x5e, 0x3c));
    p.setPen(QPen(QColor(0x14, 0x30, 0x1e), 2));
    p.drawRoundedRect(mat, 14, 14);
    p.setPen(QPen(QColor(0xf6, 0xea, 0xd2, 120), 1.4, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(mat.adjusted(8, 8, -8, -8), 10, 10);
    // faint leaf prints on the mat
    cannabisLeaf(p, QPointF(s.width() * 0.84, s.height() * 0.82), s.height() * 0.34, -18, QColor(0x3a, 0x70, 0x4a));
    cannabisLeaf(p, QPointF(s.width() * 0.14, s.height() * 0.4), s.height() * 0.22, 22, QColor(0x3a, 0x70, 0x4a));
    vignette(p, s, 0.3);
}

void contestStart(QPainter& p, QSizeF s)
{
    // Reuses the plain table and then darkens it, so the contest items and the START sign stand
    // out.
    contestTable(p, s);
    p.fillRect(whole(s), QColor(0, 0, 0, 90));
    // the things of the contest laid out: papers, buds, a stopwatch
    p.save();
    p.translate(s.width() * 0.1, s.height() * 0.2);
    p.rotate(-8);
    p.setBrush(paper);
    p.setPen(QPen(paperShade.darker(130), 1));
    // Three sheets, each 6 px right and 4 px down from the last, drawn in the frame rotated -8°.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(i * 6, i * 4, 110, 40));
    p.restore();
    bud(p, QPointF(s.width() * 0.16, s.height() * 0.8), 30, 5);
    bud(p, QPointF(s.width() * 0.25, s.height() * 0.84), 24, 17);
    // The hand is at 0.2 rad, just past 12 o'clock.
    stopwatch(p, QPointF(s.width() * 0.83, s.height() * 0.26), 40, 0.2);
    p.save();
    p.translate(s.width() * 0.58, s.height() * 0.8);
    p.rotate(-6);
    rolledJoint(p, s.width() * 0.3, 16, false);
    p.restore();
    signBoard(p, QRectF(s.width() * 0.27, s.height() * 0.32, s.width() * 0.46, s.height() * 0.3), QStringLiteral("START"),
              s.height() * 0.16);
    signText(p, QRectF(0, s.height() * 0.63, s.width(), 26), QStringLiteral("Click here or press Space when you are ready"), 17, cream, woodDark);
}

void contestDope(QPainter& p, QSizeF s)
{
    // a little heap of buds on a square of paper, on the mat's green
    p.fillRect(whole(s), QColor(0x2d, 0x5e, 0x3c));
    p.save();
    p.translate(s.width() / 2, s.height() / 2);
    p.rotate(-7);
    p.setBrush(paper);
    p.setPen(QPen(paperShade.darker(130), 1));
    // Paper covers 88% by 76% of the picture, centred and turned -7° about the middle.
    p.drawRect(QRectF(-s.width() * 0.44, -s.height() * 0.38, s.width() * 0.88, s.height() * 0.76));
    p.restore();
    // Bud sizes follow the height: at 86 px the radii are about 27.5 and 25.8.
    bud(p, QPointF(s.width() * 0.36, s.height() * 0.66), s.height() * 0.32, 3);
    bud(p, QPointF(s.width() * 0.65, s.height() * 0.64), s.height() * 0.3, 29);
}

void contestJoint(QPainter& p, QSizeF s)
{
    // the joint fills its picture, which grows with every three pairs
    p.fillRect(whole(s), QColor(0x2d, 0x5e, 0x3c));
    // The joint's axis goes at mid-height, 2% in from the left.
    p.translate(s.width() * 0.02, s.height() / 2);
    // At 339x51 the length is about 291.5 and thick about 31.6, so the end is about 42.7 tall. The
    // twist reaches about 6.8 + 291.5 + 38 = 336 px, just inside the width.
    rolledJoint(p, s.width() * 0.86, s.height() * 0.62, false);
}

// --- the firestarter's lighter

enum class Strike { rest, flame, fizzle };

void lighterPicture(QPainter& p, QSizeF s, Strike strike)
{
    // Wall planks are darkened less when the flame is lit (110 against 135).
    planks(p, whole(s), 20, true, wood.darker(strike == Strike::flame ? 110 : 135));
    // The floor line is at 84% of the height, 184.8 px for 220.
    const double floorY = s.height() * 0.84;
    planks(p, QRectF(0, floorY, s.width(), s.height() - floorY), 9, false, woodLight);
    p.fillRect(QRectF(0, floorY - 2, s.width(), 3), woodDark);
    // The body is a centred column 34% wide, from 44% of the height down to the floor.
    const QRectF body(s.width() * 0.33, s.height() * 0.44, s.width() * 0.34, floorY - s.height() * 0.44);
    // The wall glow is drawn before the lighter so the lighter covers it.
    if (strike == Strike::flame) {
        // light thrown on the wall
        QRadialGradient glow(QPointF(body.center().x(), body.top() - s.height() * 0.16), s.width() * 0.6);
        glow.setColorAt(0, QColor(0xff, 0xd0, 0x60, 150));
        glow.setColorAt(1, QColor(0xff, 0xa0, 0x30, 0));
        p.fillRect(whole(s), glow);
    }
    // the body
    QLinearGradient g(body.topLeft(), body.topRight());
    g.setColorAt(0, QColor(0x1e, 0x5a, 0xb0));
    g.setColorAt(0.45, QColor(0x5a, 0x9a, 0xf0));
    g.setColorAt(1, QColor(0x12, 0x36, 0x78));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x0a, 0x20, 0x48), 1.2));
    p.drawRoundedRect(body, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRoundedRect(QRectF(body.left() + 5, body.top() + 8, 5, body.height() - 16), 2, 2);
    // the metal hood with its holes, the striking wheel and the button
    const QRectF hood(body.left() + 3, body.top() - s.height() * 0.09, body.width() - 6, s.height() * 0.09);
    QLinearGradient metal(hood.topLeft(), hood.topRight());
    metal.setColorAt(0, QColor(0x9a, 0xa3, 0xa8));
    metal.setColorAt(0.5, QColor(0xee, 0xf1, 0xf2));
    metal.setColorAt(1, QColor(0x6b, 0x73, 0x78));
    p.setBrush(metal);
    p.setPen(QPen(QColor(0x3a, 0x40, 0x44), 1));
    p.drawRect(hood);
    p.setBrush(QColor(0x3a, 0x40, 0x44));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(hood.left() + hood.width() * (0.25 + 0.25 * i), hood.center().y()), 2, 2);
    p.setBrush(QColor(0x55, 0x5a, 0x5e));
    // The striking wheel is centred near the hood's top right corner.
    p.drawEllipse(QPointF(hood.right() - 2, hood.top() + 2), s.width() * 0.05, s.width() * 0.05);
    p.setBrush(QColor(0x2a, 0x2a, 0x2e));
    // The button is a dark bar over the body's top left.
    p.drawRect(QRectF(body.left() - 6, body.top() - 6, body.width() * 0.45, 8));
    // The flame, sparks and smoke are all anchored at the top centre of the hood.
    const QPointF nozzle(hood.center().x(), hood.top());

    if (strike == Strike::flame) {
        QPainterPath flame;
        // The flame is 30% of the height tall. Two cubics from the nozzle up to its tip and back
        // form a teardrop whose side control points reach 1.5 fw.
        const double fh = s.height() * 0.3, fw = s.width() * 0.13;
        flame.moveTo(nozzle);
        flame.cubicTo(nozzle + QPointF(-fw * 1.5, -fh * 0.25), nozzle + QPointF(-fw * 0.4, -fh * 0.75), nozzle + QPointF(0, -fh));
        flame.cubicTo(nozzle + QPointF(fw * 0.5, -fh * 0.7), nozzle + QPointF(fw * 1.5, -fh * 0.25), nozzle);
        // The gradient starts blue at the nozzle and ends semi-transparent orange at the tip.
        QLinearGradient fire(nozzle, nozzle + QPointF(0, -fh));
        fire.setColorAt(0, QColor(0x50, 0x80, 0xff));
        fire.setColorAt(0.15, QColor(0xff, 0xf4, 0xb0));
        fire.setColorAt(0.5, QColor(0xff, 0xb0, 0x30));
        fire.setColorAt(1, QColor(0xff, 0x50, 0x10, 200));
        p.setBrush(fire);
        p.setPen(Qt::NoPen);
        p.drawPath(flame);
        p.setBrush(QColor(255, 255, 255, 140));
        p.drawEllipse(nozzle + QPointF(0, -fh * 0.3), fw * 0.3, fh * 0.18);
        signText(p, QRectF(0, 2, s.width(), s.height() * 0.14), QStringLiteral("FLAME!"), s.height() * 0.09, gold, woodDark);
    } else if (strike == Strike::fizzle) {
        // only sparks and a puff of grey smoke
        p.setPen(QPen(QColor(0xff, 0xd0, 0x50), 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 9; ++i) {
            // Nine sparks aim around straight up (-π/2), spread by (noise-0.5)*2.2 rad. Each
            // starts 4 px from the nozzle, with its length taken from 4% of the height plus a
            // noise share.
            const double a = -M_PI / 2 + (noise(i * 7) - 0.5) * 2.2, l = s.height() * (0.04 + noise(i * 7 + 1) * 0.06);
            const QPointF from = nozzle + QPointF(std::cos(a), std::sin(a)) * 4;
            p.drawLine(from, from + QPointF(std::cos(a), std::sin(a)) * l);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xb8, 0xb8, 0xb8, 150));
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(nozzle + QPointF(10 + i * 9, -s.height() * (0.1 + i * 0.035)), 7 + i * 2, 5 + i * 2);
        signText(p, QRectF(0, 2, s.width(), s.height() * 0.14), QStringLiteral("pffft..."), s.height() * 0.09, QColor(0xd8, 0xd8, 0xd8),
                 woodDark);
    }
    vignette(p, s, 0.35);
}

} // namespace

// Each registrar ties a name and a pixel size to a drawing function. The three time holes differ
// only in their two halo colours and their seed.
ArtRegistrar eventArt1("timehole1", {150, 150}, [](QPainter& p, QSizeF s) {
    timeHole(p, s, QColor(0xc0, 0x7a, 0xff), QColor(0x4a, 0x1a, 0x8a), 11);
});
ArtRegistrar eventArt2("timehole2", {150, 150}, [](QPainter& p, QSizeF s) {
    timeHole(p, s, QColor(0x6a, 0xf0, 0xe0), QColor(0x10, 0x5a, 0x7a), 23);
});
ArtRegistrar eventArt3("timehole3", {150, 150}, [](QPainter& p, QSizeF s) {
    timeHole(p, s, QColor(0xff, 0xc0, 0x50), QColor(0x9a, 0x2a, 0x10), 37);
});
ArtRegistrar eventArt4("gamble_joint", {150, 110}, gambleJoint);
ArtRegistrar eventArt5("surprise_joint", {300, 130}, surpriseJoint);
ArtRegistrar eventArt6("sheep", {240, 170}, sheep);
// The top and bottom intro bands share introBand and differ only in text and orientation.
ArtRegistrar eventArt7("intro_top", {300, 70}, [](QPainter& p, QSizeF s) { introBand(p, s, QStringLiteral("GET READY!"), true); });
ArtRegistrar eventArt8("intro_middle", {300, 74}, introMiddle);
ArtRegistrar eventArt9("intro_bottom", {300, 70}, [](QPainter& p, QSizeF s) { introBand(p, s, QStringLiteral("20 SECONDS!"), false); });
// Header and table pictures share the 593 px width.
ArtRegistrar eventArt10("contest_header", {593, 56}, contestHeader);
ArtRegistrar eventArt11("contest_table", {593, 345}, contestTable);
ArtRegistrar eventArt12("contest_start", {593, 345}, contestStart);
ArtRegistrar eventArt13("contest_dope", {100, 86}, contestDope);
ArtRegistrar eventArt14("contest_joint", {339, 51}, contestJoint);
// The three lighter pictures share one size and one function and differ only in the Strike value.
ArtRegistrar eventArt15("lighter_rest", {160, 220}, [](QPainter& p, QSizeF s) { lighterPicture(p, s, Strike::rest); });
ArtRegistrar eventArt16("lighter_flame", {160, 220}, [](QPainter& p, QSizeF s) { lighterPicture(p, s, Strike::flame); });
ArtRegistrar eventArt17("lighter_noflame", {160, 220}, [](QPainter& p, QSizeF s) { lighterPicture(p, s, Strike::fizzle); });
