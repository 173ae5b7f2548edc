// SPDX-License-Identifier: GPL-3.0-or-later
// Growing: the equipment, the crop's daily growth, water and drying, the harvest
// and the history windows.
#include "core/gamestate.h"
#include "core/launcher.h"
#include "core/numbers.h"
#include "core/random.h"
#include "supply/growwindow.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/kit/palette.h"
#include "ui/mainwindow.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <vector>

namespace {

// Which equipment the player owns.
struct Kit {
    // Each flag stands for one of the five ownership fields that own() writes, so a designated
    // initialiser such as {.lamp = true} names only what is owned and leaves the rest false.
    bool enhancers = false, lamp = false, reflector = false, aqua = false, hothouse = false;
};

// Writes all five ownership fields every time, so equipment that is not named becomes unowned;
// loops that call it for each case need no separate reset of the previous case's kit.
void own(const Kit& k)
{
    game.ownsGrowEnhancers = k.enhancers;
    game.ownsSodiumLamp = k.lamp;
    game.ownsReflector = k.reflector;
    game.ownsAquasystem = k.aqua;
    game.ownsHothouse = k.hothouse;
}

// The next draws for these ranges, without using them up.
std::vector<int> peek(const std::vector<int>& ranges)
{
    // Restoring the seed afterwards lets the code under test make exactly these draws again, so a
    // test can predict a result from the same luck the game is about to use.
    const uint32_t saved = randSeed;
    std::vector<int> out;
    for (int n : ranges)
        out.push_back(Random(n));
    randSeed = saved;
    return out;
}

} // namespace

class GrowTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // With timerHold at 1 the water timer leaves the bar alone, as
        // TheWaterTimerRestsWhileTheDayHoldsIt shows, so every test here starts with the timer
        // free to act.
        game.timerHold = 0; // the game is being played
    }

    // Water timer ticks; the boxes a tick leaves for after its slot come up
    // before the next tick, as they do in the running game.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            Form2->Timer1Timer();
            // Only MetaCall events are delivered, meaning the method calls the tick queued for
            // later; running them before the next tick reproduces the order in which a live game
            // shows those boxes.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
    }

    // A harvestable crop.
    void ripeCrop(double growth, double yield, double grade, const char* text)
    {
        // Sets the crop's fields directly instead of growing it day by day; a growth of 50 or more
        // is what makes the grow window offer the harvest, as the status test shows.
        game.plantGrowth = growth;
        game.harvestYield = yield;
        game.plantQualityGrade = grade;
        game.cropQualityText = QString::fromLatin1(text);
    }

    // A bought item is shown ticked and greyed out, while a merely ticked item stays enabled, so
    // checked plus disabled is the sign of ownership these tests look for.
    bool locked(QCheckBox* box) { return box->isChecked() && !box->isEnabled(); }
};

// ---------------------------------------------------------------- the grow window

TEST_F(GrowTest, EquipmentStandsInItsOrderWithItsCaptions)
{
    // The captions are compared character for character, padding included; the prices in them (20,
    // 50, 70, 200, 400) add up to the 740 that buying everything costs below.
    const char* const captions[] = {
        "Grow Enhancers                      20 Gulden", "Sodium-Lamp                           50 Gulden",
        "Reflector                                  70 Gulden", "Hydrophobic Aquasystem      200 Gulden",
        "Indoor-Hothouse                    400 Gulden"};
    const auto boxes = Form5->items();
    ASSERT_EQ(boxes.size(), 5u);
    // Geometry is only meaningful once the window has been laid out, so it is shown and hidden
    // again before the positions are compared.
    Form5->show(); // lays the window out
    Form5->hide();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(boxes[i]->text().toStdString(), captions[i]);
        if (i > 0) { // top to bottom on screen
            EXPECT_LT(boxes[i - 1]->geometry().top(), boxes[i]->geometry().top());
        }
    }
    // The box numbers do not follow the screen order: CheckBox1 is the lamp and CheckBox5 the
    // reflector, which is how the other tests use them.
    EXPECT_EQ(Form5->CheckBox1->text().left(11), QStringLiteral("Sodium-Lamp"));
    EXPECT_EQ(Form5->CheckBox5->text().left(9), QStringLiteral("Reflector"));
}

TEST_F(GrowTest, TickingALampEnablesBuyingAndUntickingDisablesIt)
{
    script(Form5, [&] {
        // The buy button starts disabled and follows the ticks: one enabled, unbought box ticked
        // enables it, and unticking that box disables it again.
        EXPECT_FALSE(Form5->Button1->isEnabled());
        Form5->CheckBox1->click();
        EXPECT_TRUE(Form5->Button1->isEnabled());
        Form5->CheckBox1->click();
        EXPECT_FALSE(Form5->Button1->isEnabled());
        Form5->Button2->click();
    });
    // The script queued for Form5 runs once the main window's grow button opens it as a modal; the
    // fakes record each modal opened, and exactly one is expected here.
    Form2->Button5Click();
    EXPECT_EQ(fakes().modals, QList<QDialog*>{Form5});
}

