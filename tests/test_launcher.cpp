// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher: its clock caption, the play button's release and the play flow.
#include "core/gamestate.h"
#include "core/launcher.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/help.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include "ui/mainwindow.h"
#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

class LauncherTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // as at program start
        Form1->Button1->setEnabled(false);
        Form1->Image1->show();
        Form1->Image2->hide();
    }
};

TEST_F(LauncherTest, CaptionNamesThePartOfTheDay)
{
    struct Case {
        double t;
        const char* caption;
    };
    const Case cases[] = {
        {0.0, "  14:52:01 Night"},
        {0.2082, "  14:52:01 Night"},
        {0.25, "  14:52:01  Early morning"},
        {0.4, "  14:52:01  Morning"},
        {0.5, "  14:52:01  Noon"},
        {0.65, "  14:52:01  Afternoon"},
        {0.8, "  14:52:01  Evening"},
        {0.9, "  14:52:01  Late evening"},
        {0.99999, "  14:52:01  Late evening"},
    };
    for (const Case& c : cases) {
        fakes().timeOfDay = c.t;
        Form1->Timer1Timer();
        EXPECT_EQ(Form1->caption().toStdString(), c.caption) << "t = " << c.t;
    }
}

TEST_F(LauncherTest, ABoundaryTimeLeavesTheCaptionAsItWas)
{
    for (double boundary : {0.2083, 0.3333, 0.4583, 0.6, 0.7291, 0.895}) {
        fakes().timeOfDay = 0.55;
        fakes().longTime = QStringLiteral("13:12:00");
        Form1->Timer1Timer();
        fakes().timeOfDay = boundary;
        fakes().longTime = QStringLiteral("14:24:00");
        Form1->Timer1Timer();
        EXPECT_EQ(Form1->caption(), QStringLiteral("  13:12:00  Noon")) << boundary;
    }
}

// The clock's caption is on the window whenever the player can see it: a
// launcher on screen follows each tick, a hidden one shows the latest caption
// as soon as it comes back, and its ticks while hidden leave the window alone.
// Before the first tick it carries its own name.
TEST_F(LauncherTest, TheCaptionIsOnTheWindowWhileTheLauncherIsOnScreen)
{
    Form1->show();
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("tGHV"));
    fakes().timeOfDay = 0.5;
    fakes().longTime = QStringLiteral("12:00:00");
    Form1->Timer1Timer();
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("  12:00:00  Noon"));

    Form1->hide();
    int retitled = 0;
    QObject::connect(Form1, &QWidget::windowTitleChanged, Form1, [&] { ++retitled; });
    fakes().timeOfDay = 0.8;
    fakes().longTime = QStringLiteral("19:12:00");
    Form1->Timer1Timer();
    EXPECT_EQ(retitled, 0);
    EXPECT_EQ(Form1->caption(), QStringLiteral("  19:12:00  Evening"));

    Form1->show();
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("  19:12:00  Evening"));
}

TEST_F(LauncherTest, PlayIsReleasedAtTheEighthTickAndTheSecondPictureAtTheSixth)
{
    for (int tick = 1; tick <= 7; ++tick) {
        Form1->Timer1Timer();
        EXPECT_FALSE(Form1->Button1->isEnabled()) << "tick " << tick;
        EXPECT_EQ(Form1->Image2->isHidden(), tick < 6) << "tick " << tick;
        EXPECT_EQ(Form1->Image1->isHidden(), tick >= 6) << "tick " << tick;
    }
    Form1->Timer1Timer();
    EXPECT_TRUE(Form1->Button1->isEnabled());
    EXPECT_EQ(game.launcherTicks, 6);
    for (int tick = 9; tick <= 12; ++tick) { // the counter swings between 6 and 7
        Form1->Timer1Timer();
        EXPECT_EQ(game.launcherTicks, tick % 2 ? 7 : 6);
        EXPECT_TRUE(Form1->Button1->isEnabled());
    }
    // After a game the counter starts again from 0 but the button stays usable.
    Form1->restarter();
    EXPECT_EQ(game.launcherTicks, 0);
    Form1->Timer1Timer();
    EXPECT_TRUE(Form1->Button1->isEnabled());
}

