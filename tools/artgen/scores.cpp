// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score window's title and large picture, the name entry's four
// banner frames, the internet score picture and the credits badge.
#include "tools/artgen/artgen.h"
#include "ui/kit/palette.h"
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

using namespace art;

namespace {

// Paints the high-score pictures with QPainter. Each top-level drawing function paints the whole
// given size from scratch. It builds its scene from the local helpers here (a sparkle star, a cup,
// a coin stack, a banknote and a firework burst) and from the shared art routines such as planks,
// cannabisLeaf, signText and vignette. The registrations at the end pair each picture name and
// pixel size with one drawing function; the four banner entries call the same function with frame
// numbers 0 to 3. Of the local helpers, only banknote saves and restores painter state, so the
// others leave pen and brush changed for whatever is drawn next.
const QColor windowBrown = palette::kWood;

// A five-pointed star (a sparkle) of outer radius r.
void star(QPainter& p, QPointF c, double r, QColor colour)
{
    // Places ten vertices 36° apart, starting straight up at -π/2. Even indices sit on radius r
    // and odd ones on 0.42·r, which gives five points with notches between them; for example, i=1
    // lies at -54° and 0.42·r from the centre.
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.42 : r;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    // Closes the path from the last inner vertex back to the top point.
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// A golden cup with two handles on a wooden foot; a leaf on its front.
void trophy(QPainter& p, QPointF foot, double h)
{
    // The cup is 0.62 of its height wide, and every part is placed from the foot point, the bottom
    // centre, by subtracting multiples of h from foot.y(). With h=100 the rim is 62 wide and sits
    // 100 above the foot.
    const double w = h * 0.62;
    const double cx = foot.x();
    // The gradient runs horizontally across the cup, so the lighter stop at 0.35 makes a lit strip
    // left of centre on every part painted with it.
    QLinearGradient metal(cx - w / 2, 0, cx + w / 2, 0);
    metal.setColorAt(0, gold.darker(150));
    metal.setColorAt(0.35, gold.lighter(135));
    metal.setColorAt(0.6, gold);
    metal.setColorAt(1, gold.darker(170));
    p.setPen(QPen(gold.darker(220), 1.5));
    // foot and stem
    p.setBrush(QColor(0x4a, 0x2d, 0x18));
    p.drawRect(QRectF(cx - w * 0.42, foot.y() - h * 0.14, w * 0.84, h * 0.14));
    p.setBrush(metal);
    p.drawRect(QRectF(cx - w * 0.3, foot.y() - h * 0.2, w * 0.6, h * 0.06));
    QPainterPath stem;
    stem.moveTo(cx - w * 0.08, foot.y() - h * 0.2);
    stem.lineTo(cx - w * 0.05, foot.y() - h * 0.42);
    stem.lineTo(cx + w * 0.05, foot.y() - h * 0.42);
    stem.lineTo(cx + w * 0.08, foot.y() - h * 0.2);
    stem.closeSubpath();
    p.drawPath(stem);
    // handles
    p.setBrush(Qt::NoBrush);
    // The handles use a pen made from the metal gradient, 5% of h wide, with no brush, so only the
    // arcs are drawn.
    p.setPen(QPen(metal, h * 0.05, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in 1/16 of a degree. This arc starts at 90° and sweeps 180°
    // counter-clockwise over the left half of its ellipse; the next one starts at -90° and covers
    // the right half.
    p.drawArc(QRectF(cx - w * 0.72, foot.y() - h * 0.93, w * 0.5, h * 0.36), 90 * 16, 180 * 16);
    p.drawArc(QRectF(cx + w * 0.22, foot.y() - h * 0.93, w * 0.5, h * 0.36), -90 * 16, 180 * 16);
    // bowl
    QPainterPath bowl;
    // The bowl is a straight rim plus two cubic curves that meet at the stem top, 0.42·h above the
    // foot, the same height as the stem's upper edge.
    bowl.moveTo(cx - w / 2, foot.y() - h);
    bowl.lineTo(cx + w / 2, foot.y() - h);
    bowl.cubicTo(cx + w / 2, foot.y() - h * 0.55, cx + w * 0.2, foot.y() - h * 0.42, cx, foot.y() - h * 0.42);
    bowl.cubicTo(cx - w * 0.2, foot.y() - h * 0.42, cx - w / 2, foot.y() - h * 0.55, cx - w / 2, foot.y() - h);
    p.setPen(QPen(gold.darker(220), 1.5));
    p.setBrush(metal);
    p.drawPath(bowl);
    p.setBrush(gold.lighter(150));
    // The rim ellipse is drawn after the bowl, so it covers the bowl's straight top edge and reads
    // as the cup's opening.
    p.drawEllipse(QRectF(cx - w / 2, foot.y() - h - h * 0.04, w, h * 0.08));
    cannabisLeaf(p, QPointF(cx, foot.y() - h * 0.5), h * 0.38, 0, leafDark);
    // shine
    p.setPen(QPen(QColor(255, 255, 240, 150), h * 0.025, Qt::SolidLine, Qt::RoundCap));
    // A short translucent stroke on the left side of the bowl, where the gradient is already
    // brightest.
    p.drawLine(QPointF(cx - w * 0.32, foot.y() - h * 0.9), QPointF(cx - w * 0.26, foot.y() - h * 0.66));
}

// A stack of Gulden coins.
void coins(QPainter& p, QPointF base, double r, int count)
{
    // Each coin sits 0.28·r higher than the one before and is drawn bottom up, so later coins
    // overlap earlier ones; the alternating shades keep their edges apart. With r=20 and count 7,
    // the top coin is 6·5.6=33.6 px above the first.
    for (int i = 0; i < count; ++i) {
        const QRectF coin(base.x() - r, base.y() - r * 0.5 - i * r * 0.28, 2 * r, r);
        p.setPen(QPen(gold.darker(200), 1));
        p.setBrush(i % 2 ? gold : gold.darker(115));
        p.drawEllipse(coin);
    }
    // Recomputes the rect of the top coin (i = count-1) to draw an inset rim ring on it. This
    // assumes at least one coin.
    const QRectF top(base.x() - r, base.y() - r * 0.5 - (count - 1) * r * 0.28, 2 * r, r);
    p.setPen(QPen(gold.darker(170), 1));
    p.drawEllipse(top.adjusted(r * 0.25, r * 0.12, -r * 0.25, -r * 0.12));
}

// A green banknote lying at an angle.
void banknote(QPainter& p, QPointF centre, double w, double angle)
{
    // Moves and rotates the painter about the centre, so the note is drawn around the origin; the
    // restore at the end returns the caller's transform.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    // The note is 0.48 as tall as it is wide and centred on the origin.
    const QRectF note(-w / 2, -w * 0.24, w, w * 0.48);
    p.setPen(QPen(leafDark, 1));
    p.setBrush(QColor(0x9f, 0xc8, 0x86));
    p.drawRect(note);
    p.setBrush(Qt::NoBrush);
    p.drawRect(note.adjusted(3, 3, -3, -3));
    p.setBrush(QColor(0x6f, 0xa0, 0x58));
    p.drawEllipse(QPointF(0, 0), w * 0.12, w * 0.12);
    // The "100" label goes in the note's upper-left corner, inside the inner border.
    signText(p, QRectF(-w / 2, -w * 0.24, w * 0.3, w * 0.2), QStringLiteral("100"), w * 0.11, cream, leafDark);
    p.restore();
}

// Draws 14 rays about 25.7° apart, each from 0.3·r out to r in the given colour at alpha 200, with
// a lighter dot just beyond each ray at 1.08·r. On return the pen is NoPen and the brush is the
// dot colour.
void fireworks(QPainter& p, QPointF c, double r, QColor colour)
{
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * M_PI / 14;
        QColor ray = colour;
        ray.setAlpha(200);
        p.setPen(QPen(ray, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() + r * 0.3 * std::cos(a), c.y() + r * 0.3 * std::sin(a)),
                   QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)));
        p.setPen(Qt::NoPen);
        p.setBrush(colour.lighter(140));
        p.drawEllipse(QPointF(c.x() + r * 1.08 * std::cos(a), c.y() + r * 1.08 * std::sin(a)), 1.6, 1.6);
    }
}

// For the registered 245×60 size, the board is inset to 193×48, leaving room for the two corner
// leaves tilted outward, and the text is 21.6 px.
void title(QPainter& p, QSizeF s)
{
    p.fillRect(QRectF(QPointF(0, 0), s), windowBrown);
    cannabisLeaf(p, QPointF(18, s.height() - 4), s.height() * 0.7, -35, leafLight);
    cannabisLeaf(p, QPointF(s.width() - 18, s.height() - 4), s.height() * 0.7, 35, leafLight);
    signBoard(p, QRectF(26, 6, s.width() - 52, s.height() - 12), QStringLiteral("HIGH SCORES"), s.height() * 0.36);
}

// The shop at night after a great game: the cup on the counter, money beside
// it, fireworks over the canal outside.
void celebration(QPainter& p, QSizeF s)
{
    // The wall is vertical planks 30 px wide, darker than the counter.
    planks(p, QRectF(QPointF(0, 0), s), 30, true, wood.darker(120));
    // For 300×400, the window is 240×184 at (30,20), the upper 46% of the picture.
    const QRectF window(s.width() * 0.1, s.height() * 0.05, s.width() * 0.8, s.height() * 0.46);
    QLinearGradient sky(window.topLeft(), window.bottomLeft());
    sky.setColorAt(0, night);
    sky.setColorAt(1, QColor(0x3a, 0x3f, 0x78));
    p.fillRect(window, sky);
    p.save();
    // The clip keeps the firework rays and the houses inside the glass. It is lifted again by the
    // restore before the frame is drawn.
    p.setClipRect(window);
    fireworks(p, QPointF(window.left() + window.width() * 0.28, window.top() + window.height() * 0.3), 26, gold);
    fireworks(p, QPointF(window.left() + window.width() * 0.72, window.top() + window.height() * 0.22), 22,
              QColor(0x8c, 0xff, 0x6a));
    fireworks(p, QPointF(window.left() + window.width() * 0.55, window.top() + window.height() * 0.5), 15,
              QColor(0xff, 0x7a, 0x5a));
    // The lit houses fill the lower 55% of the window, in front of the fireworks.
    canalHouses(p, QRectF(window.left(), window.top() + window.height() * 0.45, window.width(), window.height() * 0.55),
                true);
    p.restore();
    // The frame and the middle bar are drawn after the clip is gone, so they cover the clipped
    // edges.
    p.setPen(QPen(cream, 5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window);
    p.drawLine(QPointF(window.center().x(), window.top()), QPointF(window.center().x(), window.bottom()));

    // the counter
    const QRectF counter(0, s.height() * 0.72, s.width(), s.height() * 0.28);
    planks(p, counter, 16, false, woodLight);
    // A dark strip over the counter's top edge, which the notes, coins and cup stand on.
    p.fillRect(QRectF(0, counter.top() - 7, s.width(), 9), woodDark);
    banknote(p, QPointF(s.width() * 0.2, counter.top() - 6), s.width() * 0.28, -12);
    banknote(p, QPointF(s.width() * 0.27, counter.top() - 10), s.width() * 0.28, 8);
    coins(p, QPointF(s.width() * 0.8, counter.top() - 2), s.width() * 0.07, 7);
    coins(p, QPointF(s.width() * 0.68, counter.top() + 2), s.width() * 0.06, 4);
    // The cup is drawn after the coins and notes, so it overlaps them; its height is 0.34 of the
    // picture, 136 px for 400.
    trophy(p, QPointF(s.width() * 0.5, counter.top() - 2), s.height() * 0.34);
    star(p, QPointF(s.width() * 0.36, counter.top() - s.height() * 0.3), 7, gold.lighter(130));
    star(p, QPointF(s.width() * 0.66, counter.top() - s.height() * 0.36), 5, gold.lighter(130));
    signText(p, QRectF(0, counter.top() + counter.height() * 0.2, s.width(), counter.height() * 0.6),
             QStringLiteral("WELL DONE!"), s.width() * 0.1, gold, woodDark);
    // The vignette comes last so it darkens everything already drawn.
    vignette(p, s, 0.45);
}

// A ribbon with "HIGH SCORE!": a band of light sweeps across it, the sparkles
// and the leaves move with each frame.
void banner(QPainter& p, QSizeF s, int frame)
{
    // Expects a frame from 0 to 3, which sets the light band's position, the text shade, the leaf
    // angles and the sparkle seeds.
    QLinearGradient bg(0, 0, 0, s.height());
    bg.setColorAt(0, leafDark.lighter(120));
    bg.setColorAt(1, leafDark.darker(140));
    p.fillRect(QRectF(QPointF(0, 0), s), bg);
    // the ribbon
    const QRectF ribbon(s.width() * 0.08, s.height() * 0.2, s.width() * 0.84, s.height() * 0.6);
    // The left tail reaches 10 px into the ribbon so that its inner end stays hidden behind the
    // cloth.
    QPainterPath tailL, tailR;
    tailL.moveTo(ribbon.left() + 10, ribbon.top() + 10);
    tailL.lineTo(ribbon.left() - s.width() * 0.07, ribbon.top() + 10);
    tailL.lineTo(ribbon.left() - s.width() * 0.03, ribbon.center().y() + 6);
    tailL.lineTo(ribbon.left() - s.width() * 0.07, ribbon.bottom() + 8);
    tailL.lineTo(ribbon.left() + 10, ribbon.bottom() + 8);
    // Translating by the width and then scaling x by -1 maps x to width−x, so the right tail
    // mirrors the left; on a 400-wide banner, x=20 becomes 380.
    tailR = QTransform().translate(s.width(), 0).scale(-1, 1).map(tailL);
    p.setPen(QPen(brick.darker(160), 1.5));
    p.setBrush(brick.darker(125));
    // The tails are drawn before the ribbon, which then covers their inner ends.
    p.drawPath(tailL);
    p.drawPath(tailR);
    QLinearGradient cloth(0, ribbon.top(), 0, ribbon.bottom());
    cloth.setColorAt(0, brick.lighter(130));
    cloth.setColorAt(1, brick);
    p.setBrush(cloth);
    p.drawRoundedRect(ribbon, 6, 6);
    // the sweep of light
    p.save();
    p.setClipRect(ribbon);
    // The light band's centre moves through the middles of the ribbon's four quarters. For 400
    // wide, the ribbon starts at 32 and is 336 wide, so frame 0 puts it at 74 and frame 3 at 326.
    const double x = ribbon.left() + ribbon.width() * (frame + 0.5) / 4.0;
    // The band is 80 px wide and fades to transparent at both ends; the clip keeps it on the
    // ribbon.
    QLinearGradient sweep(x - 40, 0, x + 40, 0);
    sweep.setColorAt(0, QColor(255, 255, 255, 0));
    sweep.setColorAt(0.5, QColor(255, 250, 220, 120));
    sweep.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(ribbon, sweep);
    p.restore();
    // Odd frames use a lighter gold, so the text flickers as the frames alternate.
    signText(p, ribbon, QStringLiteral("HIGH SCORE!"), s.height() * 0.4, frame % 2 ? gold.lighter(120) : gold, woodDark);
    // leaves turning at both ends, sparkles in new places each frame
    cannabisLeaf(p, QPointF(s.width() * 0.04, s.height() * 0.95), s.height() * 0.5, -40 + frame * 12, leafLight);
    cannabisLeaf(p, QPointF(s.width() * 0.96, s.height() * 0.95), s.height() * 0.5, 40 - frame * 12, leafLight);
    for (int i = 0; i < 6; ++i) {
        // Each sparkle draws three noise values seeded from frame·17 + i·3. They give an x between
        // 10% and 90% of the width, a y in a band near either the top or the bottom edge, and a
        // radius from 4 to 9.
        const double nx = noise(frame * 17 + i * 3);
        const double ny = noise(frame * 17 + i * 3 + 1);
        const QPointF at(s.width() * (0.1 + nx * 0.8), ny < 0.5 ? s.height() * 0.1 : s.height() * 0.9);
        star(p, at, 4 + noise(frame * 17 + i * 3 + 2) * 5, QColor(0xff, 0xf2, 0xb0));
    }
}

// An old computer showing the internet score list, a globe on its screen,
// and a letter with "@" ready to be mailed.
void internetScore(QPainter& p, QSizeF s)
{
    // The background is a vertical gradient of the canal colour behind the monitor.
    QLinearGradient bg(0, 0, 0, s.height());
    bg.setColorAt(0, canal.lighter(150));
    bg.setColorAt(1, canal.darker(120));
    p.fillRect(QRectF(QPointF(0, 0), s), bg);
    // The floor planks run horizontally across the bottom 22%.
    planks(p, QRectF(0, s.height() * 0.78, s.width(), s.height() * 0.22), 12, false, woodLight);

    // monitor
    const QRectF case_(s.width() * 0.08, s.height() * 0.08, s.width() * 0.84, s.height() * 0.5);
    p.setPen(QPen(woodDark, 2));
    p.setBrush(QColor(0xe8, 0xe0, 0xc8));
    p.drawRoundedRect(case_, 8, 8);
    // The screen is inset 10 px, but 22 px at the bottom, leaving a strip of case for the power
    // light.
    const QRectF screen = case_.adjusted(10, 10, -10, -22);
    p.setBrush(QColor(0x0c, 0x24, 0x12));
    p.drawRoundedRect(screen, 6, 6);
    // Bold text, with an outline in the screen colour, so only the drop shadow and the fill stand
    // out.
    signText(p, QRectF(screen.left(), screen.top() + 2, screen.width(), screen.height() * 0.24), QStringLiteral("TOP 100"),
             screen.height() * 0.18, QColor(0x9f, 0xff, 0x8a), QColor(0x0c, 0x24, 0x12), true);
    // a globe
    const QPointF g(screen.left() + screen.width() * 0.26, screen.top() + screen.height() * 0.62);
    const double gr = screen.height() * 0.26;
    p.setPen(QPen(QColor(0x9f, 0xff, 0x8a), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(g, gr, gr);
    // A narrower ellipse with the same height forms a meridian; the two lines that follow are the
    // equator and the axis.
    p.drawEllipse(g, gr * 0.45, gr);
    p.drawLine(QPointF(g.x() - gr, g.y()), QPointF(g.x() + gr, g.y()));
    p.drawLine(QPointF(g.x(), g.y() - gr), QPointF(g.x(), g.y() + gr));
    // list lines
    for (int i = 0; i < 5; ++i) {
        // Five list lines run from 40% to 84% of the screen height. Each right end is pulled in by
        // up to 20 px by noise, so the lines differ in length.
        const double y = screen.top() + screen.height() * (0.4 + i * 0.11);
        p.drawLine(QPointF(screen.left() + screen.width() * 0.55, y),
                   QPointF(screen.right() - 8 - noise(i * 5) * 20, y));
    }
    p.setBrush(leafLight);
    p.setPen(Qt::NoPen);
    // The power light sits in the case strip below the screen, 14 px in from the right.
    p.drawEllipse(QPointF(case_.right() - 14, case_.bottom() - 11), 3, 3);
    // stand
    p.setBrush(QColor(0xd0, 0xc8, 0xb0));
    p.setPen(QPen(woodDark, 2));
    p.drawRect(QRectF(s.width() * 0.42, case_.bottom(), s.width() * 0.16, s.height() * 0.08));
    p.drawRoundedRect(QRectF(s.width() * 0.26, case_.bottom() + s.height() * 0.08, s.width() * 0.48, s.height() * 0.05), 3, 3);

    // the letter
    const QRectF letter(s.width() * 0.2, s.height() * 0.74, s.width() * 0.6, s.height() * 0.2);
    // Translating to the letter's centre, rotating and translating back turns the letter 6° about
    // its own centre.
    p.save();
    p.translate(letter.center());
    p.rotate(-6);
    p.translate(-letter.center());
    p.setBrush(cream);
    p.drawRect(letter);
    // Two lines from the top corners to the centre draw the envelope flap.
    p.drawLine(letter.topLeft(), letter.center());
    p.drawLine(letter.topRight(), letter.center());
    signText(p, QRectF(letter.left(), letter.center().y() - 2, letter.width(), letter.height() / 2),
             QStringLiteral("@"), letter.height() * 0.45, brick, cream);
    p.restore();
    vignette(p, s, 0.3);
}

// A round wooden badge with a leaf and "THANKS!".
void credits(QPainter& p, QSizeF s)
{
    // Filling the whole square first gives the corners their backdrop colour.
    p.fillRect(QRectF(QPointF(0, 0), s), windowBrown);
    const QRectF disc(6, 6, s.width() - 12, s.height() - 12);
    // The planks fill the disc's bounding square. Painting the square-minus-ellipse region over
    // them with the backdrop leaves round wood.
    planks(p, disc, 16, false, woodLight);
    QPainterPath outside;
    outside.addRect(QRectF(QPointF(0, 0), s));
    QPainterPath round;
    round.addEllipse(disc);
    p.fillPath(outside.subtracted(round), windowBrown);
    p.setPen(QPen(woodDark, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc);
    p.setPen(QPen(gold, 1.5));
    // A gold ring inset 6 px inside the dark outer edge.
    p.drawEllipse(disc.adjusted(6, 6, -6, -6));
    // The leaf stands on a point at 70% of the height, so it rises above the text band below it.
    cannabisLeaf(p, QPointF(s.width() / 2, s.height() * 0.7), s.height() * 0.46, 0, leaf);
    signText(p, QRectF(0, s.height() * 0.66, s.width(), s.height() * 0.2), QStringLiteral("THANKS!"),
             s.height() * 0.14, cream, woodDark);
}

} // namespace

// Each line registers one picture: a name, a pixel size and the function that paints it.
ArtRegistrar s1("hs_title", {245, 60}, title);
ArtRegistrar s2("hs_large", {300, 400}, celebration);
// The four banner entries differ only in the frame number passed to banner.
ArtRegistrar s3("hs_banner1", {400, 100}, [](QPainter& p, QSizeF s) { banner(p, s, 0); });
ArtRegistrar s4("hs_banner2", {400, 100}, [](QPainter& p, QSizeF s) { banner(p, s, 1); });
ArtRegistrar s5("hs_banner3", {400, 100}, [](QPainter& p, QSizeF s) { banner(p, s, 2); });
ArtRegistrar s6("hs_banner4", {400, 100}, [](QPainter& p, QSizeF s) { banner(p, s, 3); });
ArtRegistrar s7("internet_score", {170, 250}, internetScore);
ArtRegistrar s8("credits", {140, 140}, credits);
