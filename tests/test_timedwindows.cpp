// SPDX-License-Identifier: GPL-3.0-or-later
// The windows with clocks of their own, on real timers, minimised by the
// desktop in the middle of their waits: a minimise is not the game putting a
// window away, so every wait runs out on time behind the minimised window, and
// a restore neither restarts nor sets back a clock. And the hide and show of
// the main window around a day of many visits leaves every clock on its rule's
// interval. (The clocks are shortened here where the rule's wait is long; what
// is tested is that nothing stops or restarts them.)
#include "core/account.h"
#include "core/gamestate.h"
#include "core/launcher.h"
#include "core/razzia.h"
#include "shop/shopwindow.h"
#include "tests/eventplay.h"
#include "ui/kit/restingclock.h"
#include "ui/mainwindow.h"
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

class TimedWindows : public GameTest {
protected:
    // What the desktop does on a minimise and a restore: Qt sends the window
    // spontaneous hide and show events.
    static void minimise(QWidget* w) { w->setWindowState(w->windowState() | Qt::WindowMinimized); }
    static void restore(QWidget* w) { w->setWindowState(w->windowState() & ~Qt::WindowMinimized); }
};

TEST_F(TimedWindows, TheFirestartersPauseRunsOutBehindAMinimisedWindow)
{
    Form35->reset();
    Form35->Timer1->setInterval(100); // the pause after a strike, shortened
    script(Form35, [] {
        Form35->Button1->click(); // the first strike always lights
        minimise(Form35);
        EXPECT_TRUE(spinUntil([] { return Form35->Button1->isEnabled(); }, 1000))
            << "minimised, the lighter never came back to rest";
        restore(Form35);
        EXPECT_EQ(Form35->fireBonus, 5);
        seedWhere([] { return Random(9) < 3; }); // the next strike fails
        Form35->Button1->click();
        spinFor(30);
        minimise(Form35);
        EXPECT_TRUE(spinUntil([] { return !Form35->isVisible(); }, 1000))
            << "minimised, the lost contest never ended";
    });
    showmodal(Form35);
    EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("You lost all money. ")});
    EXPECT_EQ(game.money, 550);
}

TEST_F(TimedWindows, TheDigitsComeOnTimeBehindAMinimisedWindow)
{
    Form34->reset();
    Form34->Timer1->setInterval(20);
    script(Form34, [] {
        Form34->Button1->click(); // "Begin"
        spinUntil([] { return Form34->digitCount >= 3; }, 1000);
        minimise(Form34);
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(spinUntil([] { return !Form34->Edit1->isHidden(); }, 2000))
            << "minimised, the answer field never came";
        EXPECT_LT(clock.elapsed(), 1000);
        restore(Form34);
        EXPECT_TRUE(Form34->Button1->isEnabled());
        EXPECT_EQ(Form34->Button1->text(), QStringLiteral("This is it"));
        EXPECT_EQ(Form34->digitSequence.size(), 7);
        Form34->Edit1->setText(Form34->digitSequence);
        Form34->Button1->click();
    });
    showmodal(Form34);
    EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("RIGHT! You got 40 Gulden.")});
    EXPECT_EQ(game.money, 590);
}

