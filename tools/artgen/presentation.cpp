// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's title logo and clip, the pause picture and the bonus
// picture: a canal at dusk, seen across the water, mirrored in it.
#include "tools/artgen/artgen.h"
#include "ui/kit/jpeg.h"
#include <QImage>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtEndian>
#include <cmath>

using namespace art;

namespace {

QColor mix(const QColor& a, const QColor& b, double t)
{
    // t is clamped, so values outside 0..1 give a or b. For example, mixing black and white at
    // 0.25 gives a grey of 0.25 in each channel, and t 1.5 gives plain white.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// The colour is taken by value, so the caller's colour is left unchanged.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// A soft round glow, added to what lies beneath.
void glow(QPainter& p, QPointF at, double radius, QColor colour, int alpha)
{
    p.save();
    // Screen mode only ever brightens what lies beneath. save/restore keep the mode from carrying
    // over to later drawing. The stops run from full alpha at the centre, to a third of it at 35%
    // of the radius, to zero at the edge: alpha 150 gives 50 at that middle stop.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    QRadialGradient g(at, radius);
    g.setColorAt(0, withAlpha(colour, alpha));
    g.setColorAt(0.35, withAlpha(colour, alpha / 3));
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, radius, radius);
    p.restore();
}

// A blurred copy: shrunk smoothly and blown up again.
QImage blurred(const QImage& image, int factor)
{
    // QSize divided by a number rounds each side. A 1024×768 layer at factor 5 shrinks to 205×154
    // before being scaled back, and the larger the factor the softer the result.
    const QImage small = image.scaled(image.size() / factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return small.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// --- the canal at dusk

struct Dusk {
    // The clip steps t from 0 to 1 inclusive. The boat is drawn only strictly between those ends.
    double t = 0;            // 0..1: the evening goes on, the boat crosses
    bool wallpaper = false;  // the bonus picture: leaves in the foreground, the name in a corner
};

// One house of the far bank.
struct House {
    double x, w, h;          // h: from the quay up to the top of the facade
    int gable;               // 0 steps, 1 bell, 2 neck, 3 plain point, 4 flat cornice
    QColor colour;
    // Set to the house's index in the row. It keys the noise for its windows and door lamp, so
    // each house gets its own lit pattern.
    int seed;
};

std::vector<House> farBank(double width, double unit)
{
    const QColor facades[] = {QColor(0x6a, 0x2c, 0x22), QColor(0x4e, 0x30, 0x24), QColor(0x2c, 0x38, 0x34),
                              QColor(0x7a, 0x3a, 0x26), QColor(0x2a, 0x30, 0x46), QColor(0x63, 0x46, 0x2a),
                              QColor(0x58, 0x22, 0x20), QColor(0x3c, 0x3a, 0x40)};
    std::vector<House> houses;
    // The row starts 10 units left of the picture and keeps adding houses until x reaches the
    // width. The first house therefore starts off-picture, and the last can run past the right
    // edge.
    double x = -unit * 10;
    for (int i = 0; x < width; ++i) {
        const double w = unit * (62 + noise(i * 13 + 1) * 44);
        const double h = unit * (160 + noise(i * 17 + 2) * 110);
        // (i*5+3) % 8 steps the colours by five: 3, 0, 5, 2, 7, 4, 1, 6, then the same again.
        // Neighbours never share a colour, and all eight appear before any repeats. int(noise*5)
        // picks the gable; any value beyond 3 falls to the flat cornice.
        houses.push_back({x, w, h, int(noise(i * 23 + 3) * 5), facades[(i * 5 + 3) % 8], i});
        x += w;
    }
    return houses;
}

QPainterPath houseOutline(const House& h, double quay)
{
    // The outline starts at the bottom left and climbs to the top of the facade. Each gable case
    // starts at (l, top) and must end at (r, top), so the closing lines down to the quay stay
    // straight.
    const double top = quay - h.h, l = h.x, r = h.x + h.w, c = h.x + h.w / 2;
    QPainterPath path;
    path.moveTo(l, quay);
    path.lineTo(l, top);
    switch (h.gable) {
    case 0: { // steps
        // Four steps, each rising 0.16 w and running 0.1 w, climb 0.64 w above the facade to x
        // l+0.4w. The flat top runs to r-0.4w, and four steps drop back down to end exactly at (r,
        // top).
        const int steps = 4;
        const double rise = h.w * 0.16, run = h.w * 0.1;
        double x = l, y = top;
        for (int s = 0; s < steps; ++s) {
            path.lineTo(x, y - rise);
            x += run;
            y -= rise;
            path.lineTo(x, y);
        }
        path.lineTo(r - (x - l), y);
        x = r - (x - l);
        for (int s = 0; s < steps; ++s) {
            path.lineTo(x, y + rise);
            x += run;
            y += rise;
            path.lineTo(x, y);
        }
        break;
    }
    case 1: { // bell
        // The bell rises 0.62 w. Its quadratic peak has its control point at 1.12 of that height,
        // and the right side mirrors the left.
        const double gh = h.w * 0.62;
        path.cubicTo(l + h.w * 0.05, top - gh * 0.35, l + h.w * 0.28, top - gh * 0.45, l + h.w * 0.26, top - gh * 0.8);
        path.quadTo(c, top - gh * 1.12, r - h.w * 0.26, top - gh * 0.8);
        path.cubicTo(r - h.w * 0.28, top - gh * 0.45, r - h.w * 0.05, top - gh * 0.35, r, top);
        break;
    }
    case 2: { // neck
        // The neck gable rises 0.7 w: curved shoulders, straight sides to 0.85 of the height, and
        // a rounded top.
        const double gh = h.w * 0.7;
        path.quadTo(l + h.w * 0.2, top - gh * 0.12, l + h.w * 0.24, top - gh * 0.5);
        path.lineTo(l + h.w * 0.3, top - gh * 0.85);
        path.quadTo(c, top - gh * 1.08, r - h.w * 0.3, top - gh * 0.85);
        path.lineTo(r - h.w * 0.24, top - gh * 0.5);
        path.quadTo(r - h.w * 0.2, top - gh * 0.12, r, top);
        break;
    }
    case 3: // a plain point
        path.lineTo(c, top - h.w * 0.55);
        path.lineTo(r, top);
        break;
    default: // flat, with a cornice
        // The cornice juts 3% of the width past each side and rises 7% of the width.
        path.lineTo(l - h.w * 0.03, top);
        path.lineTo(l - h.w * 0.03, top - h.w * 0.07);
        path.lineTo(r + h.w * 0.03, top - h.w * 0.07);
        path.lineTo(r + h.w * 0.03, top);
        path.lineTo(r, top);
        break;
    }
    path.lineTo(r, quay);
    path.closeSubpath();
    return path;
}

void sky(QPainter& p, QSizeF s, double horizon, const Dusk& d, double unit)
{
    // At t 1, each stop has moved only 35% of the way towards the night colours. The last stop
    // never changes.
    const double late = d.t * 0.35;
    // The warm end of the sky lies just above the roofs, where it shows.
    QLinearGradient g(0, 0, 0, horizon - unit * 150);
    g.setColorAt(0.0, mix(QColor(0x10, 0x15, 0x36), QColor(0x08, 0x0b, 0x22), late));
    g.setColorAt(0.32, mix(QColor(0x2a, 0x2a, 0x5c), QColor(0x1c, 0x1d, 0x48), late));
    g.setColorAt(0.58, mix(QColor(0x7c, 0x3e, 0x70), QColor(0x5a, 0x30, 0x62), late));
    g.setColorAt(0.78, mix(QColor(0xd9, 0x62, 0x5a), QColor(0xb8, 0x50, 0x52), late));
    g.setColorAt(0.92, mix(QColor(0xf4, 0xa0, 0x4c), QColor(0xe4, 0x86, 0x44), late));
    g.setColorAt(1.0, QColor(0xff, 0xd6, 0x8c));
    // One row past the horizon is filled as well, so no unpainted row is left at the seam.
    p.fillRect(QRectF(0, 0, s.width(), horizon + 1), g);
    const double horizonShown = horizon - unit * 150;

    // stars, more of them as it darkens
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 240; ++i) {
        // Raising a value below one to the power 1.6 makes it smaller, which crowds the stars
        // towards the top of the sky.
        const double y = std::pow(noise(i * 7 + 11), 1.6) * horizonShown * 0.7;
        const double x = noise(i * 7 + 12) * s.width();
        const double bright = noise(i * 7 + 13);
        // fade is 1 at the top and 0 at 0.7 of horizonShown, where the stars give out.
        const double fade = 1.0 - y / (horizonShown * 0.7);
        // The last factor grows with t and is smaller for brighter stars. For a star at the top
        // with brightness 0.5: at t 0 its alpha is 255 × 0.625 × 0.45 = 71; at t 1 the factor
        // clamps to 1 and the alpha is 159.
        const int alpha = int(255 * fade * (0.25 + 0.75 * bright) * std::clamp(0.55 + d.t * 0.6 - bright * 0.2, 0.0, 1.0));
        // Stars whose alpha falls below 12 are skipped, so the number of visible stars grows as t
        // rises.
        if (alpha < 12)
            continue;
        p.setBrush(QColor(0xff, 0xf4, 0xe0, alpha));
        const double r = unit * (0.5 + bright * bright * 1.3);
        p.drawEllipse(QPointF(x, y), r, r);
        // Only the brightest stars also get a bluish halo, six times their radius.
        if (bright > 0.93)
            glow(p, QPointF(x, y), r * 6, QColor(0xc8, 0xd8, 0xff), 90);
    }

    // the sun going down behind the houses
    const QPointF sun(s.width() * 0.7, horizonShown - unit * (40 - d.t * 60));
    // The sun stands 40 units above horizonShown at t 0 and 20 below it at t 1. The houses are
    // painted later over the lower part, so it appears to sink behind them. A wide orange glow and
    // a smaller yellow one go under the disc.
    glow(p, sun, s.width() * 0.42, QColor(0xff, 0x9a, 0x4a), 150);
    glow(p, sun, s.width() * 0.12, QColor(0xff, 0xd0, 0x80), 200);
    p.setBrush(QColor(0xff, 0xf0, 0xc8));
    p.drawEllipse(sun, unit * 34, unit * 34);

    // long thin clouds, lit from below
    for (int i = 0; i < 9; ++i) {
        const double cy = horizonShown * (0.3 + noise(i * 31 + 5) * 0.55);
        // Clouds drift right as t grows, each at its own speed from noise(i).
        const double cx = noise(i * 31 + 6) * s.width() + d.t * unit * 30 * (0.5 + noise(i));
        const double cw = unit * (180 + noise(i * 31 + 7) * 260), ch = unit * (7 + noise(i * 31 + 8) * 9);
        // low is the cloud's height as a share of horizonShown: near 0 high up, larger near the
        // roofs. It warms both ends of the cloud's gradient as the cloud gets lower.
        const double low = cy / horizonShown;
        QLinearGradient cg(0, cy - ch, 0, cy + ch);
        cg.setColorAt(0, withAlpha(mix(QColor(0x3a, 0x2c, 0x5c), QColor(0x8a, 0x3e, 0x66), low), 170));
        cg.setColorAt(1, withAlpha(mix(QColor(0xc0, 0x58, 0x78), QColor(0xff, 0xb0, 0x6a), low), 200));
        p.setBrush(cg);
        for (int k = 0; k < 5; ++k) {
            // Five overlapping ellipses, centred at -2..2 steps of 0.18 of the cloud's width, make
            // each long cloud, with small noisy offsets.
            const double kx = cx + (k - 2) * cw * 0.18 + noise(i * 7 + k) * cw * 0.1;
            const double ky = cy + (noise(i * 5 + k * 3) - 0.5) * ch * 0.8;
            p.drawEllipse(QPointF(kx, ky), cw * (0.18 + noise(i + k * 11) * 0.1), ch * (0.6 + noise(i * 3 + k) * 0.5));
        }
    }
}

// A church tower far behind the houses, its spire against the sky.
void tower(QPainter& p, double x, double quay, double unit)
{
    const QColor haze(0x3c, 0x2a, 0x4e);
    QPainterPath t;
    const double w = unit * 44, base = quay - unit * 150, top = quay - unit * 430;
    // The tower's body reaches 10 units below `base`, and two narrower stages sit on top of it.
    // The houses painted later cover its foot.
    t.addRect(QRectF(x - w / 2, base - unit * 150, w, unit * 150 + unit * 10));
    t.addRect(QRectF(x - w * 0.38, base - unit * 215, w * 0.76, unit * 66));
    t.addRect(QRectF(x - w * 0.27, base - unit * 262, w * 0.54, unit * 48));
    QPainterPath spire;
    spire.moveTo(x - w * 0.27, base - unit * 262);
    spire.lineTo(x, top);
    spire.lineTo(x + w * 0.27, base - unit * 262);
    spire.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(haze);
    // The rectangles and the spire are merged into one shape and filled once.
    p.drawPath(t.united(spire));
    // the clock, still lit
    p.setBrush(QColor(0xf6, 0xd8, 0x9a));
    p.drawEllipse(QPointF(x, base - unit * 120), unit * 9, unit * 9);
    p.setPen(QPen(haze, unit * 1.6));
    // Two hands: one pointing straight up 6 units, one down and to the right.
    p.drawLine(QPointF(x, base - unit * 120), QPointF(x, base - unit * 126));
    p.drawLine(QPointF(x, base - unit * 120), QPointF(x + unit * 4, base - unit * 118));
    p.setPen(QPen(QColor(0xe0, 0xc0, 0x60), unit * 1.4));
    // A gold cross stands on the spire's point: an 18-unit upright and a 10-unit bar.
    p.drawLine(QPointF(x, top), QPointF(x, top - unit * 18));
    p.drawLine(QPointF(x - unit * 5, top - unit * 12), QPointF(x + unit * 5, top - unit * 12));
}

void houses(QPainter& p, QSizeF s, double quay, const Dusk& d, double unit, double sunX)
{
    const std::vector<House> row = farBank(s.width(), unit);
    // The shop is the first house whose left edge lies past 42% of the width and that is wider
    // than 80 units. If none qualifies, shop stays -1 and every house gets an ordinary door.
    int shop = -1;
    for (size_t i = 0; i < row.size(); ++i)
        if (shop < 0 && row[i].x > s.width() * 0.42 && row[i].w > unit * 80)
            shop = int(i);
    for (size_t i = 0; i < row.size(); ++i) {
        const House& h = row[i];
        const QPainterPath outline = houseOutline(h, quay);
        // backlit by the sunset: darker facades, a warm rim on the side towards the sun
        QLinearGradient g(0, quay - h.h - h.w * 0.6, 0, quay);
        g.setColorAt(0, h.colour.darker(115));
        g.setColorAt(1, h.colour.darker(175));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(outline);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(QColor(0xff, 0x9c, 0x6a), 140), unit * 1.6));
        p.save();
        // The rim is clipped to the half facing the sun. A house centred left of sunX gets its
        // right half, from the centre one width across; any other gets its left half, widened 2
        // pixels so the left edge is inside the clip.
        p.setClipRect(h.x + h.w / 2 < sunX ? QRectF(h.x + h.w / 2, 0, h.w, quay) : QRectF(h.x - 2, 0, h.w / 2 + 2, quay));
        p.drawPath(outline);
        p.restore();

        // white cornice and the hoisting beam under the top
        const double top = quay - h.h;
        p.setPen(QPen(withAlpha(cream, 150), unit * 1.8));
        p.drawLine(QPointF(h.x + h.w * 0.04, top + unit * 3), QPointF(h.x + h.w * 0.96, top + unit * 3));
        p.setPen(QPen(QColor(0x1a, 0x14, 0x12), unit * 3));
        // The beam sits above the facade top, inside the gable.
        p.drawLine(QPointF(h.x + h.w / 2, top - h.w * 0.18), QPointF(h.x + h.w / 2, top - h.w * 0.3));

        // windows, floor by floor; more of them light up as the evening goes on
        const int cols = h.w > unit * 88 ? 3 : 2;
        const double floorH = unit * 46, winW = h.w * (cols == 3 ? 0.17 : 0.22), winH = unit * 27;
        // The floors leave 70 units for the ground floor and the gable. Height 200 units gives
        // (200-70)/46 = 2.8, so 2 floors. A house under 70 units high gets no windows.
        const int floors = int((h.h - unit * 70) / floorH);
        for (int f = 0; f < floors; ++f)
            for (int c = 0; c < cols; ++c) {
                const double cx = h.x + h.w * (c + 0.5) / cols;
                const QRectF win(cx - winW / 2, top + unit * 22 + f * floorH, winW, winH);
                const int id = h.seed * 97 + f * 11 + c;
                const double when = noise(id);
                // Each window's noise value is fixed, while the threshold rises with t. A window
                // that is lit at one t therefore stays lit at every later t in the clip.
                const bool lit = when < 0.38 + 0.4 * d.t;
                if (lit) {
                    QLinearGradient wg(win.topLeft(), win.bottomLeft());
                    const bool cool = noise(id + 5) < 0.18;
                    wg.setColorAt(0, cool ? QColor(0xc8, 0xe0, 0xff) : QColor(0xff, 0xe2, 0x94));
                    wg.setColorAt(1, cool ? QColor(0x80, 0xa0, 0xd8) : QColor(0xf2, 0xa0, 0x44));
                    p.fillRect(win, wg);
                    glow(p, win.center(), winW * 1.3, QColor(0xff, 0xb0, 0x50), 60);
                    // Both checks use the same noise value: below 0.12 a plant, from 0.12 to 0.3
                    // curtains, otherwise an empty lit window.
                    if (noise(id + 9) < 0.12) // a plant on the sill
                        cannabisLeaf(p, QPointF(win.center().x(), win.bottom()), winH * 0.75, 0, QColor(0x1e, 0x3a, 0x18));
                    else if (noise(id + 9) < 0.3) // half-drawn curtains
                        p.fillRect(QRectF(win.left(), win.top(), win.width() * 0.3, win.height()), QColor(0x8a, 0x2a, 0x2a, 170));
                } else {
                    p.fillRect(win, QColor(0x16, 0x1a, 0x2c));
                    // the sky's reflection in the dark glass
                    p.fillRect(QRectF(win.left(), win.top(), win.width(), win.height() * 0.4), QColor(0xc8, 0x7a, 0x80, 50));
                }
                // The frame and the middle bar go over lit and dark windows alike.
                p.setPen(QPen(withAlpha(cream, 120), unit * 1.1));
                p.setBrush(Qt::NoBrush);
                p.drawRect(win);
                p.drawLine(QPointF(win.center().x(), win.top()), QPointF(win.center().x(), win.bottom()));
            }

        // the ground floor: a door, or the shop
        const double groundTop = quay - unit * 56;
        if (int(i) == shop) {
            // The shop front takes 84% of the house's width and the 54 units under groundTop.
            const QRectF front(h.x + h.w * 0.08, groundTop, h.w * 0.84, unit * 54);
            QLinearGradient fg(front.topLeft(), front.bottomLeft());
            fg.setColorAt(0, QColor(0xff, 0xd8, 0x8a));
            fg.setColorAt(1, QColor(0xe8, 0x88, 0x38));
            p.fillRect(front, fg);
            glow(p, front.center(), h.w * 0.9, QColor(0xff, 0xa8, 0x48), 110);
            pottedPlant(p, QPointF(front.left() + front.width() * 0.25, front.bottom()), front.height() * 0.8);
            pottedPlant(p, QPointF(front.left() + front.width() * 0.7, front.bottom()), front.height() * 0.65);
            // striped awning
            for (int k = 0; k < 8; ++k) {
                const double sw = front.width() / 8;
                // Eight stripes split the front's width; odd ones are cream and even ones green.
                p.fillRect(QRectF(front.left() + k * sw, front.top() - unit * 10, sw, unit * 10), k % 2 ? cream : leaf);
            }
            // the green neon sign
            const QRectF sign(front.left() - unit * 4, front.top() - unit * 30, front.width() + unit * 8, unit * 18);
            p.fillRect(sign, QColor(0x14, 0x1c, 0x12));
            glow(p, sign.center(), sign.width() * 0.7, QColor(0x6c, 0xff, 0x5a), 90);
            signText(p, sign, QStringLiteral("HerbHustle"), unit * 13, QColor(0xc8, 0xff, 0xae), QColor(0x1a, 0x6a, 0x10));
        } else {
            const QRectF door(h.x + h.w * 0.38, quay - unit * 44, h.w * 0.24, unit * 44);
            p.fillRect(door, h.colour.darker(260));
            // About half the doors get a lit fanlight, keyed by the house's seed.
            if (noise(h.seed * 3 + 1) < 0.5)
                p.fillRect(QRectF(door.left(), door.top(), door.width(), unit * 9), QColor(0xff, 0xcf, 0x70, 200));
        }
    }
}

