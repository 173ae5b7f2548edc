// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart.h"
#include "core/gamefiles.h"
#include "core/numbers.h"
#include "ui/kit/accessible.h"
#include "ui/kit/files.h"
#include "ui/kit/palette.h"
#include "ui/kit/platform.h"
#include <QBuffer>
#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

// Lists the values low, low + step, … up to high. The step count is rounded rather than truncated,
// so a span that divides to 5.9999999 still gives its last mark: with low 0, high 600 and step 100
// it gives seven marks, 0 to 600.
QList<double> ChartAxis::marks() const
{
    QList<double> out;
    const int steps = int(std::lround((high - low) / step));
    for (int i = 0; i <= steps; ++i)
        out << low + i * step;
    return out;
}

// Picks a step of 1, 2 or 5 times a power of ten that is no smaller than (high − low) / most, then
// widens the ends outward to whole steps. For example, low −350, high 1200 and most 6 give rough
// 258.3 and power 100. Factors 1 and 2 fall short, so the step is 500 and the axis runs from −500
// to 1500.
ChartAxis niceAxis(double low, double high, int most, double smallest)
{
    // A bad range or count returns a default-built axis and does not try to compute one.
    if (!std::isfinite(low) || !std::isfinite(high) || most < 1)
        return {};
    // With equal or reversed ends, for example a book of all zeros, the span is widened by
    // `smallest` so that rough stays above zero and log10 has a value.
    if (high <= low)
        high = low + smallest;
    const double rough = (high - low) / most;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Used when none of 1, 2 or 5 reaches rough. For example, rough 6 has power 1, and 1, 2 and 5
    // are all below 6, so the step becomes 10.
    double step = 10 * power;
    for (double factor : {1.0, 2.0, 5.0}) {
        // The tiny slack lets a rough of 2.0000000000001 × power still take factor 2 and not jump
        // to 5.
        if (factor * power >= rough * (1 - 1e-12)) {
            step = factor * power;
            break;
        }
    }
    // `smallest` is a floor on the step; the visits axis passes 1, so it never steps in fractions
    // of a visit.
    step = std::max(step, smallest);
    // The marks fall on whole steps; a value a hair off a mark (1.9999999999999998) counts as on it.
    ChartAxis axis;
    axis.step = step;
    axis.low = std::floor(low / step + 1e-9) * step;
    axis.high = std::ceil(high / step - 1e-9) * step;
    // Keeps at least one step between the ends, so heightOf never divides by a zero span.
    if (axis.high <= axis.low)
        axis.high = axis.low + step;
    return axis;
}

namespace {

// The chart's axes take these many steps at most.
constexpr int kMoneySteps = 6;
constexpr int kVisitSteps = 5;

// Every how many days a day is named, so that at most `names` names fit:
// 1, 2, 5, 10, 20, 25, 50, 100, ... days.
int everyFor(qsizetype days, int names)
{
    // The candidates run 1, 2, 5, 10, 20, 25, 50, then 10, 20, 50, 100, 200, 250, 500 and so on.
    // The first one whose name count ceil(days / every) fits is taken. For example, 30 days with 8
    // names: 1 gives 30 and 2 gives 15, while 5 gives 6, so 5 is returned.
    names = std::max(names, 1);
    for (qsizetype power = 1; power <= days; power *= 10)
        for (qsizetype factor : {1, 2, 5, 10, 20, 25, 50})
            if ((days + power * factor - 1) / (power * factor) <= names)
                return int(power * factor);
    // Reached with no days at all, because the loop does not run when days is 0; it then gives 1,
    // so callers still step forward.
    return int(std::max<qsizetype>(days, 1));
}

} // namespace

// low and high start at 0, so the money axis always holds zero and the bars have a zero line to
// stand on. Values that are not finite are left out of both axes.
ChartScale chartScale(const QList<DayRow>& rows, int dayNames)
{
    double low = 0, high = 0, busiest = 0;
    for (const DayRow& r : rows) {
        for (double v : {r.money, r.takings, r.mafia}) {
            if (!std::isfinite(v))
                continue;
            low = std::min(low, v);
            high = std::max(high, v);
        }
        if (std::isfinite(r.visits))
            busiest = std::max(busiest, r.visits);
    }
    ChartScale scale;
    scale.money = niceAxis(low, high, kMoneySteps, 1);
    // A quiet game still has an axis of a few visits, in whole visits.
    scale.visits = niceAxis(0, std::max(busiest, 5.0), kVisitSteps, 1);
    scale.dayEvery = everyFor(rows.size(), dayNames);
    return scale;
}

