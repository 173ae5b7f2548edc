// SPDX-License-Identifier: GPL-3.0-or-later
// The timed windows minimised by a real window manager (xdotool asks it, as a
// task bar or a pager does) in the middle of each of their waits, on the real
// clocks: every wait runs out on time behind the minimised window, and the
// restore neither restarts nor sets back a clock. CTest runs this suite under
// openbox (tests/withwm.sh); on a display without a window manager, nobody
// would minimise anything, and it skips.
#include "core/gamestate.h"
#include "core/launcher.h"
#include "core/razzia.h"
#include "shop/shopwindow.h"
#include "tests/eventplay.h"
#include "tests/realwindows.h"
#include "ui/kit/video.h"
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>

class RealWindowsMinimise : public RealWindows {
protected:
    void SetUp() override
    {
        RealWindows::SetUp();
        if (IsSkipped())
            return;
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        xprop.waitForFinished(5000);
        if (!xprop.readAllStandardOutput().contains("window id"))
            GTEST_SKIP() << "needs a window manager (tests/withwm.sh runs one)";
    }

    static void xdotool(const char* what, QWidget* window)
    {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                    {QString::fromLatin1(what), QString::number(window->winId())}),
                  0);
    }
    // The desktop minimises the window, and the window manager has done it.
    static void minimise(QWidget* window)
    {
        xdotool("windowminimize", window);
        waitFor([window] { return window->isMinimized() || !window->isVisible(); }, "the window to be minimised", 3000);
    }
    // The player brings it back from the task bar.
    static void restore(QWidget* window)
    {
        xdotool("windowactivate", window);
        waitFor([window] { return !window->isMinimized() && window->windowHandle()->isExposed(); },
                "the window to come back", 3000);
    }
    // Lets the windows run until `done` holds; how long that took (ms).
    static qint64 runUntil(const std::function<bool()>& done, const char* what, int deadlineMs)
    {
        QElapsedTimer clock;
        clock.start();
        waitFor(done, what, deadlineMs);
        return clock.elapsed();
    }
};

// How late a wait may end on a busy machine and still be on time, and how
// early: Qt lets a coarse timer fire up to 5 % before its time.
constexpr int kLate = 600;
constexpr int early(int ms) { return ms * 95 / 100 - 5; }

TEST_F(RealWindowsMinimise, TheFirestartersPauseAndItsLostEnd)
{
    Form35->reset();
    Form35->centreOnScreen();
    script(Form35, [] {
        waitFor(allDrawn, "the firestarter to show");
        QElapsedTimer strike;
        strike.start();
        Form35->Button1->click(); // the first strike always lights
        minimise(Form35);
        waitFor([] { return Form35->Button1->isEnabled(); }, "the lighter to come back to rest", 1500 + kLate);
        EXPECT_GE(strike.elapsed(), early(1500)) << "the pause was cut short";
        restore(Form35);
        seedWhere([] { return Random(9) < 3; }); // the next strike fails
        strike.restart();
        Form35->Button1->click();
        minimise(Form35);
        waitFor([] { return !Form35->isVisible(); }, "the lost contest to end", 1500 + kLate);
        EXPECT_GE(strike.elapsed(), early(1500));
    });
    showmodal(Form35);
    EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("You lost all money. ")});
}

TEST_F(RealWindowsMinimise, TheDigitsOfAreYouHigh)
{
    Form34->reset();
    Form34->centreOnScreen();
    script(Form34, [] {
        waitFor(allDrawn, "the contest to show");
        QElapsedTimer begun;
        begun.start();
        Form34->Button1->click();
        waitFor([] { return Form34->digitCount >= 2; }, "the first digits", 3000);
        minimise(Form34);
        waitFor([] { return !Form34->Edit1->isHidden(); }, "the answer field", 8 * 800 + kLate);
        EXPECT_GE(begun.elapsed(), early(8 * 800));
        restore(Form34);
        EXPECT_TRUE(Form34->Button1->isEnabled());
        Form34->Edit1->setText(Form34->digitSequence);
        Form34->Button1->click();
    });
    showmodal(Form34);
    EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("RIGHT! You got 40 Gulden.")});
}

