// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/artgen.h"
#include "ui/kit/palette.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace art {

// Shared painting primitives the picture files build on, plus a seeded noise function. noise
// hashes an int with multiplies and xor-shifts in 32-bit unsigned arithmetic, which wraps on
// overflow. It returns the low 24 bits divided by 2^24, so the value lies in [0, 1) and a given
// seed always gives the same value; drawing that uses it comes out the same on every run. Every
// routine here that changes clip or transform wraps that in save and restore. signBoard builds on
// planks and signText, and pottedPlant on cannabisLeaf.
double noise(int seed)
{
    uint32_t x = uint32_t(seed) * 2654435761u + 0x9e3779b9u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    x *= 3266489917u;
    x ^= x >> 16;
    return (x & 0xffffff) / double(0x1000000);
}

void planks(QPainter& p, const QRectF& r, double plank, bool vertical, QColor base)
{
    // The clip cuts the last board, which can overhang r.
    p.save();
    p.setClipRect(r);
    const double extent = vertical ? r.width() : r.height();
    int i = 0;
    // Boards are laid from the left or top edge, each plank wide, until the offset passes the
    // extent; for an extent of 441 and plank 30 that makes 15 boards, the last cut to 21.
    for (double off = 0; off < extent; off += plank, ++i) {
        QRectF board = vertical ? QRectF(r.left() + off, r.top(), plank, r.height())
                                : QRectF(r.left(), r.top() + off, r.width(), plank);
        QColor c = base;
        // Each board's shade comes from noise(i·7), giving a lighter() factor from 90 to 114;
        // values below 100 darken.
        c = c.lighter(90 + int(noise(i * 7) * 25));
        // The gradient runs across the board's short direction, so each board is lit on one edge
        // and shaded on the other.
        QLinearGradient g(board.topLeft(), vertical ? board.topRight() : board.bottomLeft());
        g.setColorAt(0, c.lighter(112));
        g.setColorAt(0.5, c);
        g.setColorAt(1, c.darker(125));
        p.fillRect(board, g);
        // grain
        p.setPen(QPen(c.darker(135), 1));
        // Four grain lines sit at 1/5 to 4/5 across the board, sampled every 8 px along it. Each
        // wobbles by a sine with an amplitude of 8% of the plank width and its own noise phase.
        for (int k = 0; k < 4; ++k) {
            QPainterPath grain;
            const double t = (k + 1) / 5.0;
            const double len = vertical ? board.height() : board.width();
            const double phase = noise(i * 31 + k) * 6.28;
            for (double s = 0; s <= len; s += 8) {
                const double wobble = std::sin(s / 37.0 + phase) * plank * 0.08;
                QPointF pt = vertical ? QPointF(board.left() + plank * t + wobble, board.top() + s)
                                      : QPointF(board.left() + s, board.top() + plank * t + wobble);
                if (s == 0)
                    grain.moveTo(pt);
                else
                    grain.lineTo(pt);
            }
            p.drawPath(grain);
        }
        // seam
        p.setPen(QPen(c.darker(200), 1.2));
        if (vertical)
            p.drawLine(board.topLeft(), board.bottomLeft());
        else
            p.drawLine(board.topLeft(), board.topRight());
    }
    p.restore();
}

namespace {
QPainterPath leaflet(double length, double width)
{
    // A lance-shaped leaflet pointing up from the origin, with a serrated edge.
    QPainterPath path;
    const int teeth = 11;
    QList<QPointF> right, left;
    // Takes 23 samples from base to tip at t = i/22. The half-width follows a sine bulge that
    // tapers toward the tip and is near zero at both ends, and pulling odd samples in to 82% cuts
    // 11 notches.
    for (int i = 0; i <= teeth * 2; ++i) {
        const double t = double(i) / (teeth * 2);
        double w = width * std::pow(std::sin(M_PI * std::pow(t, 0.85)), 0.9) * (1.0 - 0.25 * t);
        if (i % 2 == 1)
            w *= 0.82; // the notch between two teeth
        right << QPointF(w, -length * t);
        // Prepending makes the left list run from tip to base, so the path goes up the right edge
        // and back down the left.
        left.prepend(QPointF(-w, -length * t));
    }
    path.moveTo(0, 0);
    for (const QPointF& pt : right)
        path.lineTo(pt);
    for (const QPointF& pt : left)
        path.lineTo(pt);
    path.closeSubpath();
    return path;
}
} // namespace