// Gives the same words both to the screen reader and to the empty chart's plot.
QString chartSummary(const QList<DayRow>& rows)
{
    if (rows.isEmpty())
        return QStringLiteral("No business day yet.");
    // Unlike the axis, the highest and lowest money here start from the first day, not from zero.
    double most = rows.first().money, least = most;
    for (const DayRow& r : rows) {
        most = std::max(most, r.money);
        least = std::min(least, r.money);
    }
    const DayRow& last = rows.last();
    // "1 day" in the singular; every other count is spelled with num and "days".
    const QString days = rows.size() == 1 ? QStringLiteral("1 day") : num(double(rows.size())) + QStringLiteral(" days");
    return QStringLiteral("%1 in the book. Money after the first day %2, after the last %3, at most %4, at least %5. ")
               .arg(days, num(rows.first().money), num(last.money), num(most), num(least))
           + QStringLiteral("The last day (Days left: %1): takings %2, the Mafia's half %3, services %4, visits %5.")
                 .arg(num(last.daysLeft), num(last.takings), num(last.mafia), num(last.services), num(last.visits));
}

namespace {

// The palette's colours the chart paints with.
const QColor kCream(palette::kCream);
const QColor kInk(palette::kInk);
const QColor kHeaderCream(palette::kHeaderCream);
const QColor kLeaf(palette::kLeaf);
const QColor kMafia(palette::kMafia);
const QColor kGold(palette::kGold);
const QColor kPaper(palette::kPaper);
const QColor kWater(palette::kWater);
const QColor kWood(palette::kWood);

// Where the parts of the chart go.
struct ChartPlan {
    QRectF plot;       // the cream ground of the bars and lines
    QRectF legend;     // the key above it
    double slot = 1;   // the width of one day
    // Used to snap coordinates to device pixels; it comes from the painter's device.
    double ratio = 1;  // device pixels a point
    ChartScale scale;
    // The names of the marks, in the order marks() gives them; drawNames picks them by the same
    // index.
    QStringList moneyNames, visitNames;
};

// A coordinate on the device's pixel grid, so that lines stay crisp at any ratio.
double onPixel(double v, double ratio)
{
    // Rounds in device pixels and converts back. For example, at ratio 1.5, 10.2 points is 15.3
    // pixels, which rounds to 15, giving 10.0 points.
    return std::round(v * ratio) / ratio;
}

// The height of a value on one of the chart's axes.
double heightOf(const ChartPlan& plan, const ChartAxis& axis, double v)
{
    // The axis's low end falls on the plot's bottom and its high end on its top, since y grows
    // downward.
    return plan.plot.bottom() - (v - axis.low) / (axis.high - axis.low) * plan.plot.height();
}

double moneyY(const ChartPlan& plan, double v)
{
    return heightOf(plan, plan.scale.money, v);
}

double visitsY(const ChartPlan& plan, double v)
{
    return heightOf(plan, plan.scale.visits, v);
}

double dayX(const ChartPlan& plan, qsizetype day)
{
    // The middle of the day's slot, so day 0 sits half a slot in from the left edge.
    return plan.plot.left() + (double(day) + 0.5) * plan.slot;
}

int widest(const QFontMetricsF& metrics, const QStringList& texts)
{
    double most = 0;
    for (const QString& t : texts)
        most = std::max(most, metrics.horizontalAdvance(t));
    return int(std::ceil(most));
}

QStringList names(const QList<double>& values)
{
    QStringList out;
    for (double v : values)
        out << num(v);
    return out;
}

// Lays out the chart in two passes. The first chartScale call, with one day name, gives the axes
// whose mark names set the side margins. Once the plot's width is known, the day names are spaced
// again.
ChartPlan planChart(const QRectF& area, const QFontMetricsF& metrics, const QList<DayRow>& rows, double ratio)
{
    ChartPlan plan;
    plan.ratio = ratio;
    plan.scale = chartScale(rows, 1);
    plan.moneyNames = names(plan.scale.money.marks());
    plan.visitNames = names(plan.scale.visits.marks());
    const double line = metrics.height();
    // The left margin is wide enough for the widest money name, and for at least half the width of
    // the axis title.
    const double left = area.left() + 12 + std::max(widest(metrics, plan.moneyNames), widest(metrics, {QStringLiteral("Gulden")}) / 2);
    const double right = area.right() - 12 - std::max(widest(metrics, plan.visitNames), widest(metrics, {QStringLiteral("Visits")}) / 2);
    plan.legend = QRectF(area.left() + 8, area.top() + 8, area.width() - 16, line + 8);
    // Leaves room between the legend and the plot for the axis titles over the top marks.
    const double top = plan.legend.bottom() + 1.5 * line + 10;
    // Two lines below the plot: the day names and the "Days left" title.
    const double bottom = area.bottom() - 2 * line - 14;
    plan.plot = QRectF(QPointF(std::round(left), std::round(top)), QPointF(std::round(right), std::round(bottom)));
    // With no rows the divisor is 1, so the whole width is one slot and nothing divides by zero.
    plan.slot = plan.plot.width() / double(std::max<qsizetype>(rows.size(), 1));
    // As many names of days as fit with room between them.
    QStringList days;
    for (const DayRow& r : rows)
        days << num(r.daysLeft);
    // Each day name gets the widest name plus 14 points. For example, a 600-point plot with
    // 20-point names fits 17 names, so 30 days are named every 2.
    const double room = widest(metrics, days) + 14;
    plan.scale.dayEvery = chartScale(rows, int(plan.plot.width() / room)).dayEvery;
    return plan;
}

// The cream ground, its frame and the money's lines across it.
void drawGround(QPainter& painter, const ChartPlan& plan)
{
    painter.fillRect(plan.plot, kCream);
    // Antialiasing is off, so 1-wide lines at snapped heights cover exactly one row of device
    // pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (double mark : plan.scale.money.marks()) {
        const double y = onPixel(moneyY(plan, mark), plan.ratio);
        // The zero line is drawn in ink and the other marks in the paler header cream.
        painter.setPen(QPen(mark == 0 ? kInk : kHeaderCream, 1));
        // Ends one device pixel short of the right edge so it does not spill past the frame drawn
        // below.
        painter.drawLine(QLineF(plan.plot.left(), y, plan.plot.right() - 1 / plan.ratio, y));
    }
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::NoBrush);
    // Pulled in by one device pixel so the frame's right and bottom edges fall inside the plot,
    // not beside it.
    painter.drawRect(plan.plot.adjusted(0, 0, -1 / plan.ratio, -1 / plan.ratio));
}