TEST_F(GrowTest, APurchaseIsAllOrNothing)
{
    struct Case {
        double money;
        std::vector<QCheckBox*> ticked;
        bool bought;
    };
    // Each case either buys every ticked item or nothing: 60 cannot pay for lamp plus reflector
    // (50 + 70 = 120), so not even the lamp is bought, and 739 falls one short of all five.
    const Case cases[] = {
        {50, {Form5->CheckBox1}, true}, // exactly enough
        {49, {Form5->CheckBox1}, false},
        {60, {Form5->CheckBox1, Form5->CheckBox5}, false},
        {740, Form5->items(), true},
        {739, Form5->items(), false},
        {-10, {Form5->CheckBox3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        // Every case restarts the game so ownership, locked boxes and history from the case before
        // cannot leak into this one.
        Form1->restarter();
        fakes().messages.clear();
        game.money = c.money;
        // A purchase may only raise the potential, so a bought case expects at least 100 and a
        // refused one exactly 100.
        game.yieldPotential = 100;
        const QStringList history = Form8->Memo1->lines();
        script(Form5, [&] {
            for (QCheckBox* box : c.ticked)
                box->click();
            Form5->Button1->click();
            if (c.bought) {
                EXPECT_TRUE(fakes().messages.isEmpty());
                // Every buying case has exactly the price of what it ticks, so the money ends at
                // zero.
                EXPECT_NEAR(game.money, 0, 1e-9);
                EXPECT_GE(game.yieldPotential, 100);
                // A purchase writes one history line per item bought.
                EXPECT_EQ(Form8->Memo1->lines().size(), history.size() + qsizetype(c.ticked.size()));
                for (QCheckBox* box : c.ticked)
                    EXPECT_TRUE(locked(box)) << box->text().toStdString();
                EXPECT_FALSE(Form5->Button1->isEnabled());
            } else {
                EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("Not enough money!")});
                EXPECT_EQ(game.money, c.money);
                EXPECT_EQ(game.yieldPotential, 100);
                EXPECT_EQ(Form8->Memo1->lines(), history);
                for (QCheckBox* box : c.ticked)
                    EXPECT_TRUE(box->isChecked() && box->isEnabled()) << box->text().toStdString();
                EXPECT_TRUE(Form5->Button1->isEnabled());
            }
            Form5->Button2->click();
        });
        Form2->Button5Click();
        // After the window closes, the ownership flag is 1 only for an item that was both ticked
        // and paid for; whatever was ticked in a refused purchase has been unticked.
        for (const Equipment& e : Form5->equipment()) {
            const bool ticked = std::find(c.ticked.begin(), c.ticked.end(), e.box) != c.ticked.end();
            EXPECT_EQ(*e.owned, c.bought && ticked ? 1 : 0) << e.box->text().toStdString();
            EXPECT_EQ(e.box->isChecked(), c.bought && ticked); // what was not bought is unticked
        }
        // The main window's money field is rewritten after the grow window closes, with a leading
        // space in front of the number.
        EXPECT_EQ(Form2->Edit5->text(), QStringLiteral(" ") + num(game.money));
    }
}

TEST_F(GrowTest, AfterTooExpensiveASmallerChoiceCanBeBought)
{
    game.money = 60;
    // The first attempt (50 + 70 against 60) is refused with one message; unticking the reflector
    // leaves the lamp alone at 50, which the second press buys, leaving 10.
    script(Form5, [&] {
        Form5->CheckBox1->click();
        Form5->CheckBox5->click();
        Form5->Button1->click();
        Form5->CheckBox5->click();
        Form5->Button1->click();
        Form5->Button2->click();
    });
    Form2->Button5Click();
    EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("Not enough money!")});
    EXPECT_EQ(game.money, 10);
    EXPECT_EQ(game.ownsSodiumLamp, 1);
    EXPECT_EQ(game.ownsReflector, 0);
    EXPECT_TRUE(locked(Form5->CheckBox1));
    EXPECT_FALSE(Form5->CheckBox5->isChecked());
    EXPECT_EQ(Form8->Memo1->lines().last(), QStringLiteral("-You bought a Sodium Lamp"));
}

TEST_F(GrowTest, APurchaseRaisesThePotentialItemByItemInTheTablesOrder)
{
    game.money = 1000;
    game.yieldPotential = 137;
    randSeed = 99;
    // One draw per item in the table's order: enhancers 19, lamp 11, reflector 11, aquasystem 16,
    // hothouse 21.
    const std::vector<int> raise = peek({19, 11, 11, 16, 21});
    double expected = 137;
    for (int r : raise)
        expected = Int((r + 100) * expected / 100);
    const int before = Form8->Memo1->lines().size();
    for (QCheckBox* box : Form5->items())
        box->setChecked(true);
    Form5->Button1Click();
    EXPECT_EQ(game.yieldPotential, expected);
    // All five items together cost 740, so 1000 - 740 leaves 260.
    EXPECT_EQ(game.money, 260);
    EXPECT_EQ(Form8->Memo1->lines().mid(before),
              (QStringList{"-You bought Grow Enhancers", "-You bought a Sodium Lamp", "-You bought Reflectors",
                           "-You bought a Hydrophobic Aquasystem", "-You bought an Indoor Hothouse"}));
    EXPECT_EQ(game.ownsGrowEnhancers + game.ownsSodiumLamp + game.ownsReflector + game.ownsAquasystem + game.ownsHothouse, 5);
}

TEST_F(GrowTest, ALampDrawOfSevenRaisesAHundredTo107)
{
    // The lamp alone draws once from a range of 11; with a draw of 7 the potential becomes Int(107
    // × 100 / 100) = 107.
    seedWhere([] { return Random(11) == 7; });
    game.yieldPotential = 100;
    Form5->CheckBox1->setChecked(true);
    Form5->Button1Click();
    EXPECT_EQ(game.yieldPotential, 107);
}

TEST_F(GrowTest, LeavingUnticksWhatWasNotBoughtAndKeepsWhatWas)
{
    game.money = 1000;
    script(Form5, [&] {
        // The lamp is bought for 50, leaving 950; the reflector and hothouse are then ticked but
        // never bought, and leaving the window must untick them.
        Form5->CheckBox1->click();
        Form5->Button1->click();
        Form5->CheckBox5->click();
        Form5->CheckBox4->click();
        Form5->Button2->click();
    });
    Form2->Button5Click();
    EXPECT_EQ(game.money, 950);
    EXPECT_TRUE(locked(Form5->CheckBox1));
    EXPECT_FALSE(Form5->CheckBox5->isChecked());
    EXPECT_FALSE(Form5->CheckBox4->isChecked());
    EXPECT_EQ(game.ownsReflector + game.ownsHothouse, 0);
    // Once the only remaining tick belongs to a locked, owned box, there is nothing left to buy,
    // so the button stays disabled.
    EXPECT_FALSE(Form5->Button1->isEnabled());

    // Shown again: the lamp is still ticked and locked, the others free.
    script(Form5, [&] {
        EXPECT_TRUE(locked(Form5->CheckBox1));
        for (QCheckBox* box : {Form5->CheckBox2, Form5->CheckBox3, Form5->CheckBox4, Form5->CheckBox5})
            EXPECT_TRUE(!box->isChecked() && box->isEnabled());
        EXPECT_FALSE(Form5->Button1->isEnabled());
        // Closing the window by any route, not just the leave button, unticks what was not bought.
        Form5->closeForm(); // any way out unticks
    });
    Form2->Button5Click();
}