// Elms along the quay, dark against the houses, their undersides warm from the lamps.
void trees(QPainter& p, QSizeF s, double quay, double unit)
{
    const double spots[] = {0.36, 0.64, 0.9};
    for (int i = 0; i < 3; ++i) {
        const double x = s.width() * spots[i];
        const double crown = quay - unit * 165;
        p.setPen(QPen(QColor(0x16, 0x12, 0x14), unit * 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, quay), QPointF(x + unit * 2, crown));
        p.setPen(QPen(QColor(0x16, 0x12, 0x14), unit * 2.5, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 5; ++k) {
            // The angles run from -2.6 to -0.4 radians in steps of 0.55, all with a negative sine.
            // Every branch therefore points up from the trunk, fanning from left to right.
            const double a = -2.6 + k * 0.55;
            p.drawLine(QPointF(x + unit * 2, crown + unit * 40), QPointF(x + std::cos(a) * unit * 60, crown + unit * 40 + std::sin(a) * unit * 45));
        }
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 260; ++k) {
            // The angle covers the whole circle. Taking the square root of the radius fraction
            // spreads the blobs over the crown's area instead of bunching them at its centre.
            const double a = noise(i * 5003 + k * 2 + 1) * 6.283, r = std::sqrt(noise(i * 7919 + k * 3 + 2));
            const QPointF c(x + std::cos(a) * r * unit * 78, crown + std::sin(a) * r * unit * 46);
            // lit is 0 on the upper half of the crown and rises to 0.6 at its lower edge, where
            // the lamps warm the leaves.
            const double lit = std::clamp((c.y() - crown) / (unit * 46), 0.0, 1.0) * 0.6;
            QColor leafColour = mix(QColor(0x0e, 0x16, 0x12), QColor(0x24, 0x32, 0x22), noise(i * 61 + k));
            leafColour = mix(leafColour, QColor(0x6a, 0x52, 0x22), lit * noise(i * 67 + k));
            p.setBrush(withAlpha(leafColour, 230));
            p.drawEllipse(c, unit * (4 + noise(k * 3 + i) * 6), unit * (3 + noise(k * 5 + i) * 4));
        }
    }
}