// Minimised in its start second, restored during its steps, minimised again
// in its last half second: the intro closes when it would have closed.
TEST_F(RealWindowsMinimise, TheContestIntro)
{
    Form41->reset();
    Form41->centreOnScreen();
    QElapsedTimer shown;
    script(Form41, [&shown] {
        shown.start();
        waitFor(allDrawn, "the intro to show");
        minimise(Form41);
        waitFor([] { return Form41->introRunning == 1; }, "the intro's start second to end", 1000 + kLate);
        restore(Form41);
        waitFor([] { return Form41->closeDelay->isActive(); }, "the intro's steps", 3300 + kLate);
        minimise(Form41);
        waitFor([] { return !Form41->isVisible(); }, "the intro to close", 500 + kLate);
    });
    showmodal(Form41);
    EXPECT_GE(shown.elapsed(), early(1000 + 3300 + 500)) << "the intro closed early";
}

// A restore is not a new showing: the run goes on with its time and its pairs.
TEST_F(RealWindowsMinimise, AJointContestRun)
{
    Form11->bestBuild = 1000; // no best-build message in the way
    Form11->Timer1->setInterval(150); // the twenty seconds, shortened
    Form11->centreOnScreen();
    script(Form11, [] {
        waitFor(allDrawn, "the contest to show");
        mouseClick(Form11->Image3);
        for (int pair = 0; pair < 3; ++pair) {
            mouseClick(Form11->Image2);
            mouseClick(Form11->Image1);
        }
        waitFor([] { return Form11->jointTimeLeft <= 16; }, "the run's first seconds", 3000);
        minimise(Form11);
        restore(Form11);
        EXPECT_LE(Form11->jointTimeLeft, 16) << "the restore set the clock back";
        EXPECT_EQ(Form11->jointCount, 3);
        EXPECT_TRUE(Form11->Image3->isHidden()) << "the restore brought back the start picture";
        minimise(Form11);
        waitFor([] { return !Form11->isVisible(); }, "the run to end", 20 * 150 + kLate);
    });
    showmodal(Form11);
    Form11->Timer1->setInterval(1000);
    EXPECT_EQ(fakes().messages.value(0), QStringLiteral("You just got 4 Gulden! I hope you do not think that slow!"));
}

TEST_F(RealWindowsMinimise, TheRazzia)
{
    Form12->Timer1->setInterval(100); // twelve seconds, shortened
    Form12->centreOnScreen();
    game.razziaFrame = 0;
    script(Form12, [] {
        waitFor(allDrawn, "the razzia to show");
        minimise(Form12);
        waitFor([] { return !Form12->isVisible(); }, "the razzia to end", 12 * 100 + kLate);
    });
    showmodal(Form12);
}

// The shop's clocks and the launcher's run on behind a minimised window.
TEST_F(RealWindowsMinimise, TheShopAndTheLauncher)
{
    game.daysLeft = 30;
    Form7->hintTicks = 0;
    script(Form7, [] {
        waitFor(allDrawn, "the shop to show");
        minimise(Form7);
        const int before = Form7->hintTicks;
        waitFor([before] { return Form7->hintTicks > before + 2; }, "the hint's clock behind the minimised shop", 1000);
        EXPECT_TRUE(Form7->Timer1->isActive());
        restore(Form7);
        Form7->Button2Click();
    });
    showmodal(Form7);

    Form2->hide();
    Form1->show();
    waitFor(allDrawn, "the launcher to show");
    minimise(Form1);
    const int32_t before = game.launcherTicks;
    waitFor([before] { return game.launcherTicks != before; }, "the launcher's clock behind the minimised launcher",
            1000 + kLate);
    EXPECT_TRUE(Form1->Timer1->isActive());
    restore(Form1);
    Form1->hide();
}

// The clip plays on by the clock behind the minimised main window, and the
// restore shows the frame the clock has reached.
TEST_F(RealWindowsMinimise, TheMainWindowsClip)
{
    const QString path = QStringLiteral(HERB_SOURCE_DIR "/assets/ghv.avi");
    const AviClip clip = AviClip::fromFile(path);
    ASSERT_TRUE(Form2->Animate1->open(path));
    waitFor(allDrawn, "the main window to show");
    QElapsedTimer playing;
    playing.start();
    Form2->playVideo();
    minimise(Form2);
    waitFor([&playing] { return playing.elapsed() > 600; }, "a while behind the minimised window", 2000);
    const int dueAfter = std::min(clip.frameCount(), 500 / clip.frameInterval()); // room for a late restore
    EXPECT_GE(Form2->Animate1->position(), dueAfter) << "the clip stood still while minimised";
    restore(Form2);
    EXPECT_GE(Form2->Animate1->position(), dueAfter);
    EXPECT_FALSE(Form2->Animate1->currentFrame().isNull()) << "the restored clip shows no frame";
    Form2->Animate1->open(QString());
}
