// SPDX-License-Identifier: GPL-3.0-or-later
// The day cycle: Begin Day, the daily account, the guests line and the razzia.
#include "core/account.h"
#include "core/daybook.h"
#include "core/gamestate.h"
#include "core/launcher.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/razzia.h"
#include "shop/shopwindow.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/mainwindow.h"
#include <QCheckBox>
#include <QTimer>

namespace {
// The razzia odds by days left: a draw of Random(n) equal to 1 brings the police.
int32_t razziaRange(double daysLeft)
{
    // Days not yet run out, zero included, return 0, which callers take as "no razzia draw at
    // all".
    if (daysLeft >= 0)
        return 0;
    // More than nine days past the end keep the highest odds: one chance in two.
    if (daysLeft < -9)
        return 2;
    // Indexed by whole days past the end: -1 gives 12, -9 gives 3; for -3.5, int(3.5) is 3, index
    // 2, range 8.
    const int32_t n[] = {12, 10, 8, 7, 6, 5, 4, 3, 3};
    return n[int(-daysLeft) - 1];
}
} // namespace

// Scripts every form that Begin Day opens, so a whole day runs without a player: guests are turned
// away, the account is captured and the razzia is ticked through to its end.
class DayCycleTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Each shop visit counts itself and refuses the guest, checking that the main window is
        // hidden and the shop cannot be closed mid-visit.
        script(Form7, [this] {
            ++visits;
            EXPECT_FALSE(Form2->isVisible()); // the main window steps aside during a visit
            EXPECT_FALSE(Form7->shopMayClose);
            Form7->Button2Click(); // "Sorry, I don't have what you want."
        });
        // The account memo's lines are copied before clicking it, so each test can read the day's
        // account afterwards.
        script(Form14, [this] {
            account = Form14->Memo1->lines();
            Form14->Memo1Click();
            quietSpecial();
        });
        // Both event flags set to 1 before any day is run.
        game.day15EventDone = game.day5EventDone = 1;
        // Twelve timer ticks take the razzia to its end; the picture test below shows the twelfth
        // tick closes it.
        script(Form12, [] {
            for (int tick = 0; tick < 12; ++tick)
                Form12->Timer1Timer();
        });
    }
    void TearDown() override
    {
        Form1->hide();
        GameTest::TearDown();
    }
    // Seeds the day so that `guests` visits come (reputation as set, no
    // recommendations, no services) and no razzia.
    void dayWith(int guests)
    {
        // Days left are read before the search so the predicate judges the razzia odds for the day
        // as set.
        const double days = game.daysLeft;
        // The predicate makes the same draws in the same order as Begin Day: picture, guests, then
        // razzia. With reputation 4 the factor is 1.2 * 1.2 = 1.44, so v = 1.4 gives int(2.016) =
        // 2 guests.
        seedWhere([&] {
            Random(14); // the day's picture
            const double v = (Random(16) + 5) / 10.0;
            double factor = 1;
            for (int above : {2, 3, 5})
                if (game.reputation > above)
                    factor *= 1.2;
            // The 1e-9 keeps a product that should be a whole number from truncating one below it.
            if (int(v * factor + 1e-9) != guests)
                return false;
            // A razzia draw is made only when the range is nonzero, matching doomsday, which draws
            // nothing while days remain.
            const int32_t n = razziaRange(days);
            return n == 0 || Random(n) != 1;
        });
    }
    // Visits is counted by the shop script; account holds the account memo's last lines.
    int visits = 0;
    QStringList account;
};

TEST_F(DayCycleTest, TheRisingTaxGrowsWithTheDays)
{
    // Each day gets one guest who buys nothing, so the tax is the only change to the 1000 money.
    const std::pair<double, double> cases[] = {{30, 0},  {29, 0},  {28, 0},  {27, 1},   {20, 4},  {10, 9},
                                               {9, 10},  {1, 13},  {0, 14},  {-1, 14},  {-5, 16}, {-10, 19}};
    for (const auto& [days, tax] : cases) {
        game.daysLeft = days;
        game.money = 1000;
        dayWith(1);
        Form2->Button1Click();
        ASSERT_GE(account.size(), 5) << days;
        // The tax is the fifth account line, after the title, a blank, income and mafia tax.
        EXPECT_EQ(account[4], QStringLiteral(" Special rising Tax  : ") + num(-tax)) << days;
        EXPECT_EQ(game.money, 1000 - tax) << days;
    }
}