// The quay: its stone edge, the railing, bicycles and the lamps.
void quayside(QPainter& p, QSizeF s, double quay, double water, double unit)
{
    QLinearGradient wall(0, quay, 0, water);
    wall.setColorAt(0, QColor(0x3a, 0x30, 0x36));
    wall.setColorAt(1, QColor(0x1a, 0x16, 0x1e));
    p.fillRect(QRectF(0, quay, s.width(), water - quay), wall);
    p.fillRect(QRectF(0, quay, s.width(), unit * 3), QColor(0x8a, 0x6a, 0x60));
    // railing
    p.setPen(QPen(QColor(0x12, 0x10, 0x12), unit * 2));
    p.drawLine(QPointF(0, quay - unit * 14), QPointF(s.width(), quay - unit * 14));
    // Railing posts stand every 24 units, starting 6 units in.
    for (double x = unit * 6; x < s.width(); x += unit * 24)
        p.drawLine(QPointF(x, quay - unit * 14), QPointF(x, quay));
    // bicycles leaning on it
    p.setPen(QPen(QColor(0x10, 0x0e, 0x10), unit * 2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        // Each bicycle's rear wheel is at bx and its front wheel 2.7 wheel radii ahead, resting on
        // the quay.
        const double bx = s.width() * (0.05 + noise(i * 41 + 3) * 0.9), by = quay - unit * 9, r = unit * 9;
        p.drawEllipse(QPointF(bx, by), r, r);
        p.drawEllipse(QPointF(bx + r * 2.7, by), r, r);
        QPainterPath frame;
        frame.moveTo(bx, by);
        frame.lineTo(bx + r * 1.1, by - r * 1.4);
        frame.lineTo(bx + r * 2.2, by - r * 1.4);
        frame.lineTo(bx + r * 2.7, by);
        frame.moveTo(bx + r * 1.1, by - r * 1.4);
        frame.lineTo(bx + r * 1.4, by);
        frame.lineTo(bx + r * 2.2, by - r * 1.4);
        p.drawPath(frame);
    }
    // lamps
    for (double f : {0.18, 0.6, 0.79}) {
        const double x = s.width() * f, top = quay - unit * 96;
        p.setPen(QPen(QColor(0x14, 0x12, 0x14), unit * 3.4));
        p.drawLine(QPointF(x, quay), QPointF(x, top));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xe8, 0xb0));
        p.drawRoundedRect(QRectF(x - unit * 6, top - unit * 14, unit * 12, unit * 15), unit * 3, unit * 3);
        p.setBrush(QColor(0x14, 0x12, 0x14));
        QPainterPath cap;
        cap.moveTo(x - unit * 9, top - unit * 14);
        cap.lineTo(x, top - unit * 22);
        cap.lineTo(x + unit * 9, top - unit * 14);
        cap.closeSubpath();
        p.drawPath(cap);
        // Each lamp gets a wide glow, 70 units across, that lights the houses and trees behind it.
        glow(p, QPointF(x, top - unit * 7), unit * 70, QColor(0xff, 0xc0, 0x60), 170);
    }
}

