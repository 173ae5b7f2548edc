// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the day book: its scale and names from books of every shape,
// every day drawn, the three ways to it, the picture saved, and the window
// photographed in real windows.
#include "core/daybook.h"
#include "core/gamestate.h"
#include "core/launcher.h"
#include "core/numbers.h"
#include "scores/highscore.h"
#include "scores/scoreentry.h"
#include "shop/shopwindow.h"
#include "core/account.h"
#include "tests/realwindows.h"
#include "tests/scoretable.h"
#include "ui/chart.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/kit/palette.h"
#include "ui/mainwindow.h"
#include <QAction>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <cmath>

namespace {

// A game of `days` days as a book: money that swings and grows, a debt in the
// second week, the days counted down from 30 and on past 0.
QList<DayRow> sampleGame(int days)
{
    QList<DayRow> rows;
    double money = 550;
    for (int i = 0; i < days; ++i) {
        DayRow r;
        r.daysLeft = 30 - i;
        r.visits = 1 + i / 3 + (i * 5) % 4;
        r.takings = r.visits * (18 + (i * 37) % 30);
        r.mafia = r.takings / 2;
        r.services = i >= 8 && i < 14 ? 40 : 7;
        money += r.mafia - r.services - std::fabs(std::trunc((r.daysLeft - 30) / 2.1));
        if (i == 9)
            money -= 1100; // a firestarter gone wrong
        r.money = money;
        r.grams = r.takings / 10;
        r.reputation = i % 6;
        rows << r;
    }
    return rows;
}

DayRow day(double daysLeft, double money, double takings, double services, double visits)
{
    return DayRow{daysLeft, money, takings, takings / 2, services, visits, takings / 10, 0};
}

QStringList names(const QList<double>& values)
{
    QStringList out;
    for (double v : values)
        out << num(v);
    return out;
}

} // namespace