// Each day's takings as a bar from 0, the Mafia's half over its lower part.
void drawBars(QPainter& painter, const ChartPlan& plan, const QList<DayRow>& rows)
{
    // A bar is never wider than a finger, however few the days.
    const double width = std::clamp(plan.slot * 0.62, 1 / plan.ratio, 36.0);
    // Every bar reaches down to the zero line, snapped like the bar tops.
    const double zero = onPixel(moneyY(plan, 0), plan.ratio);
    painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const double left = onPixel(dayX(plan, i) - width / 2, plan.ratio);
        // At least one device pixel wide, so a bar still shows when the days crowd together.
        const double right = std::max(left + 1 / plan.ratio, onPixel(dayX(plan, i) + width / 2, plan.ratio));
        // The takings bar is painted first and the Mafia's half over it, both from zero, so the
        // Mafia's part covers the lower share.
        const std::pair<double, QColor> parts[] = {{rows[i].takings, kLeaf}, {rows[i].mafia, kMafia}};
        for (const auto& [value, colour] : parts) {
            // Also skips zero, negative and NaN values, so bars only ever rise from zero.
            if (!(value > 0))
                continue;
            const double top = onPixel(moneyY(plan, value), plan.ratio);
            painter.fillRect(QRectF(QPointF(left, top), QPointF(right, zero)), colour);
        }
    }
}