// A houseboat moored at the quay, lived in, with plants on the roof.
void houseboat(QPainter& p, double left, double water, double unit)
{
    const double w = unit * 300, hullH = unit * 20;
    QPainterPath hull;
    // The hull's top edge is 20 units above the water line. The bow on the right curves out 10
    // units past the deck before coming back to the water.
    hull.moveTo(left, water - hullH);
    hull.lineTo(left + w, water - hullH);
    hull.quadTo(left + w + unit * 10, water - hullH * 0.4, left + w - unit * 6, water);
    hull.lineTo(left + unit * 8, water);
    hull.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1c, 0x24, 0x2e));
    p.drawPath(hull);
    p.fillRect(QRectF(left, water - hullH, w, unit * 3), QColor(0x9a, 0x3a, 0x2a));
    const QRectF cabin(left + unit * 20, water - hullH - unit * 46, w - unit * 50, unit * 46);
    p.fillRect(cabin, QColor(0x2e, 0x4a, 0x36));
    p.fillRect(QRectF(cabin.left() - unit * 6, cabin.top() - unit * 6, cabin.width() + unit * 12, unit * 7), QColor(0x1a, 0x14, 0x12));
    for (int k = 0; k < 6; ++k) {
        const QRectF win(cabin.left() + unit * 14 + k * unit * 40, cabin.top() + unit * 12, unit * 24, unit * 20);
        QLinearGradient wg(win.topLeft(), win.bottomLeft());
        wg.setColorAt(0, QColor(0xff, 0xde, 0x90));
        wg.setColorAt(1, QColor(0xf0, 0x98, 0x40));
        // The fourth window (k 3) stays dark and gets no glow.
        p.fillRect(win, k == 3 ? QBrush(QColor(0x16, 0x1a, 0x24)) : QBrush(wg));
        if (k != 3)
            glow(p, win.center(), unit * 26, QColor(0xff, 0xb0, 0x50), 70);
    }
    for (int k = 0; k < 4; ++k)
        pottedPlant(p, QPointF(cabin.left() + unit * (30 + k * 66), cabin.top() - unit * 5), unit * (30 + noise(k) * 16));
    // a string of small lights along the roof
    for (int k = 0; k < 22; ++k) {
        // Twenty-two lights across 21 gaps put the first and last exactly at the cabin's ends. The
        // sine makes the string sag and rise by 2 units.
        const double x = cabin.left() + k * cabin.width() / 21;
        const double y = cabin.top() - unit * 14 + std::sin(k * 0.9) * unit * 2;
        p.setBrush(QColor(0xff, 0xe6, 0xa0));
        p.drawEllipse(QPointF(x, y), unit * 1.6, unit * 1.6);
        glow(p, QPointF(x, y), unit * 8, QColor(0xff, 0xc8, 0x70), 120);
    }
}

