// SPDX-License-Identifier: GPL-3.0-or-later
// "Chart": the day book drawn as a picture. The money after each day is a
// line, the day's takings are bars with the Mafia's half in them, and the
// visits are a thinner line on an axis of their own. Days run from left to
// right as the game counts them down: 30 ... 1, then 0, -1, ...
//
// The window is made the first time the player asks for it, never at the
// start: a game that never looks at its chart pays nothing for it.
#pragma once
#include "core/daybook.h"
#include "ui/kit/gamewindow.h"
#include <QImage>
#include <QList>

class QPainter;
class QPushButton;

// An axis from `low` to `high` with a mark every `step`.
struct ChartAxis {
    double low = 0;
    double high = 1;
    double step = 1;
    // low, low + step, ..., high
    QList<double> marks() const;
    bool operator==(const ChartAxis&) const = default;
};

// The axis that takes in `low` to `high` in at most `most` steps of 1, 2 or 5
// times a power of ten, and never a step below `smallest`.
ChartAxis niceAxis(double low, double high, int most, double smallest);

struct ChartScale {
    ChartAxis money;  // Gulden: the money, the takings and the Mafia's half; 0 is always on it
    ChartAxis visits; // from 0 to the busiest day
    int dayEvery = 1; // every how many days a day is named under the chart
};

// The scale of a book, with room for `dayNames` names of days under the chart.
ChartScale chartScale(const QList<DayRow>& rows, int dayNames);

// What the chart shows, in words: for a player who cannot see it.
QString chartSummary(const QList<DayRow>& rows);

// Draws the book into `area` of `painter`, the window's wood around it.
void drawChart(QPainter& painter, const QRectF& area, const QList<DayRow>& rows);

// The drawing, always of the day book as it is now.
class ChartView : public QWidget {
public:
    explicit ChartView(QWidget* parent = nullptr);
    // The book has changed: the view draws it again and says it anew.
    void bookChanged();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ChartWindow : public GameWindow {
public:
    ChartWindow();
    ~ChartWindow() override;
    void saveAsPicture();     // "Save as picture"
    // The chart as a picture at `ratio` device pixels a point, the size it has on screen.
    QImage picture(qreal ratio) const;

    ChartView* chart;
    QPushButton* saveButton;  // "Save as picture"
    QPushButton* closeButton; // "Close"

protected:
    // Opened, the window is announced with what the chart shows, in words.
    void FormShow() override;
};

// The chart window, made the first time it is asked for.
ChartWindow* chartWindow();
// Whether it has been made.
bool chartWindowMade();
// Deletes it; the next chartWindow() makes it anew.
void destroyChartWindow();

// The player asks for the chart in the main window: it stays open beside the
// game and draws each new day as it ends.
void showChart();
// The player asks for it in a window that is shown modally (the history, the
// high-score table at the end of a game): it is shown modally over it.
void showChartModally();