void cannabisLeaf(QPainter& p, QPointF base, double length, double angle, QColor colour)
{
    p.save();
    p.translate(base);
    // The leaf is turned as a whole about its base; the stem then points down along +y and the
    // fingers point up.
    p.rotate(angle);
    struct Finger {
        double angle, scale;
    };
    // Seven fingers in mirrored pairs at ±95°, ±62° and ±30°, plus the middle one. The outer pairs
    // are shortened to 0.32 and 0.6 of the length.
    const Finger fingers[] = {{-95, 0.32}, {95, 0.32}, {-62, 0.6}, {62, 0.6}, {-30, 0.85}, {30, 0.85}, {0, 1.0}};
    const double stem = length * 0.22;
    // The line widths have minimums, so small leaves keep visible strokes.
    p.setPen(QPen(colour.darker(140), std::max(1.0, length * 0.025), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(0, stem));
    for (const Finger& f : fingers) {
        p.save();
        p.rotate(f.angle);
        const double l = length * f.scale;
        QPainterPath shape = leaflet(l, l * 0.13);
        // The gradient spans the finger's width, ±0.13·l, so one side is lighter than the other.
        QLinearGradient g(QPointF(-l * 0.13, 0), QPointF(l * 0.13, 0));
        g.setColorAt(0, colour.lighter(120));
        g.setColorAt(0.5, colour);
        g.setColorAt(1, colour.darker(130));
        p.setBrush(g);
        p.setPen(QPen(colour.darker(170), std::max(0.6, l * 0.012)));
        p.drawPath(shape);
        p.setPen(QPen(colour.lighter(150), std::max(0.5, l * 0.01)));
        // The lighter midrib runs to 92% of the finger's length.
        p.drawLine(QPointF(0, 0), QPointF(0, -l * 0.92));
        p.restore();
    }
    p.restore();
}

void pottedPlant(QPainter& p, QPointF ground, double height)
{
    p.save();
    // The pot is 0.28 of the height tall and 0.36 wide; the stem and leaves take the rest above
    // it.
    const double potH = height * 0.28, potW = height * 0.36;
    // stem and leaves
    const QPointF top(ground.x(), ground.y() - height);
    p.setPen(QPen(leafDark, std::max(1.5, height * 0.025), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(ground.x(), ground.y() - potH), top);
    const int tiers = 4;
    // Four tiers of leaf pairs sit from 20% to 76.25% up the stem above the pot, each 0.07·height
    // smaller than the last. For height 96, tier 0 is 13.8 px above the pot with leaves 34.56
    // long.
    for (int i = 0; i < tiers; ++i) {
        const double t = double(i) / tiers;
        const QPointF node(ground.x(), ground.y() - potH - (height - potH) * (0.2 + 0.75 * t));
        const double size = height * (0.36 - 0.07 * i);
        cannabisLeaf(p, node, size, -58 + i * 3, leaf.darker(100 + i * 6));
        cannabisLeaf(p, node, size, 58 - i * 3, leaf.lighter(100 + i * 5));
    }
    cannabisLeaf(p, top + QPointF(0, height * 0.05), height * 0.22, 0, leafLight);
    // pot
    QPainterPath pot;
    pot.moveTo(ground.x() - potW / 2, ground.y() - potH);
    pot.lineTo(ground.x() + potW / 2, ground.y() - potH);
    pot.lineTo(ground.x() + potW * 0.36, ground.y());
    pot.lineTo(ground.x() - potW * 0.36, ground.y());
    pot.closeSubpath();
    QLinearGradient g(QPointF(ground.x() - potW / 2, 0), QPointF(ground.x() + potW / 2, 0));
    g.setColorAt(0, QColor(0xc8, 0x6a, 0x3c));
    g.setColorAt(0.6, QColor(0xa4, 0x4f, 0x2a));
    g.setColorAt(1, QColor(0x6e, 0x31, 0x18));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x4a, 0x20, 0x10), 1));
    p.drawPath(pot);
    // The rim strip is 8% wider than the pot's top and overlaps it slightly.
    p.fillRect(QRectF(ground.x() - potW * 0.54, ground.y() - potH - potH * 0.16, potW * 1.08, potH * 0.2),
               QColor(0xb8, 0x5c, 0x32));
    p.restore();
}