// A small boat with a lantern, at `x` on the water line `y`.
void rowingBoat(QPainter& p, double x, double y, double unit, bool mirrored)
{
    p.save();
    p.translate(x, y);
    // The reflection flips the boat about the water line and squashes it to 0.8, so it falls below
    // y instead of rising above it.
    if (mirrored)
        p.scale(1, -0.8);
    QPainterPath hull;
    hull.moveTo(-unit * 60, -unit * 14);
    hull.quadTo(-unit * 62, 0, -unit * 44, unit * 2);
    hull.lineTo(unit * 44, unit * 2);
    hull.quadTo(unit * 66, 0, unit * 70, -unit * 18);
    hull.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x2a, 0x1c));
    p.drawPath(hull);
    p.fillRect(QRectF(-unit * 60, -unit * 15, unit * 128, unit * 3), QColor(0xd8, 0xb0, 0x70));
    // the rower
    p.setBrush(QColor(0x12, 0x10, 0x14));
    p.drawEllipse(QPointF(-unit * 8, -unit * 46), unit * 7, unit * 7);
    p.drawRoundedRect(QRectF(-unit * 16, -unit * 39, unit * 17, unit * 26), unit * 5, unit * 5);
    p.setPen(QPen(QColor(0x12, 0x10, 0x14), unit * 2.4));
    p.drawLine(QPointF(-unit * 2, -unit * 28), QPointF(unit * 30, -unit * 4));
    // the lantern on its pole
    p.drawLine(QPointF(unit * 56, -unit * 16), QPointF(unit * 56, -unit * 52));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe4, 0xa0));
    p.drawEllipse(QPointF(unit * 56, -unit * 56), unit * 4.5, unit * 5.5);
    // The reflected lantern glows at 90 instead of 200.
    glow(p, QPointF(unit * 56, -unit * 56), unit * 46, QColor(0xff, 0xb8, 0x58), mirrored ? 90 : 200);
    p.restore();
}