TEST_F(GrowTest, EnhancersCanBeBoughtAgainAfterAHarvest)
{
    game.money = 1000;
    // A crop at growth 60 is ripe, so the harvest button is available from the start.
    ripeCrop(60, 100, 9, "Good Quality");
    script(Form5, [&] {
        Form5->CheckBox3->click();
        Form5->CheckBox1->click();
        Form5->Button1->click();
        EXPECT_TRUE(locked(Form5->CheckBox3));
        // Harvesting starts a new crop, which gives up the enhancers (20) but keeps the lamp (50);
        // the enhancers can then be bought a second time for 20, so 1000 - 90 is left.
        Form5->Button3->click();
        EXPECT_EQ(game.ownsGrowEnhancers, 0);
        EXPECT_TRUE(!Form5->CheckBox3->isChecked() && Form5->CheckBox3->isEnabled());
        EXPECT_TRUE(locked(Form5->CheckBox1));
        Form5->CheckBox3->click();
        EXPECT_TRUE(Form5->Button1->isEnabled());
        Form5->Button1->click();
        Form5->Button2->click();
    });
    Form2->Button5Click();
    EXPECT_EQ(game.ownsGrowEnhancers, 1);
    EXPECT_EQ(game.money, 1000 - 20 - 50 - 20);
}

TEST_F(GrowTest, TheStatusShowsTheCropAndUnlocksTheHarvestAboveFortyNine)
{
    struct Case {
        double growth;
        QStringList status;
        bool harvest;
    };
    const QString ripe = QStringLiteral("                      Nice Quality");
    // Growth under 20 reads "Nothing grows", 20 to 49 "Something grows", and from 50 on the status
    // gives the grams from harvestYield (77) on a second line with the quality text, turns green
    // and enables the harvest.
    const Case cases[] = {
        {1, {"Grow Status: Nothing grows"}, false},
        {19, {"Grow Status: Nothing grows"}, false},
        {20, {"Grow Status: Something grows"}, false},
        {49, {"Grow Status: Something grows"}, false},
        {50, {"Grow Status: ca.77 gramms", ripe}, true},
        {101, {"Grow Status: ca.77 gramms", ripe}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.growth);
        ripeCrop(c.growth, 77, 10, "Nice Quality");
        // Putting the growth into the money gives each case a different value, so the check on
        // Edit5 proves the main window was refreshed after every close.
        game.money = c.growth; // the main window is refreshed after the window
        script(Form5, [&] {
            EXPECT_EQ(Form5->Memo2->lines(), c.status);
            EXPECT_EQ(Form5->statusColour(), c.harvest ? QColor(palette::kRipeGreen) : QColor(Qt::black));
            EXPECT_EQ(Form5->Button3->isEnabled(), c.harvest);
            Form5->Button2->click();
        });
        Form2->Button5Click();
        EXPECT_EQ(Form2->Edit5->text(), QStringLiteral(" ") + num(c.growth));
    }
}

TEST_F(GrowTest, GrowHistoryAndGrowHelpOpenFromTheGrowWindow)
{
    script(Form30, [&] {
        // The only grow line so far is the one the new game's first morning wrote for day 30.
        EXPECT_EQ(Form30->ListBox1->rows(), QStringList{QStringLiteral("-Day : 30 -> Nothing grows")});
        Form30->Button1->click();
    });
    script(Form31, [&] {
        const QStringList help = Form31->Memo1->lines();
        // The help text has 15 lines, with empty lines at 1, 3, 11 and 13.
        ASSERT_EQ(help.size(), 15);
        EXPECT_EQ(help.first(), QStringLiteral("4 Rules :"));
        EXPECT_EQ(help[7], QStringLiteral("                                                    Useless without Sodium Lamp"));
        EXPECT_EQ(help.last(), QStringLiteral("4.Luck is involved."));
        for (int blank : {1, 3, 11, 13})
            EXPECT_TRUE(help[blank].isEmpty());
        Form31->closeForm();
    });
    script(Form5, [&] {
        // The two grow-window buttons open the history and then the help, each modal over the grow
        // window, which yields the order of modals checked below.
        Form5->Button4->click();
        Form5->Button5->click();
        Form5->Button2->click();
    });
    Form2->Button5Click();
    EXPECT_EQ(fakes().modals, (QList<QDialog*>{Form5, Form30, Form31}));
}

// ---------------------------------------------------------------- a new crop

TEST_F(GrowTest, ANewCropsPotentialIsMultipliedByTheEquipmentInOrder)
{
    struct Case {
        Kit kit;
        double potential;
    };
    // base 169: the cuts after each factor make the order matter
    const Case cases[] = {
        {{}, 169},
        {{.enhancers = true}, 169},
        {{.lamp = true}, 185},
        {{.reflector = true}, 185},
        {{.lamp = true, .reflector = true}, 203},
        {{.lamp = true, .reflector = true, .aqua = true}, 223},
        {{.hothouse = true}, 211},
        {{.lamp = true, .reflector = true, .aqua = true, .hothouse = true}, 278}, // hothouse first would give 280
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.potential);
        own(c.kit);
        // The enhancers box is made to look bought so the test can see the new crop unlock it
        // again.
        Form5->CheckBox3->setChecked(c.kit.enhancers);
        Form5->CheckBox3->setEnabled(!c.kit.enhancers);
        Form2->ProgressBar1->setValue(0);
        Form2->ProgressBar1->hide();
        // -1 is the state of an empty, blinking bar; the new crop must end it and refill the bar.
        game.waterState = -1;
        game.plantGrowth = 70;
        game.harvestYield = 123;
        // The new crop's first draw is from 120; fixing it at 119 gives every case the same base
        // of 169.
        seedWhere([] { return Random(120) == 119; });
        // The grade is the second draw, from 8, plus 11, so a new crop's grade lies between 11 and
        // 18.
        const int grade = peek({120, 8})[1] + 11;
        Form2->newharvest();
        EXPECT_EQ(game.yieldPotential, c.potential);
        EXPECT_EQ(game.plantGrowth, 1);
        EXPECT_EQ(game.plantQualityGrade, grade);
        // A new crop leaves harvestYield alone; only the next daily step recomputes it.
        EXPECT_EQ(game.harvestYield, 123); // until the next day's step
        EXPECT_EQ(Form2->ProgressBar1->value(), 100);
        EXPECT_FALSE(Form2->ProgressBar1->isHidden());
        EXPECT_EQ(game.waterState, 0);
        EXPECT_EQ(game.ownsGrowEnhancers, 0);
        EXPECT_TRUE(!Form5->CheckBox3->isChecked() && Form5->CheckBox3->isEnabled());
    }
}