void signText(QPainter& p, const QRectF& r, const QString& text, double pixelSize, QColor fill, QColor outline,
              bool bold)
{
    p.save();
    QFont font(QStringLiteral("DejaVu Sans"));
    // The pixel size is truncated to an int.
    font.setPixelSize(int(pixelSize));
    font.setBold(bold);
    QPainterPath path;
    // The text is built as a path at the origin, then its bounding box centre is moved onto r's
    // centre. This centres any text whatever its ascent; the text is not scaled to fit r.
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    path.translate(r.center() - b.center());
    p.setBrush(QColor(0, 0, 0, 90));
    p.setPen(Qt::NoPen);
    // The shadow is offset down and right by 6% and 8% of the size, in translucent black.
    p.drawPath(path.translated(pixelSize * 0.06, pixelSize * 0.08));
    // The outline is stroked first and the fill drawn over it, so only the outer half of the
    // stroke shows.
    p.setPen(QPen(outline, std::max(1.0, pixelSize * 0.09), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void signBoard(QPainter& p, const QRectF& r, const QString& text, double pixelSize)
{
    p.save();
    p.setPen(QPen(woodDark, 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath board;
    // The corner radius is 18% of the height. Clipping the planks to the rounded path gives the
    // board its shape, and half-height planks make two boards.
    board.addRoundedRect(r, r.height() * 0.18, r.height() * 0.18);
    p.setClipPath(board);
    planks(p, r, r.height() / 2.0, false, woodLight);
    // Clipping is turned off before the outline is drawn, so the stroke is not cut in half at the
    // edge.
    p.setClipping(false);
    p.drawPath(board);
    p.setPen(QPen(gold, 1.5));
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), r.height() * 0.14, r.height() * 0.14);
    signText(p, r, text, pixelSize, cream, woodDark);
    p.restore();
}

void vignette(QPainter& p, QSizeF s, double strength)
{
    // The radius is half the diagonal, so the gradient reaches the corners. It stays clear out to
    // 55% and then darkens to black at alpha 255·strength, 127 for 0.5.
    QRadialGradient g(QPointF(s.width() / 2, s.height() / 2), std::hypot(s.width(), s.height()) / 2);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, int(255 * strength)));
    p.fillRect(QRectF(QPointF(0, 0), s), g);
}

void canalHouses(QPainter& p, const QRectF& r, bool lit)
{
    p.save();
    const QColor facades[] = {QColor(0x8a, 0x3a, 0x2a), QColor(0x5d, 0x3a, 0x2a), QColor(0x2f, 0x3d, 0x4a),
                              QColor(0x6f, 0x52, 0x34), QColor(0x9a, 0x4a, 0x2f), QColor(0x44, 0x2c, 0x22)};
    // Houses are placed left to right until x passes r.right(). Widths are 11–16% of r's width and
    // heights 65–100% of its height, all standing on r's bottom. The last house can run past r,
    // and nothing here clips it.
    double x = r.left();
    int i = 0;
    while (x < r.right()) {
        const double w = r.width() * (0.11 + noise(i * 13) * 0.05);
        const double h = r.height() * (0.65 + noise(i * 17) * 0.35);
        const QRectF house(x, r.bottom() - h, w, h);
        // Facade colours cycle through the six entries; unlit houses are darkened further.
        QColor c = facades[i % 6];
        if (!lit)
            c = c.darker(160);
        p.fillRect(house, c);
        // gable
        QPainterPath gable;
        // The stepped gable rises gh = 0.45·w above the roof line. It is filled in the facade
        // colour, then outlined in a light pen, more opaque when lit.
        const double gh = w * 0.45;
        gable.moveTo(house.left(), house.top());
        gable.lineTo(house.left() + w * 0.2, house.top());
        gable.lineTo(house.left() + w * 0.2, house.top() - gh * 0.5);
        gable.lineTo(house.left() + w * 0.5, house.top() - gh);
        gable.lineTo(house.right() - w * 0.2, house.top() - gh * 0.5);
        gable.lineTo(house.right() - w * 0.2, house.top());
        gable.lineTo(house.right(), house.top());
        gable.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(gable);
        p.setPen(QPen(QColor(0xf6, 0xea, 0xd2, lit ? 200 : 120), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(gable);
        // windows
        const int cols = 2, rows = int(h / (w * 0.55));
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col) {
                const QRectF win(house.left() + w * (0.18 + col * 0.4), house.top() + 6 + row * w * 0.55,
                                 w * 0.24, w * 0.34);
                // Each window is lit with a noise-drawn chance of 75% in a lit scene and 45%
                // otherwise.
                const bool on = noise(i * 101 + row * 7 + col) < (lit ? 0.75 : 0.45);
                p.fillRect(win, on ? QColor(0xff, 0xd9, 0x7a) : QColor(0x22, 0x2a, 0x3a));
                p.setPen(QPen(palette::kPaper, 1));
                p.drawRect(win);
            }
        x += w;
        ++i;
    }
    p.restore();
}

void cobbles(QPainter& p, const QRectF& r)
{
    p.save();
    p.setClipRect(r);
    p.fillRect(r, QColor(0x55, 0x4c, 0x45));
    // The stones are 12 px wide in rows 8.4 px tall. Odd rows start half a stone further left for
    // a staggered bond, and the clip trims the overhang.
    const double sz = 12;
    int row = 0;
    for (double y = r.top(); y < r.bottom(); y += sz * 0.7, ++row) {
        for (double x = r.left() - (row % 2) * sz / 2; x < r.right(); x += sz) {
            // The noise is seeded from the stone's absolute position, so the same area gives the
            // same shading wherever it is drawn.
            const double n = noise(int(x * 3 + y * 17));
            p.setBrush(QColor(0x7d, 0x72, 0x68).darker(90 + int(n * 40)));
            p.setPen(QPen(QColor(0x3a, 0x33, 0x2e), 1));
            p.drawRoundedRect(QRectF(x + 1, y + 1, sz - 2, sz * 0.7 - 2), 3, 3);
        }
    }
    p.restore();
}

} // namespace art