// Big leaves out of focus in the bottom corner, close to the eye.
void foregroundLeaves(QImage& out, double unit)
{
    // The leaves go on their own transparent layer, so only they are blurred and the scene stays
    // sharp.
    QImage layer(out.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = out.width(), h = out.height();
    // Both anchors lie past the bottom-right corner, so only parts of the large leaves show.
    cannabisLeaf(p, QPointF(w * 1.02, h * 1.05), unit * 330, -48, QColor(0x0e, 0x1c, 0x10));
    cannabisLeaf(p, QPointF(w * 0.93, h * 1.08), unit * 240, -16, QColor(0x12, 0x24, 0x14));
    p.end();
    const QImage soft = blurred(layer, 5);
    QPainter o(&out);
    o.drawImage(0, 0, soft);
}

QImage canalAtDusk(QSize size, const Dusk& d)
{
    const QSizeF s(size);
    // Every distance is multiplied by unit, so the scene keeps its layout at any width: 1 for the
    // 1024-wide picture and 0.4375 for the 448-wide clip.
    const double unit = s.width() / 1024.0;
    // Rounding puts the quay and water line on whole rows: 461 and 488 for a height of 768, 168
    // and 178 for 280. The reflection loop starts at the integer water row.
    const double quay = std::round(s.height() * 0.6), water = std::round(s.height() * 0.635);
    const double sunX = s.width() * 0.7;

    // Everything above the water line, which the water mirrors.
    QImage above(size.width(), int(water), QImage::Format_RGB32);
    {
        QPainter p(&above);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // The layers overlap in this order: sky, tower, haze, houses, trees, quay, houseboat.
        sky(p, s, quay, d, unit);
        tower(p, s.width() * 0.3, quay, unit);
        // the haze of the evening over the far roofs
        QLinearGradient haze(0, quay - unit * 300, 0, quay);
        haze.setColorAt(0, QColor(0xff, 0x90, 0x60, 0));
        haze.setColorAt(1, QColor(0xff, 0x90, 0x60, 40));
        p.fillRect(QRectF(0, quay - unit * 300, s.width(), unit * 300), haze);
        houses(p, s, quay, d, unit, sunX);
        trees(p, s, quay, unit);
        quayside(p, s, quay, water, unit);
        houseboat(p, s.width() * 0.04, water, unit);
    }

    QImage out(size, QImage::Format_RGB32);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(0, 0, above);

    // The water: the scene upside down and softened, each row nudged sideways
    // by small waves that move on, with darker troughs between them.
    // The softening runs mostly up and down: lights in the water stretch into streaks.
    QImage mirrored = above.mirrored(false, true);
    // Shrinking to two thirds of the width but a quarter of the height blurs vertically much more
    // than horizontally. For example, 1024×488 goes down to 682×122 and back.
    mirrored = mirrored.scaled(mirrored.width() * 2 / 3, mirrored.height() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .scaled(mirrored.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Over the whole clip, phase runs from 0 to 4π: two full turns of the main wave.
    const double phase = d.t * 6.283 * 2;
    for (int y = int(water); y < size.height(); ++y) {
        const double depth = y - water;
        // The sideways reach grows with depth. With unit 1 it is 0.6 at the surface and 3.4 at 200
        // rows down.
        const double reach = unit * (0.6 + depth * 0.014);
        const double r = depth / unit;
        // The three sines have amplitudes 0.5, 0.3 and 0.35, so a row moves at most 1.15 times its
        // reach.
        const double dx = reach * (std::sin(r * 1.31 + phase) * 0.5 + std::sin(r * 0.47 - phase * 0.8 + 1.1) * 0.3
                                   + std::sin(r * 2.9 + phase * 1.7 + 2.3) * 0.35);
        // Row `depth` of the water reads row 0.97 × depth of the flipped scene, which slightly
        // shortens the reflection. The clamp keeps the row inside the image.
        const int from = std::clamp(int(depth * 0.97), 0, mirrored.height() - 1);
        p.drawImage(QPointF(dx, y), mirrored, QRectF(0, from, size.width(), 1));
        // A second copy, one full width away on the other side, fills the strip the shift leaves
        // bare. With dx +2, it covers x 0 to 2.
        p.drawImage(QPointF(dx > 0 ? dx - size.width() : dx + size.width(), y), mirrored, QRectF(0, from, size.width(), 1));
        // Squaring trough narrows the dark bands. A row at a trough's deepest point gets alpha 70.
        const double trough = 0.5 + 0.5 * std::sin(depth * 0.45 / unit + phase * 1.3);
        p.fillRect(QRectF(0, y, s.width(), 1), QColor(0, 0, 10, int(70 * trough * trough)));
    }
    // The water darkens with depth, from alpha 110 at the line to 190 at the bottom.
    QLinearGradient deep(0, water, 0, s.height());
    deep.setColorAt(0, QColor(0x14, 0x1c, 0x3a, 110));
    deep.setColorAt(1, QColor(0x06, 0x0a, 0x1c, 190));
    p.fillRect(QRectF(0, water, s.width(), s.height() - water), deep);

    // the sun's glitter path and ripples catching the light
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 420; ++i) {
        const double v = noise(i * 3 + 101);
        // The glitter's spread widens by 0.9 per row below the water. Its alpha falls with depth
        // through v. The noise argument int(d.t*40) changes between frames, so the glints flicker.
        const double y = water + std::pow(v, 0.8) * (s.height() - water);
        const double spread = unit * (30 + (y - water) * 0.9);
        const double x = sunX + (noise(i * 3 + 102) - 0.5) * 2 * spread + std::sin(phase + i) * unit * 4;
        const double len = unit * (6 + noise(i * 3 + 103) * 22);
        const int alpha = int(200 * (1 - v * 0.7) * (0.4 + noise(i * 5 + int(d.t * 40)) * 0.6));
        p.setBrush(QColor(0xff, 0xcc, 0x7a, alpha));
        p.drawRoundedRect(QRectF(x - len / 2, y, len, unit * 1.6), unit, unit);
    }
    p.setPen(QPen(QColor(0xff, 0xe0, 0xc0, 46), unit * 1.1));
    for (int i = 0; i < 160; ++i) {
        const double y = water + noise(i * 7 + 201) * (s.height() - water);
        const double x = noise(i * 7 + 202) * s.width() + std::sin(phase + i * 0.7) * unit * 6;
        // Ripples lengthen with depth, up to twice as long at the bottom edge.
        const double len = unit * (10 + noise(i * 7 + 203) * 40) * (1 + (y - water) / (s.height() - water));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }

    // the boat crossing, with its own wobbly reflection
    if (d.t > 0 && d.t < 1) {
        const double bx = -unit * 160 + d.t * (s.width() + unit * 330);
        const double by = water + (s.height() - water) * 0.42;
        // The reflection goes first, flipped, 3 units lower and at 35% opacity. The boat is then
        // drawn over it at full opacity.
        p.setOpacity(0.35);
        rowingBoat(p, bx, by + unit * 3, unit, true);
        p.setOpacity(1);
        rowingBoat(p, bx, by, unit, false);
        // its wake
        p.setPen(QPen(QColor(0xff, 0xe8, 0xc8, 70), unit * 1.4));
        // Five short strokes trail behind the boat, each 28 units further back and 1.5 lower.
        for (int k = 1; k < 6; ++k)
            p.drawLine(QPointF(bx - unit * (60 + k * 28), by + unit * (2 + k * 1.5)),
                       QPointF(bx - unit * (40 + k * 28), by + unit * (2 + k * 1.5)));
    }
    p.end();

    if (d.wallpaper) {
        // The leaves are added while no painter is open on `out`, before the name is written over
        // them.
        foregroundLeaves(out, unit);
        QPainter q(&out);
        q.setRenderHint(QPainter::Antialiasing);
        q.setRenderHint(QPainter::TextAntialiasing);
        signText(q, QRectF(unit * 24, s.height() - unit * 44, unit * 260, unit * 30), QStringLiteral("H E R B H U S T L E"),
                 unit * 15, QColor(0xf6, 0xe4, 0xc4, 150), QColor(0x10, 0x10, 0x20, 90), false);
    }
    QPainter v(&out);
    // The vignette comes last, so it darkens the leaves and the name too.
    vignette(v, s, 0.4);
    return out;
}

// --- the title logo: the word and its two leaves swing out and back

void titleLogo(QPainter& p, QSizeF s, int frame)
{
    planks(p, QRectF(QPointF(0, 0), s), s.height() / 2, false, woodDark.lighter(140));
    // Frames 0 to 4 give swing 0, 0.25, 0.5, 0.75 and 1.
    const double swing = frame / 4.0; // 0 plain .. 1 the widest swing
    if (frame > 0) {
        glow(p, QPointF(s.width() / 2, s.height() / 2), s.width() * 0.45, gold, int(40 * swing));
    }
    // Each letter rides a wave that grows and moves on from frame to frame.
    const QString word = QStringLiteral("HERBHUSTLE");
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(s.height() * 0.56));
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const double spacing = s.height() * 0.42;
    // The total is the sum of the advances plus a spacing between each pair, so the trailing
    // spacing is taken off again before centring.
    double total = 0;
    for (QChar c : word)
        total += metrics.horizontalAdvance(c) + spacing;
    total -= spacing;
    double x = (s.width() - total) / 2;
    for (int i = 0; i < word.size(); ++i) {
        const double advance = metrics.horizontalAdvance(word[i]);
        // Each letter's phase is offset by 0.75 from its neighbour, and the wave moves 0.9 per
        // frame. The lift reaches 0.2 of the height and the tilt 14°, both scaled by swing, so
        // frame 0 stays flat.
        const double lift = std::sin(i * 0.75 - frame * 0.9) * s.height() * 0.2 * swing;
        const double tilt = std::cos(i * 0.75 - frame * 0.9) * 14 * swing;
        p.save();
        p.translate(x + advance / 2, s.height() / 2 + lift);
        p.rotate(tilt);
        // Frame 1 mixes 0.5125 of the way from cream to gold; frame 4 is all gold.
        const QColor fill = frame == 0 ? cream : mix(cream, gold, 0.35 + 0.65 * swing);
        // The box is two advances wide and centred on the origin, so the letter turns about its
        // own middle.
        signText(p, QRectF(-advance, -s.height() / 2, advance * 2, s.height()), QString(word[i]), font.pixelSize(), fill,
                 woodDark);
        p.restore();
        x += advance + spacing;
    }
    // The leaves lean outward as the swing grows, from 15° to 43° on each side.
    cannabisLeaf(p, QPointF(18, s.height() - 2), s.height() * 0.78, -15 - 28 * swing, leafLight);
    cannabisLeaf(p, QPointF(s.width() - 18, s.height() - 2), s.height() * 0.78, 15 + 28 * swing, leafLight);
}

// --- the pause picture: a break on the table, the joint put down, smoke rising

void pausePicture(QPainter& p, QSizeF s)
{
    planks(p, QRectF(QPointF(0, 0), s), 26, true, wood.darker(150));
    glow(p, QPointF(s.width() * 0.5, s.height() * 0.35), s.width() * 0.6, QColor(0xff, 0xc0, 0x70), 90);
    // the sign on the wall
    signBoard(p, QRectF(s.width() * 0.2, 16, s.width() * 0.6, 56), QStringLiteral("PAUSE"), 34);
    p.setPen(QPen(QColor(0x1a, 0x12, 0x0c), 2));
    p.drawLine(QPointF(s.width() * 0.3, 16), QPointF(s.width() * 0.5, 2));
    p.drawLine(QPointF(s.width() * 0.7, 16), QPointF(s.width() * 0.5, 2));
    // the table
    const double top = s.height() * 0.62;
    planks(p, QRectF(0, top, s.width(), s.height() - top), 16, false, woodLight);
    p.fillRect(QRectF(0, top - 3, s.width(), 5), woodDark);
    // the ashtray
    const QRectF tray(s.width() * 0.3, top + 18, s.width() * 0.36, 44);
    QRadialGradient tg(tray.center(), tray.width() / 2);
    tg.setColorAt(0, QColor(0x60, 0x64, 0x70));
    tg.setColorAt(1, QColor(0x2a, 0x2c, 0x34));
    p.setBrush(tg);
    p.setPen(QPen(QColor(0x18, 0x18, 0x1e), 2));
    p.drawEllipse(tray);
    p.setBrush(QColor(0x3a, 0x3a, 0x42));
    p.drawEllipse(tray.adjusted(14, 8, -14, -8));
    p.setBrush(QColor(0x8a, 0x86, 0x80));
    p.setPen(Qt::NoPen);
    // Nine flecks of ash are scattered over the middle of the tray.
    for (int i = 0; i < 9; ++i)
        p.drawEllipse(QPointF(tray.center().x() - 24 + noise(i) * 48, tray.center().y() - 4 + noise(i + 9) * 8), 4, 2.5);
    // the joint resting on the rim, still glowing
    p.save();
    // The joint's lit end is at the local origin on the tray's rim, and the paper runs out to x
    // 70. The ember is drawn ash-grey, then glowing, then with a bright orange core.
    p.translate(tray.right() - 34, tray.top() + 14);
    p.rotate(-12);
    QPainterPath cone;
    cone.moveTo(0, -4);
    cone.lineTo(70, -6);
    cone.lineTo(70, 6);
    cone.lineTo(0, 4);
    cone.closeSubpath();
    p.setBrush(QColor(0xf4, 0xee, 0xe0));
    p.setPen(QPen(QColor(0xb0, 0xa8, 0x98), 1));
    p.drawPath(cone);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x50, 0x48, 0x40));
    p.drawEllipse(QPointF(0, 0), 3, 4.5);
    glow(p, QPointF(0, 0), 18, QColor(0xff, 0x60, 0x20), 220);
    p.setBrush(QColor(0xff, 0x80, 0x30));
    p.drawEllipse(QPointF(0, 0), 2.5, 3.8);
    p.restore();
    // the smoke: a few wisps that rise, drift apart and fade
    const QPointF from(tray.right() - 36, tray.top() + 12);
    for (int wisp = 0; wisp < 3; ++wisp) {
        QPointF last = from;
        // Each wisp has 48 segments, rising from the rim to y 100 whatever the size. At height
        // 300, top is 186 and each step climbs 116/48, about 2.4.
        for (int k = 1; k <= 48; ++k) {
            const double rise = k / 48.0;
            // The wobble widens by 0.75 per step. Each wisp drifts right by its own amount and
            // leans left by 6 × wisp × rise, so the three spread apart.
            const QPointF next(from.x() + std::sin(k * 0.16 + wisp * 2.1) * (2 + k * 0.75) + k * (0.25 + wisp * 0.35) - wisp * 6 * rise,
                               from.y() - k * (top - 70) / 48.0);
            // Alpha falls with the square of the rise but never below 8, while the line thickens
            // by up to 5.
            p.setPen(QPen(QColor(236, 236, 242, int((150 - wisp * 30) * (1 - rise) * (1 - rise) + 8)), 2.2 + rise * 5 - wisp * 0.5,
                          Qt::SolidLine, Qt::RoundCap));
            p.drawLine(last, next);
            last = next;
        }
    }
    // a mug of coffee
    const QRectF mug(s.width() * 0.8, top - 22, 42, 46);
    p.setPen(QPen(woodDark, 2));
    p.setBrush(cream);
    p.drawRoundedRect(mug, 5, 5);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(mug.right() - 8, mug.top() + 10, 20, 20), -90 * 16, 180 * 16);
    // A green band around the mug.
    p.fillRect(QRectF(mug.left() + 4, mug.top() + 14, mug.width() - 8, 8), leaf);
    // a sprig beside it
    cannabisLeaf(p, QPointF(s.width() * 0.14, top + 50), 66, -30, leaf);
    vignette(p, s, 0.5);
}