// ---------------------------------------------------------------- the daily growth

TEST_F(GrowTest, ADayAddsGrowthWithinTheRangeOfTheEquipment)
{
    struct Case {
        const char* name;
        Kit kit;
        double least, most;
        // When a range's ends can only be reached by several lucky draws at once, 400 seeds may
        // not show them, so for such a case only the bounds are checked.
        bool bothEndsSeen; // the ends are likely enough to turn up in the sample
    };
    const Case cases[] = {
        {"none", {}, 2, 7, true},
        {"enhancers", {.enhancers = true}, 6, 12, true},
        {"lamp", {.lamp = true}, 2, 10, true},
        {"lamp and reflector", {.lamp = true, .reflector = true}, 5, 13, true},
        {"reflector without a lamp", {.reflector = true}, 2, 7, true},
        {"aquasystem", {.aqua = true}, 2, 12, true},
        {"hothouse", {.hothouse = true}, 5, 14, true},
        {"everything", {true, true, true, true, true}, 12, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double least = 1000, most = -1000;
        for (uint32_t i = 0; i < 400; ++i) {
            own(c.kit);
            game.plantGrowth = 1;
            game.plantQualityGrade = 15;
            // Spreads the 400 starting seeds apart so the sample covers many different draws.
            randSeed = i * 2654435761u + 17;
            Form2->setthedaysnewborn();
            // Growth starts at 1 each time, so subtracting 1 leaves just what the day added.
            least = std::min(least, game.plantGrowth - 1);
            most = std::max(most, game.plantGrowth - 1);
        }
        EXPECT_GE(least, c.least);
        EXPECT_LE(most, c.most);
        if (c.bothEndsSeen) {
            EXPECT_EQ(least, c.least);
            EXPECT_EQ(most, c.most);
        }
    }
}

TEST_F(GrowTest, AReflectorWithoutALampChangesNothingInTheDailyStep)
{
    for (uint32_t seed : {3u, 77u, 1234567u}) {
        double result[2][4];
        for (int withReflector = 0; withReflector < 2; ++withReflector) {
            // The aquasystem is owned in both runs so the day has draws of its own; a matching
            // randSeed afterwards shows the lone reflector did not consume any draw.
            own({.reflector = withReflector == 1, .aqua = true});
            game.plantGrowth = 30;
            game.plantQualityGrade = 12;
            game.yieldPotential = 150;
            randSeed = seed;
            Form2->setthedaysnewborn();
            result[withReflector][0] = game.plantGrowth;
            result[withReflector][1] = game.plantQualityGrade;
            result[withReflector][2] = game.yieldPotential;
            result[withReflector][3] = randSeed;
        }
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(result[0][k], result[1][k]) << seed;
    }
}

TEST_F(GrowTest, TheDaysDrawsComeInTheirWrittenOrder)
{
    // With everything owned the day draws: growth 6, enhancers 2, lamp 4, 17, 30,
    // reflector 15, 15, aquasystem 6, 85, 12, hothouse 5, 5, 7.
    int gradeSteps = 0, potentialSteps = 0;
    for (uint32_t i = 0; i < 600; ++i) {
        own({true, true, true, true, true});
        game.plantGrowth = 10;
        game.plantQualityGrade = 14;
        game.yieldPotential = 160;
        randSeed = i * 2654435761u + 5;
        const std::vector<int> d = peek({6, 2, 4, 17, 30, 15, 15, 6, 85, 12, 5, 5, 7});
        double growth = 10 + 2 + d[0] + 4 + d[1] + d[2] + 3 + d[7] + 3 + d[10];
        // The grade falls by one for each of four hits: the lamp's draw from 17 equal to 5, the
        // reflector's first draw from 15 equal to 5, the aquasystem's draw from 85 in 50..59, and
        // the hothouse's second draw from 5 equal to 3.
        double grade = 14 - (d[3] == 5) - (d[5] == 5) - (d[8] / 10 == 5) - (d[11] == 3);
        double potential = 160;
        // The lamp's draw from 30, the reflector's second draw from 15 and the aquasystem's draw
        // from 12 raise the potential by 5% when equal to 5, the hothouse's draw from 7 by 4%;
        // e.g. 160 → Int(160 × 105 / 100) = 168.
        const std::pair<bool, double> raises[] = {{d[4] == 5, 105}, {d[6] == 5, 105}, {d[9] == 5, 105}, {d[12] == 5, 104}};
        for (const auto& [hit, f] : raises)
            if (hit) {
                potential = Int(potential * f / 100);
                ++potentialSteps;
            }
        gradeSteps += int(14 - grade);
        Form2->setthedaysnewborn();
        ASSERT_EQ(game.plantGrowth, growth) << i;
        ASSERT_EQ(game.plantQualityGrade, grade) << i;
        ASSERT_EQ(game.yieldPotential, potential) << i;
        // The yield is the potential times the growth in percent, cut: potential 168 at growth 30
        // gives Int(50.4) = 50.
        ASSERT_EQ(game.harvestYield, Int(potential * growth / 100)) << i;
    }
    // The counters make sure the 600 seeds actually hit the grade and potential branches instead
    // of passing without ever testing them.
    EXPECT_GT(gradeSteps, 20);
    EXPECT_GT(potentialSteps, 20);
}

TEST_F(GrowTest, TheGradeNeverFallsBelowFive)
{
    bool lucky = false;
    for (uint32_t i = 0; i < 100; ++i) {
        own({true, true, true, true, true});
        game.plantGrowth = 10;
        game.plantQualityGrade = 5;
        randSeed = i * 2654435761u + 9;
        // Records whether any seed drew the lamp's grade-lowering 5, so the floor at 5 is known to
        // have been pushed against at least once.
        lucky = lucky || peek({6, 2, 4, 17})[3] == 5;
        Form2->setthedaysnewborn();
        ASSERT_EQ(game.plantQualityGrade, 5);
        ASSERT_EQ(game.cropQualityText, QStringLiteral("You made GOD-Grass!"));
    }
    EXPECT_TRUE(lucky);
}

TEST_F(GrowTest, TheQualityTextFollowsTheGrade)
{
    const char* const texts[] = {"You made GOD-Grass!", "HammerComaBongGrass", "Killer Grass", "Very good Quality",
                                 "Good Quality", "Nice Quality", "Ok Quality", "Average Quality",
                                 "Lowest Average Quality", "No good Quality", "Bad Quality", "Really bad Quality",
                                 "Really bad Quality", "Worst tobac quality"};
    // Grades 5 to 18 map to the texts in order, index grade - 5; grades 16 and 17 share "Really
    // bad Quality".
    for (int grade = 5; grade <= 18; ++grade) {
        game.plantGrowth = 10;
        game.plantQualityGrade = grade; // no equipment: the grade stays
        Form2->setthedaysnewborn();
        EXPECT_EQ(game.cropQualityText.toStdString(), texts[grade - 5]) << grade;
    }
}

TEST_F(GrowTest, TheGrowLineSaysWhatTheCropHasBecome)
{
    struct Case {
        // With no equipment and a growth draw of 0 the day adds exactly 2, so 17 → 19 stays below
        // 20, 18 → 20 starts to grow, and 48 → 50 is ripe at Int(160 × 50 / 100) = 80 g of grade
        // 9.
        double daysLeft, growth; // growth before a day that adds exactly 2
        const char* line;
    };
    // Days from 10 upwards are preceded by one space, single digits and negative days by two.
    const Case cases[] = {
        {25, 17, "-Day : 25 -> Nothing grows"},
        {25, 18, "-Day : 25 -> Something grows"},
        {9, 47, "-Day :  9 -> Something grows"},
        {10, 48, "-Day : 10 -> ca.80g Good Quality"},
        {0, 48, "-Day :  0 -> ca.80g Good Quality"},
        {-3, 48, "-Day :  -3 -> ca.80g Good Quality"},
    };
    for (const Case& c : cases) {
        game.daysLeft = c.daysLeft;
        game.plantGrowth = c.growth;
        game.plantQualityGrade = 9;
        game.yieldPotential = 160;
        // The daily step disables the harvest button even when the crop has just become ripe, so
        // it starts enabled here to show that.
        Form5->Button3->setEnabled(true);
        seedWhere([] { return Random(6) == 0; });
        Form2->setthedaysnewborn();
        EXPECT_EQ(Form8->Memo3->lines().last().toStdString(), c.line);
        EXPECT_EQ(Form30->ListBox1->rows().last().toStdString(), c.line);
        EXPECT_FALSE(Form5->Button3->isEnabled());
    }
}

TEST_F(GrowTest, AnOverRipeCropStopsGrowingAndLosesATenthADay)
{
    own({.lamp = true, .hothouse = true});
    // Above a growth of 100 the crop no longer grows and its yield loses a tenth each day, cut:
    // 150 → 135 → Int(121.5) = 121 → Int(108.9) = 108.
    ripeCrop(101, 150, 9, "Good Quality");
    game.yieldPotential = 200;
    // daysLeft is not advanced in the loop, so every line reads day 12.
    game.daysLeft = 12;
    for (double expected : {135, 121, 108}) {
        const uint32_t seed = randSeed;
        Form2->setthedaysnewborn();
        EXPECT_EQ(game.harvestYield, expected);
        EXPECT_EQ(game.plantGrowth, 101);
        EXPECT_EQ(game.plantQualityGrade, 9);
        EXPECT_EQ(game.yieldPotential, 200);
        EXPECT_EQ(randSeed, seed); // no luck is drawn for it
        EXPECT_EQ(Form8->Memo3->lines().last(), QStringLiteral("-Day : 12 -> ca.") + num(expected) + QStringLiteral("g Good Quality"));
    }
}

TEST_F(GrowTest, TheShortHistoryKeepsTheRecentDaysAndTheFullOneKeepsAll)
{
    // The new game's first morning wrote the line for day 30.
    for (double day = 29; day >= 5; --day) {
        // Days 29 down to 5 are 25 steps; with day 30 and the header line the full log holds 27
        // lines, and the short list keeps the last 15, days 19 to 5.
        game.daysLeft = day;
        Form2->setthedaysnewborn();
    }
    const QStringList shortRows = Form30->ListBox1->rows();
    ASSERT_EQ(shortRows.size(), 15);
    EXPECT_TRUE(shortRows.first().startsWith(QStringLiteral("-Day : 19 -> "))) << shortRows.first().toStdString();
    EXPECT_TRUE(shortRows.last().startsWith(QStringLiteral("-Day :  5 -> "))) << shortRows.last().toStdString();
    const QStringList full = Form8->Memo3->lines();
    ASSERT_EQ(full.size(), 1 + 26);
    EXPECT_EQ(full.first(), QStringLiteral("-This is to check your grow status over the days."));
    EXPECT_TRUE(full[1].startsWith(QStringLiteral("-Day : 30 -> ")));
    // The short list is the tail of the full log, line for line.
    EXPECT_EQ(full.mid(full.size() - 15), shortRows);
}

// ---------------------------------------------------------------- water and drying

TEST_F(GrowTest, WaterFillsTheBarAndStopsItsBlinking)
{
    Form2->ProgressBar1->setValue(0);
    Form2->ProgressBar1->hide();
    game.waterState = -1;
    // Watering refills the bar, shows it again if it was blinking, and resets the empty state.
    Form2->Button4Click();
    EXPECT_EQ(Form2->ProgressBar1->value(), 100);
    EXPECT_FALSE(Form2->ProgressBar1->isHidden());
    EXPECT_EQ(game.waterState, 0);
}

TEST_F(GrowTest, TheWaterTimerRestsWhileTheDayHoldsIt)
{
    Form2->ProgressBar1->setValue(50);
    game.timerHold = 1;
    ticks(5);
    EXPECT_EQ(Form2->ProgressBar1->value(), 50);
    game.timerHold = 0;
    ticks(5);
    // Without the aquasystem each free tick takes one point, so five ticks take 50 to 45.
    EXPECT_EQ(Form2->ProgressBar1->value(), 45);
}

TEST_F(GrowTest, TheAquasystemHalvesTheFallOfTheBar)
{
    struct Case {
        bool aqua;
        std::vector<int> firstTicks;
        int after40;
    };
    // With the aquasystem the bar falls on the first tick and then only on even ticks, so 40 ticks
    // take 21 points (100 → 79) instead of 40 (100 → 60).
    const Case cases[] = {
        {false, {99, 98, 97, 96, 95, 94}, 60},
        {true, {99, 98, 98, 97, 97, 96}, 79},
    };
    for (const Case& c : cases) {
        own({.aqua = c.aqua});
        Form2->Button4Click();
        std::vector<int> seen;
        for (size_t i = 0; i < c.firstTicks.size(); ++i) {
            ticks(1);
            seen.push_back(Form2->ProgressBar1->value());
        }
        EXPECT_EQ(seen, c.firstTicks) << c.aqua;
        ticks(40 - int(c.firstTicks.size()));
        EXPECT_EQ(Form2->ProgressBar1->value(), c.after40) << c.aqua;
    }
}

TEST_F(GrowTest, TheEmptyBarBlinksUntilWatered)
{
    own({.aqua = true});
    // Drying takes 3 off any growth above 20, and the crop dies if that leaves it below 20; at
    // exactly 20 it neither shrinks nor dies.
    game.plantGrowth = 20; // neither shrinks nor dies
    Form2->ProgressBar1->setValue(1);
    // The bar at 1 empties on the first tick; from then on each tick flips its visibility,
    // starting with hidden.
    game.waterState = 1;
    std::vector<bool> shown;
    for (int i = 0; i < 5; ++i) {
        ticks(1);
        shown.push_back(!Form2->ProgressBar1->isHidden());
        EXPECT_EQ(Form2->ProgressBar1->value(), 0);
        EXPECT_EQ(game.waterState, -1); // the aquasystem gives nothing back now
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(game.plantGrowth, 20);
    Form2->Button4Click();
    EXPECT_FALSE(Form2->ProgressBar1->isHidden());
}

TEST_F(GrowTest, AnEmptyBarDriesTheCropOutTickByTick)
{
    struct Case {
        double growth;
        std::vector<double> after; // growth after each tick; 1 is the new crop
        bool dies;
    };
    // Growth loses 3 per tick while above 20: 60 reaches 21, then 18 kills it; 15 dies at once; 23
    // stops at 20. A new crop starts at growth 1.
    const Case cases[] = {
        {60, {57, 54, 51, 48, 45, 42, 39, 36, 33, 30, 27, 24, 21, 1}, true},
        {15, {1}, true},
        {23, {20, 20, 20}, false},
        {50, {47, 44, 41, 38, 35, 32, 29, 26, 23, 20, 20}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.growth);
        fakes().messages.clear();
        own({.enhancers = true});
        game.plantGrowth = c.growth;
        game.yieldPotential = 200;
        game.harvestYield = 120;
        Form2->ProgressBar1->setValue(0);
        std::vector<double> seen;
        for (size_t i = 0; i < c.after.size(); ++i) {
            ticks(1);
            seen.push_back(game.plantGrowth);
            if (i == 0 && c.growth == 60) {
                // While drying, the yield is recomputed from the potential: Int(200 × 57 / 100) =
                // 114.
                EXPECT_EQ(game.harvestYield, 114); // a ripe crop loses grams as it dries
            }
        }
        EXPECT_EQ(seen, c.after);
        if (c.dies) {
            EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("All your plants died a cruel death!")});
            EXPECT_EQ(game.harvestYield, 0);
            EXPECT_EQ(Form2->ProgressBar1->value(), 100);
            EXPECT_FALSE(Form2->ProgressBar1->isHidden());
            EXPECT_EQ(game.waterState, 0);
            // The enhancers being lost shows that the dead crop was replaced by a new one.
            EXPECT_EQ(game.ownsGrowEnhancers, 0); // a new crop
        } else {
            EXPECT_TRUE(fakes().messages.isEmpty());
            EXPECT_EQ(Form2->ProgressBar1->value(), 0);
        }
    }
}