// A line through the days; each day a dot where the days stand apart.
void drawLine(QPainter& painter, const ChartPlan& plan, const QList<QPointF>& points, const QColor& colour,
              double width, double dot)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The line runs through the given points as given.
    painter.drawPolyline(points.constData(), int(points.size()));
    // Dots are left out when there is more than one point and a slot is narrower than four dot
    // radii. A single day always gets its dot.
    if (points.size() > 1 && plan.slot < 4 * dot)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const QPointF& p : points)
        painter.drawEllipse(p, dot, dot);
    painter.setBrush(Qt::NoBrush);
}

// A dashed gold line where the thirty days ran out.
void drawOutOfDays(QPainter& painter, const ChartPlan& plan, const QList<DayRow>& rows)
{
    for (qsizetype i = 1; i < rows.size(); ++i) {
        // The first day whose days left dropped below 1, coming from a day that still had at least
        // 1.
        if (rows[i].daysLeft < 1 && rows[i - 1].daysLeft >= 1) {
            // The line sits on the border between the two days' slots, at the left edge of day i.
            // For example, with slot 20 and i 30, it is 600 points in from the plot's left.
            const double x = onPixel(plan.plot.left() + double(i) * plan.slot, plan.ratio);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(QPen(kGold, 2, Qt::DashLine));
            painter.drawLine(QLineF(x, plan.plot.top() + 1, x, plan.plot.bottom() - 1));
            // Only that first crossing gets a line.
            return;
        }
    }
}