void bonusPicture(QPainter& p, QSizeF s)
{
    Dusk d;
    d.t = 0.55;
    d.wallpaper = true;
    // The scene is rendered at the picture's own 1024×768 size. For the doubled file, main's
    // scaled painter enlarges this image instead of drawing it anew.
    p.drawImage(0, 0, canalAtDusk(s.toSize(), d));
}

// --- the clip: a few seconds on the canal as the evening goes on and a boat
// rows by. Motion-JPEG in an AVI file: a header list, a movie list holding one
// JPEG per frame, and an index.

QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    // RIFF stores its numbers little-endian.
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray chunk(const char* id, const QByteArray& data)
{
    // The size field counts only the data. An odd-sized body gets a zero pad byte so the next
    // chunk starts on an even offset: 5 bytes of data give 8 + 5 + 1 = 14.
    QByteArray out = QByteArray(id, 4) + le32(quint32(data.size())) + data;
    if (data.size() % 2)
        out += '\0';
    return out;
}

QByteArray list(const char* type, const QByteArray& body)
{
    // The list's four-byte type comes first in its body and counts towards the chunk size.
    return chunk("LIST", QByteArray(type, 4) + body);
}

QByteArray motionJpegAvi(const std::vector<QByteArray>& frames, QSize size, int fps)
{
    // The largest frame sets the suggested buffer size, and times fps the maximum byte rate.
    quint32 largest = 0;
    for (const QByteArray& f : frames)
        largest = std::max(largest, quint32(f.size()));
    const quint32 count = quint32(frames.size()), w = quint32(size.width()), h = quint32(size.height());

    // The first field is the time per frame in microseconds: 125000 at 8 fps.
    QByteArray avih = le32(1000000 / fps) + le32(largest * fps) + le32(0) + le32(0x10 /* has an index */) + le32(count)
                      + le32(0) + le32(1) + le32(largest) + le32(w) + le32(h) + le32(0) + le32(0) + le32(0) + le32(0);
    // A scale of 1 and a rate of fps make the stream run at fps frames per second, for `count`
    // frames.
    QByteArray strh = QByteArray("vidsMJPG", 8) + le32(0) + le16(0) + le16(0) + le32(0) + le32(1) + le32(quint32(fps))
                      + le32(0) + le32(count) + le32(largest) + le32(0xffffffff) + le32(0) + le16(0) + le16(0)
                      + le16(quint16(w)) + le16(quint16(h));
    // This is a 40-byte bitmap header for 24-bit frames. The image size it states is w × h × 3,
    // which is 376320 for 448×280.
    QByteArray strf = le32(40) + le32(w) + le32(h) + le16(1) + le16(24) + QByteArray("MJPG", 4) + le32(w * h * 3)
                      + le32(0) + le32(0) + le32(0) + le32(0);
    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    QByteArray movie, index;
    for (const QByteArray& f : frames) {
        // Index offsets count from the movie list's type, "movi".
        index += QByteArray("00dc", 4) + le32(0x10 /* key frame */) + le32(quint32(4 + movie.size())) + le32(quint32(f.size()));
        movie += chunk("00dc", f);
    }
    // The chunks go in the order RIFF needs for this file: the header list, the movie list, then
    // the index.
    return chunk("RIFF", QByteArray("AVI ", 4) + hdrl + list("movi", movie) + chunk("idx1", index));
}