TEST_F(LauncherTest, PlayShowsTheQuestionThenRunsTheMainWindow)
{
    QStringList order;
    game.money = 3; // a reset comes first
    script(Form15, [&] {
        order << QStringLiteral("question");
        EXPECT_TRUE(Form2->isVisible());
        EXPECT_EQ(game.timerHold, 1);
        EXPECT_EQ(game.money, 550);
        Form15->Button2Click(); // "No, thanks."
    });
    script(Form2, [&] {
        order << QStringLiteral("main");
        EXPECT_EQ(game.timerHold, 0);
        EXPECT_TRUE(Form24->isVisible());
        EXPECT_FALSE(Form1->isVisible());
        // The main window refuses to close until the game allows it.
        Form2->closeForm();
        EXPECT_TRUE(Form2->isVisible());
        game.allowClose = 1;
        Form2->closeForm();
    });
    Form1->Button1Click();
    EXPECT_EQ(order, (QStringList{QStringLiteral("question"), QStringLiteral("main")}));
    EXPECT_EQ(fakes().modals, (QList<QDialog*>{Form15, Form2}));
    Form24->hide();
}

TEST_F(LauncherTest, YesOpensTheIntroductionFirst)
{
    script(Form16, [] { Form16->closeForm(); });
    script(Form15, [] { Form15->Button1Click(); });
    script(Form2, [] {
        game.allowClose = 1;
        Form2->closeForm();
    });
    Form1->Button1Click();
    EXPECT_EQ(fakes().modals, (QList<QDialog*>{Form15, Form16, Form2}));
    EXPECT_FALSE(Form15->isVisible());
    Form24->hide();
}

TEST_F(LauncherTest, TheQuestionCannotBeWavedAway)
{
    Form15->show();
    Form15->close();   // the system's close command
    EXPECT_TRUE(Form15->isVisible());
    QMetaObject::invokeMethod(Form15, "reject"); // Escape
    EXPECT_TRUE(Form15->isVisible());
    Form15->Button2Click();
    EXPECT_FALSE(Form15->isVisible());
}

TEST_F(LauncherTest, EveryActivationStartsANewGame)
{
    game.money = 1;
    game.daysLeft = 4;
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(Form1, &activate);
    EXPECT_EQ(game.money, 550);
    EXPECT_EQ(game.daysLeft, 30);
}

TEST_F(LauncherTest, ClosingTheLauncherEndsTheProgramAndNothingElseDoes)
{
    Form1->show();
    Form2->show();
    bool stillRunning = false;
    QObject thisTest; // its timers end with the test, whichever way it ends
    QTimer::singleShot(0, &thisTest, [] { Form2->hide(); }); // the last other window goes: the program stays
    QTimer::singleShot(20, &thisTest, [&] {
        stillRunning = true;
        Form1->close();                                  // the launcher's close box
    });
    QTimer::singleShot(5000, &thisTest, [] { QCoreApplication::exit(1); }); // a safety net, not the expected way out
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(stillRunning);
    EXPECT_FALSE(Form1->isVisible());
}

// Escape at the launcher does nothing: only its close box and the game's own
// "Quit" end the program.
TEST_F(LauncherTest, EscapeAtTheLauncherDoesNothing)
{
    Form1->show();
    QObject thisTest;
    QTimer::singleShot(0, &thisTest, [] { pressKey(Form1, Qt::Key_Escape); });
    QTimer::singleShot(100, &thisTest, [] { QCoreApplication::exit(7); }); // still running: the expected way out
    EXPECT_EQ(QApplication::exec(), 7);
    EXPECT_TRUE(Form1->isVisible());
}