TEST(ChartScale, FromBooksOfEveryShape)
{
    QList<DayRow> longGame;
    for (int i = 0; i < 300; ++i)
        longGame << day(30 - i, 550 + 10 * i, 40, 7, i % 19);
    const struct Case {
        const char* what;
        QList<DayRow> rows;
        int dayNames;       // names of days that fit under the chart
        QStringList money;  // the money axis's marks, as the chart names them
        QStringList visits;
        int dayEvery;
    } cases[] = {
        {"one day", {day(30, 600, 100, 0, 3)}, 12, {"0", "100", "200", "300", "400", "500", "600"},
         {"0", "1", "2", "3", "4", "5"}, 1},
        {"a loss", {day(30, 501, 0, 40, 0)}, 12, {"0", "100", "200", "300", "400", "500", "600"},
         {"0", "1", "2", "3", "4", "5"}, 1},
        {"a debt", {day(30, 420, 30, 0, 2), day(29, -120, 20, 40, 1)}, 12,
         {"-200", "-100", "0", "100", "200", "300", "400", "500"}, {"0", "1", "2", "3", "4", "5"}, 1},
        {"thirty days", sampleGame(30), 12, {}, {"0", "5", "10", "15"}, 5},
        {"three hundred days", longGame, 12, {"0", "1000", "2000", "3000", "4000"}, {"0", "5", "10", "15", "20"}, 25},
        {"three hundred days, room for few names", longGame, 3, {"0", "1000", "2000", "3000", "4000"},
         {"0", "5", "10", "15", "20"}, 100},
        {"one huge day", {day(30, 1e12 + 550, 2e12, 0, 18)}, 12,
         {"0", "500000000000", "1000000000000", "1500000000000", "2000000000000"}, {"0", "5", "10", "15", "20"}, 1},
        {"half Gulden", {day(30, 2.5, 1.5, 0, 0)}, 12, {"0", "1", "2", "3"}, {"0", "1", "2", "3", "4", "5"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChartScale scale = chartScale(c.rows, c.dayNames);
        if (!c.money.isEmpty()) {
            EXPECT_EQ(names(scale.money.marks()), c.money);
        }
        EXPECT_EQ(names(scale.visits.marks()), c.visits);
        EXPECT_EQ(scale.dayEvery, c.dayEvery);
        // every value of the book lies on the axes, and 0 is a mark
        EXPECT_TRUE(scale.money.marks().contains(0));
        EXPECT_LE(scale.money.marks().size(), 8);
        for (const DayRow& r : c.rows) {
            for (double v : {r.money, r.takings, r.mafia}) {
                EXPECT_GE(v, scale.money.low);
                EXPECT_LE(v, scale.money.high);
            }
            EXPECT_LE(r.visits, scale.visits.high);
        }
        EXPECT_LE((c.rows.size() + scale.dayEvery - 1) / scale.dayEvery, std::max(c.dayNames, 1));
    }
    // thirty days: the debt of the second week is below 0 on the axis
    const ChartScale thirty = chartScale(sampleGame(30), 12);
    EXPECT_LT(thirty.money.low, 0);
}

TEST(ChartScale, TheSummarySaysTheBookInTheGamesNumbers)
{
    EXPECT_EQ(chartSummary({}), QStringLiteral("No business day yet."));
    EXPECT_EQ(chartSummary({day(30, 612.5, 125, 7, 4)}),
              QStringLiteral("1 day in the book. Money after the first day 612.5, after the last 612.5, at most 612.5, "
                             "at least 612.5. The last day (Days left: 30): takings 125, the Mafia's half 62.5, "
                             "services 7, visits 4."));
    EXPECT_TRUE(chartSummary({day(30, 600, 0, 0, 1), day(29, -40, 0, 40, 0), day(28, 10, 0, 40, 0)})
                    .startsWith(QStringLiteral("3 days in the book. Money after the first day 600, after the last 10, "
                                               "at most 600, at least -40.")));
}

// Every day of a long game has its bar: a row of pixels across the bars
// crosses as many takings bars, and as many Mafia's halves, as there are days.
TEST(ChartDrawing, EveryDayHasItsBars)
{
    QList<DayRow> rows;
    for (int i = 0; i < 300; ++i)
        rows << DayRow{30.0 - i, 10000, 4000, 2000, 0, 5, 400, 0};
    QImage image(2600, 500, QImage::Format_RGB32);
    QPainter painter(&image);
    drawChart(painter, QRectF(0, 0, 2600, 500), rows);
    painter.end();
    auto runsOf = [&](const QColor& colour, int y) {
        int runs = 0;
        for (int x = 1; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour && image.pixelColor(x - 1, y) != colour)
                ++runs;
        return runs;
    };
    // the ground's zero line is its lowest dark line; the bars stand on it
    int zero = image.height() - 1;
    while (zero > 0 && image.pixelColor(image.width() / 2, zero) != palette::kInk)
        --zero;
    ASSERT_GT(zero, 100);
    // the chart's 0..10000 Gulden: the Mafia's half reaches 2000, the takings 4000
    int top = zero;
    while (top > 0 && image.pixelColor(image.width() / 2, top - 1) != palette::kCream)
        --top;
    EXPECT_EQ(runsOf(palette::kMafia, zero - 3), 300);
    EXPECT_EQ(runsOf(palette::kLeaf, (zero + top) / 2 - 2), 300);
}

class ChartWindowTest : public GameTest {
protected:
    // A day in which every group is sent away.
    void playADay()
    {
        script(Form7, [] { Form7->Button2Click(); });
        script(Form14, [] {
            Form14->Memo1Click();
            quietSpecial();
        });
        Form2->Button3->click();
        Form2->Button3->click(); // a new game's first day opens after a look at a panel
        Form2->Button1->click();
    }
};

// The chart costs nothing until the player asks for it, and from the main
// menu it stays open beside the game, drawing each day as it ends.
TEST_F(ChartWindowTest, FromTheMenuItStaysOpenAndDrawsEachNewDay)
{
    EXPECT_FALSE(chartWindowMade());
    Form2->show();
    Form2->chartItem->trigger();
    ASSERT_TRUE(chartWindowMade());
    ChartWindow* chart = chartWindow();
    EXPECT_TRUE(chart->isVisible());
    EXPECT_TRUE(fakes().modals.isEmpty()); // not modal: the game goes on
    EXPECT_EQ(chart->chart->accessibleDescription(), QStringLiteral("No business day yet."));

    int paints = 0;
    struct PaintCounter : QObject {
        int* count;
        explicit PaintCounter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } counter(&paints);
    chart->chart->installEventFilter(&counter);
    ASSERT_TRUE(spinUntil([] { return true; }, 50));
    for (int d = 1; d <= 2; ++d) {
        paints = 0;
        playADay();
        ASSERT_EQ(dayBook().size(), d);
        EXPECT_TRUE(chart->chart->accessibleDescription().startsWith(
            d == 1 ? QStringLiteral("1 day in the book.") : QStringLiteral("2 days in the book.")));
        EXPECT_TRUE(spinUntil([&] { return paints > 0; }, 2000)) << "day " << d << " was not drawn";
        EXPECT_TRUE(chart->isVisible());
    }
    chart->closeButton->click();
    EXPECT_FALSE(chart->isVisible());
}

TEST_F(ChartWindowTest, FromTheHistoryItComesOverIt)
{
    bookDay(day(30, 600, 100, 0, 3));
    bool shown = false;
    script(chartWindow(), [&] {
        shown = true;
        EXPECT_TRUE(chartWindow()->chart->accessibleDescription().startsWith(QStringLiteral("1 day")));
        chartWindow()->closeButton->click();
    });
    script(Form8, [] {
        Form8->chartButton->click();
        Form8->closeForm();
    });
    Form2->Button8->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(fakes().modals, (QList<QDialog*>{Form8, chartWindow()}));
}

// At the end of a game the high-score table offers the game's chart; from
// the menu's "HighScore" it does not, and the new game's book is empty.
TEST_F(ChartWindowTest, TheEndOfAGameOffersItsChart)
{
    const QList<DayRow> game30 = sampleGame(31);
    for (const DayRow& r : game30)
        bookDay(r);
    game.money = -5; // below every listed score: no name to enter
    game.daysLeft = -1;
    Form2->Button10->setEnabled(true); // as the last new dawn left it
    bool offered = false, charted = false;
    script(chartWindow(), [&] {
        charted = true;
        EXPECT_EQ(dayBook(), game30);
        chartWindow()->closeButton->click();
    });
    script(Form13, [&] {
        offered = !Form13->chartButton->isHidden();
        Form13->chartButton->click();
        Form13->Button1->click();
    });
    Form2->Button10->click(); // "Quit now!"
    EXPECT_TRUE(offered);
    EXPECT_TRUE(charted);
    EXPECT_TRUE(dayBook().isEmpty()); // the new game's

    script(Form13, [&] {
        offered = !Form13->chartButton->isHidden();
        Form13->Button1->click();
    });
    Form2->HighScore1Click();
    EXPECT_FALSE(offered);
}

TEST_F(ChartWindowTest, SaveAsPictureWritesAPngOnlyWhereThePlayerMay)
{
    for (const DayRow& r : sampleGame(12))
        bookDay(r);
    writeBytes(QStringLiteral("dontdel.res"), "the table");
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("pictures.png")));
    showChart();
    ChartWindow* chart = chartWindow();
    const struct Case {
        QString answer;     // typed in the save dialog ("" = cancelled)
        QString written;    // the picture's file, if one is saved
        QString message;    // what the player is told ("" = nothing)
    } cases[] = {
        {"mygame", "mygame.png", "Saved as : mygame.png"},
        {"mygame.png", "mygame.png", "Saved as : mygame.png"},  // again, over the first
        {"", "", ""},
        {"dontdel.res", "", "That is the high-score table itself. Please choose another name for the picture."},
        {"no such folder/chart.png", "", "The picture no such folder/chart.png cannot be saved"},
        {"pictures.png", "", "The picture pictures.png cannot be saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        QFile::remove(QStringLiteral("mygame.png"));
        fakes().messages.clear();
        fakes().saveAnswer = c.answer;
        chart->saveButton->click();
        EXPECT_TRUE(chart->isVisible());
        if (c.message.isEmpty())
            EXPECT_TRUE(fakes().messages.isEmpty());
        else
            EXPECT_TRUE(fakes().messages.value(0).startsWith(c.message)) << fakes().messages.value(0).toStdString();
        if (!c.written.isEmpty()) {
            QImage saved;
            ASSERT_TRUE(saved.load(c.written, "PNG"));
            EXPECT_EQ(saved.size(), chart->chart->size());
            EXPECT_EQ(saved, chart->picture(1).convertToFormat(saved.format()));
        } else {
            EXPECT_FALSE(QFile::exists(QStringLiteral("mygame.png")));
        }
        EXPECT_EQ(readBytes(QStringLiteral("dontdel.res")), QByteArray("the table"));
    }
}

// The chart in real windows, photographed with a month and more of business.
TEST_F(RealWindows, TheChartOfAGame)
{
    for (const DayRow& r : sampleGame(36))
        bookDay(r);
    Form2->chartItem->trigger();
    ASSERT_TRUE(waitFor([] { return chartWindow()->isVisible(); }, "the chart"));
    snap(QStringLiteral("chart"));
    // and the window alone, for the README
    const QRect area = chartWindow()->frameGeometry();
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(screenshotFolder() + QStringLiteral("/chart-window.png"));
    chartWindow()->closeButton->click();
}