QByteArray clip()
{
    const QSize size(448, 280);
    const int fps = 8, count = 40;
    std::vector<QByteArray> frames;
    for (int i = 0; i < count; ++i) {
        Dusk d;
        // Forty frames at 8 fps make five seconds. Dividing by count-1 puts t at exactly 0 on the
        // first frame and 1 on the last, the two frames without the boat.
        d.t = double(i) / (count - 1);
        frames.push_back(encodeJpeg(canalAtDusk(size, d), 72));
    }
    return motionJpegAvi(frames, size, fps);
}

// The five logo frames share one size and differ only in the frame number passed to titleLogo.
ArtRegistrar r1("logo0", {385, 33}, [](QPainter& p, QSizeF s) { titleLogo(p, s, 0); });
ArtRegistrar r2("logo1", {385, 33}, [](QPainter& p, QSizeF s) { titleLogo(p, s, 1); });
ArtRegistrar r3("logo2", {385, 33}, [](QPainter& p, QSizeF s) { titleLogo(p, s, 2); });
ArtRegistrar r4("logo3", {385, 33}, [](QPainter& p, QSizeF s) { titleLogo(p, s, 3); });
ArtRegistrar r5("logo4", {385, 33}, [](QPainter& p, QSizeF s) { titleLogo(p, s, 4); });
ArtRegistrar r6("pause", {400, 300}, pausePicture);
ArtRegistrar r7("bonus", {1024, 768}, bonusPicture);
// The clip is written byte for byte as ghv.avi through main's file loop, not rendered as a
// picture.
FileRegistrar r8("ghv.avi", clip);

} // namespace