// The names of the marks on both axes, of the days under the chart, and of the axes.
void drawNames(QPainter& painter, const ChartPlan& plan, const QList<DayRow>& rows)
{
    const QFontMetricsF metrics(painter.font());
    const double half = metrics.height() / 2;
    painter.setPen(kPaper);
    const QList<double> money = plan.scale.money.marks(), visits = plan.scale.visits.marks();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The money names sit at the left of the plot, each centred on its mark's height.
    for (qsizetype i = 0; i < money.size(); ++i) {
        const double y = onPixel(moneyY(plan, money[i]), plan.ratio);
        painter.drawLine(QLineF(plan.plot.left() - 4, y, plan.plot.left() - 1, y));
        // The box runs from the widget's left edge to 7 points short of the plot and is
        // right-aligned, so the names end next to their ticks.
        painter.drawText(QRectF(0, y - half, plan.plot.left() - 7, 2 * half), Qt::AlignRight | Qt::AlignVCenter,
                         plan.moneyNames[i]);
    }
    for (qsizetype i = 0; i < visits.size(); ++i) {
        const double y = onPixel(visitsY(plan, visits[i]), plan.ratio);
        painter.drawLine(QLineF(plan.plot.right(), y, plan.plot.right() + 3, y));
        // A wide, left-aligned box: each visits name starts 7 points right of the plot, whatever
        // its length.
        painter.drawText(QRectF(plan.plot.right() + 7, y - half, 1000, 2 * half), Qt::AlignLeft | Qt::AlignVCenter,
                         plan.visitNames[i]);
    }
    // Starts at the first day and steps by dayEvery, which everyFor keeps at 1 or more.
    for (qsizetype i = 0; i < rows.size(); i += plan.scale.dayEvery) {
        const double x = dayX(plan, i);
        painter.drawLine(QLineF(onPixel(x, plan.ratio), plan.plot.bottom(), onPixel(x, plan.ratio), plan.plot.bottom() + 4));
        painter.drawText(QRectF(x - 100, plan.plot.bottom() + 5, 200, metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                         num(rows[i].daysLeft));
    }
    // The axis titles go one line above the top mark's name, so the two do not overlap.
    const double titles = plan.plot.top() - half - metrics.height() - 2;
    painter.drawText(QRectF(0, titles, plan.plot.left() + 40, metrics.height()), Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("  Gulden"));
    painter.drawText(QRectF(plan.plot.right() - 40, titles, 1000, metrics.height()), Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("Visits"));
    painter.drawText(QRectF(plan.plot.left(), plan.plot.bottom() + 5 + metrics.height(), plan.plot.width(),
                            metrics.height() + 4),
                     Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Days left"));
}

// The key: what each colour stands for, each sample on a chip of the chart's cream.
void drawLegend(QPainter& painter, const ChartPlan& plan)
{
    const QFontMetricsF metrics(painter.font());
    struct Key {
        const char* name;
        QColor colour;
        bool bar;
        double width;
    };
    const Key keys[] = {{"Money after the day", kInk, false, 2.5},
                        {"Takings", kLeaf, true, 0},
                        {"The Mafia's half", kMafia, true, 0},
                        {"Visits", kWater, false, 1.5}};
    double total = 0;
    // Each key takes a 24-point chip, a 6-point gap, its text and an 18-point gap. The whole row
    // is centred on the legend from this total.
    for (const Key& k : keys)
        total += 30 + metrics.horizontalAdvance(QString::fromLatin1(k.name)) + 18;
    double x = std::round(plan.legend.center().x() - total / 2);
    const double y = std::round(plan.legend.center().y());
    for (const Key& k : keys) {
        const QRectF chip(x, y - 7, 24, 14);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(chip, kCream);
        if (k.bar) {
            // The bar sample is inset 7 points at each side and 3 at the top and reaches the
            // chip's bottom, like a bar rising from zero.
            painter.fillRect(chip.adjusted(7, 3, -7, 0), k.colour);
        } else {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(QPen(k.colour, k.width, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QLineF(chip.left() + 4, y, chip.right() - 4, y));
        }
        painter.setPen(kPaper);
        const QString name = QString::fromLatin1(k.name);
        painter.drawText(QRectF(x + 30, y - metrics.height() / 2, metrics.horizontalAdvance(name) + 2, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, name);
        x += 30 + metrics.horizontalAdvance(name) + 18;
    }
}

} // namespace

void drawChart(QPainter& painter, const QRectF& area, const QList<DayRow>& rows)
{
    // Saved and restored on both ways out, so the caller's pen, brush, hints and clip are
    // unchanged afterwards.
    painter.save();
    painter.fillRect(area, kWood);
    // Without a paint device, the layout works at one pixel per point.
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const ChartPlan plan = planChart(area, QFontMetricsF(painter.font()), rows, ratio);
    drawGround(painter, plan);
    // An empty book gets only the ground and the summary text: no bars, names or legend.
    if (rows.isEmpty()) {
        painter.setPen(kInk);
        painter.drawText(plan.plot, Qt::AlignCenter, chartSummary(rows));
        painter.restore();
        return;
    }
    // The order sets the layers: the gold line under the bars, the bars under the two lines, and
    // the names last, outside the clip.
    drawOutOfDays(painter, plan, rows);
    drawBars(painter, plan, rows);
    QList<QPointF> money, visits;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        money << QPointF(dayX(plan, i), moneyY(plan, rows[i].money));
        visits << QPointF(dayX(plan, i), visitsY(plan, rows[i].visits));
    }
    // The clip is 4 points wider than the plot, so dots and round caps at its edges stay whole
    // while nothing else spills far beyond it.
    painter.setClipRect(plan.plot.adjusted(-4, -4, 4, 4));
    // Where the days stand close, the visits' line lets the rest show through.
    QColor water = kWater;
    // Below 4 points a slot is narrow enough for the visits' line to hide the bars, so the line is
    // made partly see-through.
    if (plan.slot < 4)
        water.setAlpha(150);
    drawLine(painter, plan, visits, water, 1.25, 2.5);
    drawLine(painter, plan, money, kInk, 2.5, 3);
    painter.setClipping(false);
    drawNames(painter, plan, rows);
    drawLegend(painter, plan);
    painter.restore();
}

ChartView::ChartView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(520, 300);
    // A screen reader says what the chart shows in words.
    setAccessibleRole(this, QAccessible::Chart);
    setAccessibleName(QStringLiteral("Chart of the business"));
    // Set from the book as it is now; bookChanged keeps it up to date afterwards.
    setAccessibleDescription(chartSummary(dayBook()));
}

QSize ChartView::sizeHint() const
{
    return {760, 420};
}

void ChartView::bookChanged()
{
    setAccessibleDescription(chartSummary(dayBook()));
    update();
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Draws the whole chart over the widget's full rectangle on every paint.
    drawChart(painter, rect(), dayBook());
}

ChartWindow::ChartWindow() : GameWindow(QStringLiteral("Chart"))
{
    setObjectName(QStringLiteral("chart"));
    chart = new ChartView;
    saveButton = new QPushButton(QStringLiteral("Save as picture"));
    closeButton = new QPushButton(QStringLiteral("Close"));
    closeButton->setDefault(true);
    for (QPushButton* b : {saveButton, closeButton})
        b->setMinimumWidth(110);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(8, 8, 8, 10);
    box->addWidget(chart, 1);
    box->addLayout(buttons);
    connect(saveButton, &QPushButton::clicked, this, &ChartWindow::saveAsPicture);
    connect(closeButton, &QPushButton::clicked, this, &GameWindow::closeForm);
    // A day that ends while the chart is open is drawn at once.
    watchDayBook([this] { chart->bookChanged(); });
}

ChartWindow::~ChartWindow()
{
    // Hands watchDayBook an empty function in place of the one that holds `this`, whose chart goes
    // with the window.
    watchDayBook({});
}

void ChartWindow::FormShow()
{
    // The window's own description is refreshed each time it is shown, as the chart's is in
    // bookChanged.
    setAccessibleDescription(chartSummary(dayBook()));
}

QImage ChartWindow::picture(qreal ratio) const
{
    // The image is sized in device pixels, while drawChart works in the chart's points at the
    // image's ratio. The chart's font is used so the text matches the screen. drawChart fills the
    // whole area with wood, so the image has no alpha channel to fill.
    QImage image(chart->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setFont(chart->font());
    drawChart(painter, QRectF(QPointF(0, 0), QSizeF(chart->size())), dayBook());
    return image;
}

void ChartWindow::saveAsPicture()
{
    // The dialog may wander to other folders; the game's own files are found
    // again only from its own folder, so it goes back there whatever happens.
    const QString home = QDir::currentPath();
    const QString target = savefilename(QStringLiteral("chart.png"), QStringLiteral("PNG picture (*.png)"), QStringLiteral("png"));
    QDir::setCurrent(home);
    if (target.isEmpty())
        return; // cancelled: no file
    const QString own = gameFileNamed(target);
    if (!own.isEmpty()) {
        showmessage(QStringLiteral("That is %1 itself. Please choose another name for the picture.").arg(own));
        return;
    }
    // The picture as the player sees it, at the screen's own sharpness.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    // The ratio is at least 1, so a saved picture is never smaller than the chart in points.
    if (!picture(std::max<qreal>(1, devicePixelRatioF())).save(&buffer, "PNG"))
        error = QStringLiteral("the picture could not be made");
    // A failed PNG encoding stops before saveWhole is called, and its error is shown in the same
    // message.
    if (!error.isEmpty() || !saveWhole(target, bytes, error, SaveTo::AsNamed)) {
        showmessage(QStringLiteral("The picture %1 cannot be saved (%2).").arg(QDir::toNativeSeparators(target), error));
        return;
    }
    showmessage(QStringLiteral("Saved as : ") + target);
}

namespace {

// Made on first use and kept until destroyChartWindow.
ChartWindow* made = nullptr;
// Whether the window has been centred since it was last made.
bool placed = false;

// The first showing puts it in the middle of the screen; later ones where the player left it.
ChartWindow* readyChart()
{
    ChartWindow* window = chartWindow();
    // Redrawn from the book before it shows, even if no day ended while it was hidden.
    window->chart->bookChanged();
    if (!placed) {
        window->centreOnScreen();
        placed = true;
    }
    return window;
}

} // namespace

ChartWindow* chartWindow()
{
    // Made lazily, the first time any caller needs it.
    if (!made)
        made = new ChartWindow;
    return made;
}

bool chartWindowMade()
{
    // Lets a caller ask whether the window exists without making it.
    return made != nullptr;
}

void destroyChartWindow()
{
    delete made;
    made = nullptr;
    // Cleared too, so a window made again is centred on its first showing.
    placed = false;
}

void showChart()
{
    ChartWindow* window = readyChart();
    window->show();
    window->raise();
    window->activateWindow();
}

void showChartModally()
{
    ChartWindow* window = readyChart();
    // Open beside the game already, it comes over the window that asked for it.
    window->hide();
    showmodal(window);
}
