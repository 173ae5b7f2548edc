// SPDX-License-Identifier: GPL-3.0-or-later
// What a player meets on a desktop, under a window manager (CTest runs this
// suite under openbox too): a window that keeps its size while a control
// blinks, a contest the keyboard can play, a Tab key that stops only where the
// focus shows, and a modal window that comes back when the player reaches for
// another window of the game.
#include "core/gamestate.h"
#include "events/jointcontest.h"
#include "events/firestarter.h"
#include "tests/realwindows.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>

class RealWindowsDesktop : public RealWindows {
protected:
    static void xdotool(const QStringList& arguments)
    {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << qPrintable(arguments.join(' '));
    }
    static QString id(QWidget* window) { return QString::number(window->winId()); }
    static bool windowManagerRuns()
    {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        xprop.waitForFinished(5000);
        return xprop.readAllStandardOutput().contains("window id");
    }
    // The window as the screen shows it.
    static QImage onScreen(QWidget* window)
    {
        spinFor(60); // what changed is painted and on the screen
        return window->screen()->grabWindow(0, window->frameGeometry().x(), window->frameGeometry().y(),
                                            window->frameGeometry().width(), window->frameGeometry().height())
            .toImage();
    }
};

// The empty water bar blinks every tick; the window around it does not move or
// change its size.
TEST_F(RealWindowsDesktop, TheMainWindowKeepsItsSizeWhileTheWaterBarBlinks)
{
    waitFor(allDrawn, "the main window");
    Form2->ProgressBar1->setValue(0);
    game.timerHold = 0;
    game.plantGrowth = 0; // nothing left to dry out
    spinFor(300);
    const QRect before = Form2->frameGeometry();
    for (int tick = 0; tick < 4; ++tick) {
        Form2->Timer1Timer();
        spinFor(150);
        EXPECT_EQ(Form2->frameGeometry(), before) << "after blink " << tick;
        EXPECT_EQ(Form2->ProgressBar1->isHidden(), tick % 2 == 0);
    }
    Form2->ProgressBar1->show();
}

// Space starts the run, then the dope and the joint take the focus in turn and
// Space picks and builds: real keys through the X server.
TEST_F(RealWindowsDesktop, TheJointContestPlaysWithTheKeys)
{
    Form11->bestBuild = 1000;
    Form11->Timer1->setInterval(200); // the twenty seconds, shortened
    script(Form11, [] {
        Form11->activateWindow(); // a desktop does this itself; bare Xvfb does not
        waitFor([] { return Form11->isActiveWindow(); }, "the contest to be the active window");
        xdotool({QStringLiteral("key"), QStringLiteral("space")});
        waitFor([] { return Form11->jointRunning == 1; }, "the run to start");
        EXPECT_EQ(QApplication::focusWidget(), Form11->Image2) << "the dope has the focus";
        for (int pair = 0; pair < 3; ++pair) {
            xdotool({QStringLiteral("key"), QStringLiteral("space")});
            waitFor([] { return Form11->dopePicked == 1; }, "the dope picked");
            EXPECT_EQ(QApplication::focusWidget(), Form11->Image1) << "then the joint";
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
            waitFor([pair] { return Form11->jointCount == pair + 1; }, "a joint built");
        }
        waitFor([] { return !Form11->isVisible(); }, "the run to end", 6000);
    });
    showmodal(Form11);
    Form11->Timer1->setInterval(1000);
    EXPECT_EQ(Form11->jointCount, 3);
    EXPECT_EQ(fakes().messages.value(0), QStringLiteral("You just got 4 Gulden! I hope you do not think that slow!"));
}

// Every stop of the Tab key is a control the player can use, and the screen
// shows where the focus is: in the main window in the morning, with the buy
// panel open and with the service panel open.
TEST_F(RealWindowsDesktop, EveryTabStopShowsWhereTheFocusIs)
{
    Form2->Button1->setEnabled(true); // "Begin Day", as after Play
    Form2->activateWindow();
    waitFor([] { return Form2->isActiveWindow(); }, "the main window to be active");
    const std::function<void()> panels[] = {
        [] {},
        [] {
            Form2->Button2Click(); // "Buy dope": the buy panel
            Form2->ListBox1->setCurrentRow(0);
            Form2->ListBox1Click();
        },
        [] {
            Form2->Button2Click(); // back
            Form2->Button3Click(); // "Service": the service panel
        },
    };
    for (const auto& open : panels) {
        open();
        QWidget* start = Form2->Button2->isEnabled() ? Form2->Button2 : Form2->Button3;
        start->setFocus(Qt::TabFocusReason);
        spinFor(50);
        ASSERT_NE(start, nullptr);
        QSet<QWidget*> seen;
        for (QWidget* w = start; w && !seen.contains(w);) {
            seen << w;
            EXPECT_TRUE(w->isEnabled() && w->isVisible()) << "a stop on something nobody can use";
            const QImage focused = onScreen(Form2);
            pressKey(w, Qt::Key_Tab);
            QWidget* next = QApplication::focusWidget();
            if (next == w)
                break;
            const QImage away = onScreen(Form2);
            // The focus left `w`: the screen shows it, so it showed there.
            EXPECT_NE(focused, away) << "no visible focus on a " << w->metaObject()->className() << " \""
                                     << qPrintable(w->property("text").toString()) << "\" (" << qPrintable(w->objectName())
                                     << ")";
            w = next;
        }
        EXPECT_GE(seen.size(), 5);
    }
    Form2->Button3Click();
}

// A modal window minimised by the desktop comes back, restored and raised, as
// soon as the player activates or clicks another window of the game.
TEST_F(RealWindowsDesktop, AMinimisedModalWindowComesBackWhenThePlayerReachesForTheGame)
{
    if (!windowManagerRuns())
        GTEST_SKIP() << "needs a window manager (tests/withwm.sh runs one)";
    platform().showmodal = qtPlatform().showmodal; // the real nested loop

    const QStringList reach[] = {
        {QStringLiteral("windowactivate")},                   // Alt+Tab or a task bar
        {QStringLiteral("mousemove"), QStringLiteral("--window")}, // a click on the main window
    };
    for (const QStringList& how : reach) {
        SCOPED_TRACE(qPrintable(how.first()));
        Form35->reset();
        Form35->centreOnScreen();
        QTimer::singleShot(0, [&how] {
            waitFor([] { return Form35->isVisible() && Form35->windowHandle()->isExposed(); }, "the firestarter");
            xdotool({QStringLiteral("windowminimize"), id(Form35)});
            waitFor([] { return Form35->isMinimized(); }, "the firestarter to be minimised");
            spinFor(700); // the player takes a moment
            EXPECT_TRUE(Form35->isMinimized()) << "the game undid the player's minimise by itself";
            if (how.first() == QStringLiteral("windowactivate")) {
                xdotool({QStringLiteral("windowactivate"), id(Form2)});
            } else {
                xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id(Form2), QStringLiteral("40"),
                         QStringLiteral("60")});
                xdotool({QStringLiteral("click"), QStringLiteral("1")});
            }
            waitFor([] { return !Form35->isMinimized() && Form35->isActiveWindow(); },
                    "the firestarter to come back, active");
            Form35->Button2->click(); // "Quit the contest, take the money."
        });
        showmodal(Form35);
    }
}