TEST_F(DayCycleTest, AnEmptyDayStillPaysTaxAndServices)
{
    game.daysLeft = 10;
    game.money = 1000;
    Form2->CheckBox6->setChecked(true); // the cleaning lady
    game.serviceCost = 40;
    dayWith(0);
    Form2->Button1Click();
    // With no income, the total -49 is the tax of -9 plus the service cost of -40.
    EXPECT_EQ(account, (QStringList{" PROFIT TODAY:", "", " Total Income        : 0", " 50 % Mafia-Tax      : 0",
                                    " Special rising Tax  : -9", " Service             : -40",
                                    " ----------------------------", " Total               : -49"}));
    EXPECT_EQ(game.money, 951);
    EXPECT_EQ(visits, 0);
    EXPECT_TRUE(fakes().messages.contains(QStringLiteral("Nobody came to your shop")));
    EXPECT_TRUE(Form8->Memo1->lines().contains(QStringLiteral(" -Nobody came to your shop")));
    // The guests line is days left, a colon and one X per visit; here none.
    EXPECT_EQ(Form8->Memo2->lines().last(), QStringLiteral("10: "));
    EXPECT_EQ(game.daysLeft, 9);
    EXPECT_EQ(game.dayIncome, 0);
}

TEST_F(DayCycleTest, TheFirstDayGrantsOneVisit)
{
    // A nonzero total shows the grant hangs on the first day, not on no guest ever having come.
    game.customersTotal = 5; // a day given back by an event can bring the first day round again
    Form7->hintTicks = 25;
    script(Form7, [this] {
        ++visits;
        EXPECT_EQ(Form7->hintTicks, 0);
        EXPECT_TRUE(Form7->Timer2->isActive()); // the hint blinks again
        Form7->Button2Click();
    });
    dayWith(0);
    Form2->Button1Click();
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(game.customersTotal, 6);
    EXPECT_EQ(game.customersToday, 0);
    EXPECT_FALSE(fakes().messages.contains(QStringLiteral("Nobody came to your shop")));
    EXPECT_EQ(Form8->Memo2->lines().last(), QStringLiteral("30: X"));
}

TEST_F(DayCycleTest, TheGuestsLineHasAnXForEachVisit)
{
    struct Case {
        double days;
        int32_t reputation;
        int guests;
        const char* line;
    };
    // Single-digit days are padded with a zero, as "05"; negative days keep their sign, as "-3".
    const Case cases[] = {{25, 6, 3, "25: XXX"}, {5, 0, 1, "05: X"}, {-3, 0, 0, "-3: "}, {12, 0, 2, "12: XX"}};
    for (const Case& c : cases) {
        game.daysLeft = c.days;
        game.reputation = c.reputation;
        visits = 0;
        dayWith(c.guests);
        Form2->Button1Click();
        EXPECT_EQ(visits, c.guests);
        EXPECT_EQ(Form8->Memo2->lines().last().toStdString(), c.line);
    }
}

TEST_F(DayCycleTest, TheDayIsLoggedAndTheNextOneDawns)
{
    game.daysLeft = 22;
    game.customersTotal = 40;
    dayWith(2);
    Form2->Button1Click();
    EXPECT_EQ(visits, 2);
    EXPECT_EQ(game.customersTotal, 42);
    EXPECT_TRUE(Form8->Memo1->lines().contains(QStringLiteral("-Buisness starts:")));
    // The diary ends with the next day, one fewer, and the money it starts with.
    EXPECT_EQ(Form8->Memo1->lines().mid(Form8->Memo1->lines().size() - 2),
              (QStringList{QStringLiteral("-Day 21:"), QStringLiteral("-Money: 547")}));
    EXPECT_EQ(game.timerHold, 0);
}

TEST_F(DayCycleTest, TrainingModeChargesNoRisingTaxAndHoldsTheDay)
{
    game.trainingMode = 1;
    game.daysLeft = 100000;
    game.money = 300;
    dayWith(1);
    Form2->Button1Click();
    // One line short of the empty day's eight: the rising tax line is left out.
    EXPECT_EQ(account.size(), 7);
    EXPECT_FALSE(account.join('\n').contains(QStringLiteral("rising")));
    EXPECT_EQ(game.daysLeft, 100000);
    EXPECT_EQ(game.money, 300);
}