TEST_F(GrowTest, TheNewCropIsInPlaceBeforeTheDeathMessage)
{
    game.plantGrowth = 15;
    game.autoCursor = 1;
    Form2->ProgressBar1->setValue(0);
    int nested = 0;
    // The box's callback runs while the message is open, so it sees the state the timer would
    // find; the counter lets only the first call tick, so a box raised by those ticks cannot
    // recurse.
    fakes().onMessage = [&](const QString&) {
        // the timer keeps ticking inside the box
        EXPECT_EQ(game.plantGrowth, 1);
        EXPECT_EQ(Form2->ProgressBar1->value(), 100);
        EXPECT_FALSE(Form2->ProgressBar1->isHidden());
        if (nested++ == 0)
            ticks(3);
    };
    ticks(1);
    EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("All your plants died a cruel death!")});
    EXPECT_EQ(fakes().cursorCentred, 1);
    EXPECT_EQ(game.plantGrowth, 1);
    // The new crop's full bar has lost three points to the three ticks run inside the box.
    EXPECT_EQ(Form2->ProgressBar1->value(), 97);
    // waterState is above -1, so the refilled bar is not in its empty, blinking state.
    EXPECT_GT(game.waterState, -1);
}

TEST_F(GrowTest, TheBarWarnsOnceAtTen)
{
    for (int cursor : {1, 0}) {
        fakes() = Fakes{};
        game.autoCursor = cursor;
        // 12 → 11 → 10 warns → 9 → 8; the box must open with the bar at exactly 10 and only that
        // once.
        Form2->ProgressBar1->setValue(12);
        fakes().onMessage = [&](const QString&) { EXPECT_EQ(Form2->ProgressBar1->value(), 10); };
        ticks(4);
        EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("do not forget to water your plants!")});
        // The cursor is centred on the box only when autoCursor is set.
        EXPECT_EQ(fakes().cursorCentred, cursor);
        EXPECT_EQ(Form2->ProgressBar1->value(), 8);
    }
}