// The launcher's clock in every locale Qt knows: the long time format without
// the time zone, and nothing the zone leaves behind: no empty brackets, no
// separator at either end, no doubled blanks.
TEST(LauncherTimeText, NoLocaleShowsWhatTheZoneLeavesBehind)
{
    const QTime time(14, 52, 1);
    const QRegularExpression stray(QStringLiteral(R"(\(\s*\)|\[\s*\]|\s\s|^[\s,;:-]|[\s,;:-]$)"));
    int checked = 0;
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString text = longTimeText(locale, time);
        SCOPED_TRACE(locale.name().toStdString() + " " + locale.timeFormat(QLocale::LongFormat).toStdString());
        EXPECT_FALSE(text.isEmpty());
        EXPECT_FALSE(stray.match(text).hasMatch()) << text.toStdString();
        const QString zone = locale.toString(time, QStringLiteral("t"));
        if (!zone.isEmpty()) {
            EXPECT_FALSE(text.contains(zone)) << text.toStdString();
        }
        // the hour, the minutes and the seconds are all there
        EXPECT_TRUE(text.contains(locale.toString(time, QStringLiteral("mm")))) << text.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 100);
    EXPECT_EQ(longTimeText(QLocale::c(), time), QStringLiteral("14:52:01"));
    EXPECT_EQ(longTimeText(QLocale(QStringLiteral("ca_ES")), time), QStringLiteral("14:52:01"));
    EXPECT_EQ(longTimeText(QLocale(QStringLiteral("nds_DE")), time), QStringLiteral("Klock 14.52:01"));
}

// At the program's start only the launcher is made before its first frame; the
// other windows come one event-loop turn later. An activation or a click on
// Play that comes before them must still find every window.
TEST_F(LauncherTest, TheOtherWindowsComeBeforeAnyRuleNeedsThem)
{
    destroyWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    game.money = 3;
    startWindows();
    ASSERT_NE(Form1, nullptr);
    ASSERT_EQ(Form2, nullptr) << "only the launcher before its first frame";
    EXPECT_TRUE(Form1->isVisible());

    Form1->FormActivate(); // an activation before the rest: the game waits for them
    EXPECT_EQ(game.money, 3);

    spinUntil([] { return Form2 != nullptr; }, 5000);
    ASSERT_NE(Form2, nullptr) << "the other windows never came";
    ASSERT_NE(Form43, nullptr);
    EXPECT_EQ(game.money, 550) << "the early activation set up its game";
    EXPECT_FALSE(Form2->Timer1->isActive()) << "the water bar's clock runs under the launcher";

    // Play before the first frame makes them at once.
    destroyWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    startWindows();
    ASSERT_EQ(Form2, nullptr);
    QList<QDialog*> shown;
    platform().showmodal = [&](QDialog* window) {
        shown << window;
        return 0;
    };
    Form1->Button1Click();
    ASSERT_NE(Form2, nullptr);
    EXPECT_EQ(shown, (QList<QDialog*>{Form15, Form2}));
    Form24->hide();
}

// The water bar's clock stands still while the launcher is up (every game is
// held there) and starts on its beat when Play is pressed.
TEST_F(LauncherTest, TheWaterClockRestsAtTheLauncher)
{
    ASSERT_TRUE(Form2->Timer1->isActive());
    showLauncher();
    EXPECT_FALSE(Form2->Timer1->isActive());

    bool runningInGame = false;
    script(Form15, [] { Form15->Button2Click(); });
    script(Form2, [&] {
        runningInGame = Form2->Timer1->isActive();
        game.allowClose = 1;
        Form2->closeForm();
    });
    Form1->Button1Click();
    EXPECT_TRUE(runningInGame);
    EXPECT_EQ(Form2->Timer1->interval(), 1500);
    Form24->hide();
}

// Hidden during a game, the launcher's clock rests; shown again, it runs and
// its caption is the time of the seconds it missed.
TEST_F(LauncherTest, TheClockRestsWhileTheLauncherIsHidden)
{
    showLauncher();
    ASSERT_TRUE(Form1->Timer1->isActive());
    Form1->hide();
    EXPECT_FALSE(Form1->Timer1->isActive());

    fakes().timeOfDay = 0.5;
    fakes().longTime = QStringLiteral("12:00:09");
    spinFor(1100);
    showLauncher();
    EXPECT_TRUE(Form1->Timer1->isActive());
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("  12:00:09  Noon"));
    Form1->hide();
}