// The day book keeps training days too, where the count stands still, and
// only the days played: a new game's own new dawn writes no row.
TEST_F(DayCycleTest, TheDayBookKeepsTrainingDaysAndANewGameEmptiesIt)
{
    EXPECT_TRUE(dayBook().isEmpty());
    game.trainingMode = 1;
    game.daysLeft = 100000;
    game.money = 300;
    for (int guests : {1, 0}) {
        dayWith(guests);
        Form2->Button1Click();
    }
    ASSERT_EQ(dayBook().size(), 2);
    for (const DayRow& row : dayBook()) {
        EXPECT_EQ(row.daysLeft, 100000);
        EXPECT_EQ(row.money, 300);
        EXPECT_EQ(row.takings, 0);
    }
    EXPECT_EQ(dayBook()[0].visits, 1);
    EXPECT_EQ(dayBook()[1].visits, 0);
    // Restarting empties the book and its own new dawn adds no row.
    Form1->restarter();
    EXPECT_TRUE(dayBook().isEmpty());
}

TEST_F(DayCycleTest, TheRazziaOddsRiseAfterTheLastDay)
{
    // On these days doomsday makes no draw, so the seed stays 99 and nobody is busted.
    for (double days : {5.0, 1.0, 0.0}) { // no draw at all
        game.daysLeft = days;
        randSeed = 99;
        Form2->doomsday();
        EXPECT_EQ(randSeed, 99u) << days;
        EXPECT_EQ(game.busted, 0);
    }
    for (double days : {-1.0, -2.0, -3.0, -4.0, -5.0, -6.0, -7.0, -8.0, -9.0, -10.0, -25.0}) {
        const int32_t n = razziaRange(days);
        int raids = 0;
        // Each seed is set twice: once to predict the draw, then again so doomsday makes the same
        // draw.
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            randSeed = seed;
            const bool expected = Random(n) == 1;
            randSeed = seed;
            game.daysLeft = days;
            game.busted = 0;
            game.money = 800;
            Form2->doomsday();
            EXPECT_EQ(game.busted == 1, expected) << "days " << days << " seed " << seed;
            if (expected) {
                EXPECT_EQ(game.money, 0);
                ++raids;
            }
        }
        // Sixty seeds are enough for every range here to bring at least one raid.
        EXPECT_GT(raids, 0) << days;
    }
}

TEST_F(DayCycleTest, ARazziaEndsTheGameWithoutTheAccount)
{
    game.daysLeft = -12;
    game.money = 4000;
    StrainCatalogue[4].stock = 500;
    // With -12 days the range is 2; the third draw picks the seed that brings the police.
    seedWhere([] {
        Random(14);
        Random(16);
        return Random(2) == 1;
    });
    Form2->Button1Click();
    EXPECT_EQ(fakes().modals, QList<QDialog*>{Form12});
    EXPECT_TRUE(account.isEmpty());
    // a new game waits at the launcher
    EXPECT_EQ(game.money, 550);
    // Fifty-five hundred-odd money and 30 days are a fresh game's values, and the strain's stock
    // is emptied.
    EXPECT_EQ(game.daysLeft, 30);
    EXPECT_EQ(StrainCatalogue[4].stock, 0);
    EXPECT_EQ(game.allowClose, 1);
    EXPECT_TRUE(Form1->isVisible());
}

TEST_F(DayCycleTest, TheRazziaShowsThreePicturesForThreeThreeAndSixSeconds)
{
    script(Form12, [] {
        // The pictures stand for 2, 3 and 6 ticks, and the twelfth tick closes the form.
        const char* expected[12] = {"1", "1", "2", "2", "2", "3", "3", "3", "3", "3", "3", "closed"};
        for (int tick = 0; tick < 12; ++tick) {
            Form12->Timer1Timer();
            const char* shown = !Form12->isVisible()          ? "closed"
                              : !Form12->Image1->isHidden()   ? "1"
                              : !Form12->Image2->isHidden()   ? "2"
                              : !Form12->Image3->isHidden()   ? "3"
                                                              : "none";
            EXPECT_STREQ(shown, expected[tick]) << "tick " << tick + 1;
        }
    });
    game.razziaFrame = 7; // left over: the razzia starts from its first picture anyway
    Form2->police();
    EXPECT_EQ(game.razziaFrame, 0);
    EXPECT_FALSE(Form12->Image1->isHidden());
    EXPECT_EQ(game.busted, 1);
    EXPECT_EQ(game.money, 0);
    // The day is held while the razzia runs.
    EXPECT_EQ(game.timerHold, 1);
}