// The warning box is a real modal box: it holds its own event loop until the
// player presses OK. The real water timer (run fast here) goes on ticking
// under it, the crop dries out and dies, and the death box stacks on top.
TEST_F(GrowTest, TheBarKeepsFallingWhileItsBoxesAreOpen)
{
    // Growth 30 dries 27, 24, 21 and then dies at 18, so the crop dies a few ticks after the bar
    // empties.
    game.plantGrowth = 30;
    game.autoCursor = 0;
    Form2->ProgressBar1->setValue(12);
    QStringList opened;
    QList<int> barWhenDead;
    fakes().onMessage = [&](const QString& text) {
        opened << text;
        if (text == QStringLiteral("All your plants died a cruel death!")) {
            barWhenDead << Form2->ProgressBar1->value();
            // The death box closes at once so the timer can water the new crop while the warning
            // box stays open.
            return; // OK at once
        }
        // The player leaves the warning open until the crop has died and the
        // new one has drunk a little.
        QEventLoop box;
        QTimer poll;
        QElapsedTimer open;
        open.start();
        QObject::connect(&poll, &QTimer::timeout, &box, [&] {
            // The warning closes once the death has been seen and the new crop's bar has dropped
            // to 97 or lower, or after 20 seconds so a stuck run cannot hang.
            if ((!barWhenDead.isEmpty() && Form2->ProgressBar1->value() <= 97) || open.elapsed() > 20000)
                box.quit();
        });
        poll.start(5);
        box.exec();
    };
    // The real timer at 10 ms drives the ticks here, through the nested event loop, instead of
    // ticks().
    Form2->Timer1->start(10);
    spinUntil([&opened] { return opened.size() >= 2; }, 20000);
    Form2->Timer1->stop();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("do not forget to water your plants!"),
                                   QStringLiteral("All your plants died a cruel death!")}));
    // The death box opens with the new crop's bar already full.
    EXPECT_EQ(barWhenDead, QList<int>{100});
    EXPECT_EQ(game.plantGrowth, 1);
    EXPECT_LE(Form2->ProgressBar1->value(), 97);
}