// The intro closes by itself after its start second, 33 steps and half a
// second on the empty picture; minimised in any of these waits it still does.
TEST_F(TimedWindows, TheIntroClosesOnTimeBehindAMinimisedWindow)
{
    struct Case {
        const char* wait;
        std::function<bool()> inIt;
    };
    const Case cases[] = {
        {"its start second", [] { return Form41->Timer2->isActive(); }},
        {"its steps", [] { return Form41->introRunning == 1 && Form41->introTicks > 5; }},
        {"its last half second", [] { return Form41->closeDelay->isActive(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        Form41->Timer2->setInterval(100);
        Form41->Timer1->setInterval(10);
        Form41->closeDelay->setInterval(100);
        Form41->reset();
        script(Form41, [&] {
            ASSERT_TRUE(spinUntil(c.inIt, 2000));
            minimise(Form41);
            EXPECT_TRUE(spinUntil([] { return !Form41->isVisible(); }, 2000)) << "the intro never closed";
        });
        showmodal(Form41);
    }
}

// Minimised and restored in the middle of a run, the contest goes on: its
// clock is not set back to 20 and the pairs built stay built. Minimised to the
// end, the run ends on time.
TEST_F(TimedWindows, AJointContestRunGoesOnThroughAMinimise)
{
    Form11->bestBuild = 1000; // no best-build message in the way
    Form11->Timer1->setInterval(40);
    script(Form11, [] {
        Form11->Image3Click();
        for (int pair = 0; pair < 4; ++pair) {
            Form11->Image2Click();
            Form11->Image1Click();
        }
        ASSERT_TRUE(spinUntil([] { return Form11->jointTimeLeft <= 15; }, 2000));
        minimise(Form11);
        spinFor(60);
        restore(Form11);
        EXPECT_LE(Form11->jointTimeLeft, 15) << "the restore set the clock back";
        EXPECT_EQ(Form11->jointCount, 4);
        EXPECT_EQ(Form11->Label3->text(), QStringLiteral("Price : 7"));
        EXPECT_TRUE(Form11->Image3->isHidden()) << "the restore showed the start picture again";
        minimise(Form11);
        EXPECT_TRUE(spinUntil([] { return !Form11->isVisible(); }, 2000)) << "the run never ended";
    });
    QElapsedTimer clock;
    clock.start();
    showmodal(Form11);
    EXPECT_EQ(fakes().messages.value(0), QStringLiteral("You just got 7 Gulden! I hope you do not think that slow!"));
    EXPECT_EQ(game.money, 557);
    Form11->Timer1->setInterval(1000);
}

TEST_F(TimedWindows, TheRazziaEndsBehindAMinimisedWindow)
{
    Form12->Timer1->setInterval(10);
    game.razziaFrame = 0;
    script(Form12, [] {
        spinFor(25);
        minimise(Form12);
        EXPECT_TRUE(spinUntil([] { return !Form12->isVisible(); }, 2000)) << "the razzia never ended";
    });
    showmodal(Form12);
    EXPECT_EQ(game.razziaFrame, 0);
}

// A window the game closed while it was minimised comes back as a window the
// player can use the next time the game shows it.
TEST_F(TimedWindows, AWindowClosedWhileMinimisedComesBackRestored)
{
    Form35->reset();
    script(Form35, [] {
        minimise(Form35);
        Form35->Button2->click(); // the quit, as a timer's close would come
    });
    showmodal(Form35);
    Form35->reset();
    script(Form35, [] {
        EXPECT_FALSE(Form35->isMinimized());
        Form35->Button2->click();
    });
    showmodal(Form35);
}

// The shop's clocks (the water bar's mirror and the blinking hint) run on
// behind a minimised shop: the hint goes on blinking and then stays.
TEST_F(TimedWindows, TheShopsClocksRunOnBehindAMinimisedShop)
{
    game.daysLeft = 30;
    Form7->hintTicks = 0;
    Form7->Timer2->setInterval(5);
    script(Form7, [] {
        spinUntil([] { return Form7->hintTicks >= 3; }, 1000);
        minimise(Form7);
        EXPECT_TRUE(Form7->Timer1->isActive()) << "a minimise stopped the water bar's mirror";
        restore(Form7);
        EXPECT_TRUE(spinUntil([] { return Form7->hintTicks >= 21; }, 2000)) << "the hint's clock stopped";
        EXPECT_FALSE(Form7->Label1->isHidden());
        Form7->Button2Click();
    });
    showmodal(Form7);
}

// "Begin Day" hides the main window for each visit and shows it after it: a
// day of many visits, each shorter than a beat. Afterwards the logo's clock,
// the water bar's and the shop's keep their rules' intervals, and the logo
// ticks at its rule's rate.
TEST_F(TimedWindows, ADayOfManyVisitsLeavesEveryClockOnItsInterval)
{
    Form2->show();
    int visits = 0;
    script(Form7, [&visits] {
        ++visits;
        spinFor(5 + visits % 3 * 10);
        Form7->Button2Click(); // "Sorry, I don't have what you want."
    });
    script(Form14, [] {
        Form14->Memo1Click();
        quietSpecial();
    });
    game.day15EventDone = game.day5EventDone = 1;
    game.reputation = 6;
    game.recommendations = 120; // a crowded day
    Form2->Button1Click();
    ASSERT_GE(visits, 10);
    ASSERT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->logoClock->beatInterval(), 1500);
    EXPECT_EQ(Form2->Timer1->interval(), 1500);
    EXPECT_EQ(Form7->Timer1->interval(), 1000);
    EXPECT_EQ(Form7->Timer2->interval(), 200);
    // Past the logo's first tick after the day (it may wait for the water
    // bar's, up to a beat and a half): from then on it ticks every 1.5 s.
    // (That first tick may come inside the water bar's, so the ticks are
    // counted on the logo itself.)
    game.logoTick = 1;
    ASSERT_TRUE(spinUntil([] { return game.logoTick == 2; }, 2400)) << "the logo stopped";
    EXPECT_EQ(Form2->Timer2->interval(), 1500) << "a one-off delay became the logo's interval";
    spinFor(1300);
    EXPECT_EQ(game.logoTick, 2) << "the logo ticks faster than every 1.5 s";
    EXPECT_TRUE(spinUntil([] { return game.logoTick == 3; }, 700)) << "the logo ticks slower than every 1.5 s";
}