// ---------------------------------------------------------------- the harvest

TEST_F(GrowTest, AHarvestMixesIntoTheHomegrownStock)
{
    struct Case {
        double stock, grade;       // Homegrown before
        double cropGrade, grams;   // the harvest
        double newStock, newGrade;
        bool mixed;
    };
    const Case cases[] = {
        {40, 12, 8, 80, 120, 9, true}, // Int((12 × 40 + 8 × 80) / 120)
        {0, 0, 8, 80, 80, 8, false},
        {0.5, 15, 8, 80, 80.5, 8, false}, // less than a gram left is not mixed
        {1, 18, 5, 99, 100, 5, true},     // Int(5.13)
        {300, 6, 18, 30, 330, 7, true},   // Int(7.09)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock);
        fakes() = Fakes{};
        StrainCatalogue[kHomegrown].stock = c.stock;
        StrainCatalogue[kHomegrown].qualityGrade = c.grade;
        ripeCrop(60, c.grams, c.cropGrade, "Some Quality");
        // A luck draw of 0 from 10 leaves the grams unchanged whatever sign follows.
        seedWhere([] { return Random(10) == 0; }); // no luck either way
        Form5->Button3->setEnabled(true);
        Form5->Button3Click();
        EXPECT_EQ(StrainCatalogue[kHomegrown].stock, c.newStock);
        EXPECT_EQ(StrainCatalogue[kHomegrown].qualityGrade, c.newGrade);
        const QString report = QStringLiteral("Harvest Time: You got ") + num(c.grams) + QStringLiteral("g of Some Quality");
        QStringList messages;
        if (c.mixed)
            messages << QStringLiteral("You mix it up with what you still have of Homegrown dope.");
        messages << report;
        // The mixing message, when there is one, comes before the harvest report, and a single
        // beep goes with them.
        EXPECT_EQ(fakes().messages, messages);
        EXPECT_EQ(fakes().beeps, 1);
        EXPECT_EQ(Form8->Memo1->lines().last(), QStringLiteral("-") + report);
        EXPECT_EQ(Form2->Edit9->text(), num(c.newStock)); // Homegrown is Grass
        EXPECT_EQ(Form2->Edit8->text(), QStringLiteral("0"));
        // a new crop at once
        EXPECT_EQ(game.plantGrowth, 1);
        // The new crop is below 20, so the window shows it unripe, in black, with nothing to
        // harvest.
        EXPECT_FALSE(Form5->Button3->isEnabled());
        EXPECT_EQ(Form5->Memo2->lines(), QStringList{QStringLiteral("Grow Status: Nothing grows")});
        EXPECT_EQ(Form5->statusColour(), QColor(Qt::black));
    }
}

TEST_F(GrowTest, AHarvestGainsOrLosesUpToNinePercentByLuck)
{
    struct Case {
        int percent, sign; // Random(10), Random(2)
        double grams;      // from a crop of 250 g
    };
    // The change is Int(250 × percent / 100), added when the sign draw is 1 and taken away when it
    // is 0: 9% gives 22, so 272 or 228.
    const Case cases[] = {{0, 1, 250}, {4, 1, 260}, {4, 0, 240}, {9, 1, 272}, {9, 0, 228}};
    for (const Case& c : cases) {
        StrainCatalogue[kHomegrown].stock = 0;
        ripeCrop(80, 250, 10, "Nice Quality");
        seedWhere([&] { return Random(10) == c.percent && Random(2) == c.sign; });
        Form5->Button3Click();
        EXPECT_EQ(StrainCatalogue[kHomegrown].stock, c.grams) << c.percent << " " << c.sign;
    }
}

TEST_F(GrowTest, TheTimerInsideTheHarvestMessagesFindsTheCropHarvested)
{
    StrainCatalogue[kHomegrown].stock = 40;
    StrainCatalogue[kHomegrown].qualityGrade = 12;
    ripeCrop(60, 80, 8, "Very good Quality");
    Form2->ProgressBar1->setValue(0); // the player forgot to water
    seedWhere([] { return Random(10) == 0; });
    // Ticking inside each message box shows the harvest and the new crop are already in place
    // before the boxes open; otherwise the empty bar would be drying the old crop.
    fakes().onMessage = [&](const QString&) { ticks(2); };
    Form5->Button3Click();
    EXPECT_EQ(fakes().messages.size(), 2);
    EXPECT_EQ(fakes().messages.last(), QStringLiteral("Harvest Time: You got 80g of Very good Quality"));
    // 40 g of grade 12 mixed with 80 g of grade 8 gives 120 g of grade 9, as in the mixing cases.
    EXPECT_EQ(StrainCatalogue[kHomegrown].stock, 120);
    EXPECT_EQ(StrainCatalogue[kHomegrown].qualityGrade, 9);
    EXPECT_EQ(game.plantGrowth, 1);
    // Four ticks across the two boxes took the new crop's full bar from 100 to 96.
    EXPECT_EQ(Form2->ProgressBar1->value(), 96); // the new crop came watered
}

TEST_F(GrowTest, ACropThatDiedWhileTheWindowWasOpenCannotBeHarvested)
{
    ripeCrop(51, 90, 10, "Nice Quality");
    Form2->ProgressBar1->setValue(0);
    script(Form5, [&] {
        ASSERT_TRUE(Form5->Button3->isEnabled());
        // The eleventh tick takes 21 to 18 and kills the crop; the twelfth lands on the new crop.
        ticks(12); // 51 dries down to 18 and dies
        EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("All your plants died a cruel death!")});
        fakes().messages.clear();
        // A disabled button ignores click(), so the dead crop's harvest cannot run: no box, no
        // beep and no stock.
        Form5->Button3->click();
        EXPECT_FALSE(Form5->Button3->isEnabled());
        Form5->Button2->click();
    });
    Form2->Button5Click();
    EXPECT_TRUE(fakes().messages.isEmpty());
    EXPECT_EQ(fakes().beeps, 0);
    EXPECT_EQ(StrainCatalogue[kHomegrown].stock, 0);
    EXPECT_EQ(game.plantGrowth, 1);
}

// While the grow window is open, its status and "Harvest Time !" follow the
// crop as it dries out: the grams shrink, then it is no longer ripe, then a
// new crop stands in the dead one's place.
TEST_F(GrowTest, TheOpenGrowWindowFollowsTheCrop)
{
    // At a potential of 200, growth 57 reads as 114 g and each tick takes 3 growth and 6 g off.
    ripeCrop(57, 114, 10, "Nice Quality");
    game.yieldPotential = 200;
    Form2->ProgressBar1->setValue(0);
    const QString quality = QString(22, QLatin1Char(' ')) + QStringLiteral("Nice Quality");
    const QColor green(palette::kRipeGreen);
    script(Form5, [&] {
        EXPECT_EQ(Form5->Memo2->lines(), (QStringList{QStringLiteral("Grow Status: ca.114 gramms"), quality}));
        ticks(1); // 54
        EXPECT_EQ(Form5->Memo2->lines(), (QStringList{QStringLiteral("Grow Status: ca.108 gramms"), quality}));
        EXPECT_TRUE(Form5->Button3->isEnabled());
        EXPECT_EQ(Form5->statusColour(), green);
        ticks(2); // 51, 48
        // At growth 48 the crop is no longer ripe, so the grams, the green colour and the harvest
        // all go.
        EXPECT_EQ(Form5->Memo2->lines(), QStringList{QStringLiteral("Grow Status: Something grows")});
        EXPECT_FALSE(Form5->Button3->isEnabled());
        EXPECT_EQ(Form5->statusColour(), QColor(Qt::black));
        ticks(10); // 45 ... 21, 18: dead, and a new crop
        EXPECT_EQ(Form5->Memo2->lines(), QStringList{QStringLiteral("Grow Status: Nothing grows")});
        EXPECT_FALSE(Form5->Button3->isEnabled());
        Form5->Button2->click();
    });
    Form2->Button5Click();
    EXPECT_EQ(game.plantGrowth, 1);
}

// ---------------------------------------------------------------- the History window

TEST_F(GrowTest, TheHistoryShowsTheAverageCustomersAndTheDopeSold)
{
    struct Case {
        double daysLeft, customers, grams;
        const char* average;
        const char* sold;
    };
    // The average is customers over days played, 30 - daysLeft, cut to two decimals: 7 / 3 = 2.33,
    // 20 / 7 = 2.857 → 2.85, 100 / 35 → 2.85; no finished day, or a daysLeft above 30, leaves it
    // empty. Grams are shown in kilograms.
    const Case cases[] = {
        {30, 1, 0, "", "0 kg"}, // the first day is not over
        {29, 7, 1500, "7", "1.5 kg"},
        {27, 7, 250, "2.33", "0.25 kg"},
        {23, 20, 12345, "2.85", "12.345 kg"}, // cut, not rounded
        {0, 31, 60, "1.03", "0.06 kg"},
        {-5, 100, 0, "2.85", "0 kg"},
        {1000, 50, 10, "", "0.01 kg"}, // training mode: the days stand still
    };
    for (const Case& c : cases) {
        game.daysLeft = c.daysLeft;
        game.customersTotal = c.customers;
        game.gramsSoldTotal = c.grams;
        // A stale value shows the field is rewritten on every opening, even to an empty text.
        Form8->Edit6->setText(QStringLiteral("stale"));
        script(Form8, [&] {
            EXPECT_EQ(Form8->Edit6->text().toStdString(), c.average) << c.daysLeft;
            EXPECT_EQ(Form8->Edit7->text().toStdString(), c.sold) << c.daysLeft;
            Form8->closeForm();
        });
        Form2->Button8Click();
    }
    // The history button opens the History window modally once per case.
    EXPECT_EQ(fakes().modals.size(), qsizetype(std::size(cases)));
}
