// SPDX-License-Identifier: GPL-3.0-or-later
// The day's specials and the three contests in real windows on an X display,
// on the real clock, photographed while they are up (build/screenshots/).
// Elsewhere these tests skip.
#include "core/gamestate.h"
#include "core/numbers.h"
#include "tests/eventplay.h"
#include "tests/realwindows.h"
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>

class RealWindowsEvents : public RealWindows {
protected:
};

TEST_F(RealWindowsEvents, TheIntroThenTheJointBuildingContest)
{
    game.daysLeft = 15; // the day the contest is sure to come
    game.day15EventDone = 0;
    Form11->bestBuild = 0;
    script(Form41, [] {
        EXPECT_EQ(Form41->size(), QSize(300, 214));
        spinFor(1200); // the start second and a few steps; the photograph waits a little more
        EXPECT_GT(Form41->Image2->width(), 20);
        snap(QStringLiteral("contest-intro"));
        EXPECT_TRUE(spinUntil([] { return !Form41->isVisible(); }, 6000)); // it closes by itself
    });
    script(Form11, [] {
        mouseClick(Form11->Image3); // start
        for (int pair = 0; pair < 9; ++pair) {
            mouseClick(Form11->Image2);
            mouseClick(Form11->Image1);
        }
        snap(QStringLiteral("joint-contest"));
        // the rest of the twenty seconds go by faster here
        Form11->Timer1->setInterval(20);
        EXPECT_TRUE(spinUntil([] { return !Form11->isVisible(); }, 3000));
        Form11->Timer1->setInterval(1000);
    });
    seedForDraw(40);
    Form2->gotspecial();
    EXPECT_EQ(game.day15EventDone, 1);
    EXPECT_EQ(fakes().messages.value(0), QStringLiteral("You just got 27 Gulden! You need more practice!"));
    EXPECT_EQ(game.money, 550 + 27);
}

TEST_F(RealWindowsEvents, AreYouHigh)
{
    script(Form34, [] {
        snap(QStringLiteral("are-you-high-start"));
        Form34->Button1->click();
        spinFor(800 * 3 + 100);
        EXPECT_FALSE(Form34->Label2->text().isEmpty());
        snap(QStringLiteral("are-you-high-digit"));
        Form34->Timer1->setInterval(50); // the other digits come faster here
        QElapsedTimer clock;
        clock.start();
        while (Form34->Edit1->isHidden() && clock.elapsed() < 8000)
            spinFor(50);
        Form34->Edit1->setText(Form34->digitSequence);
        snap(QStringLiteral("are-you-high-answer"));
        Form34->Button1->click();
        Form34->Timer1->setInterval(800);
    });
    seedForDraw(11);
    Form2->gotspecial();
    EXPECT_EQ(fakes().messages, QStringList{"RIGHT! You got 40 Gulden."});
}

TEST_F(RealWindowsEvents, TheFirestarter)
{
    script(Form35, [] {
        snap(QStringLiteral("firestarter-ready"));
        Form35->Button1->click();
        snap(QStringLiteral("firestarter-flame"));
        spinFor(1600); // the pause passes on the real clock
        EXPECT_TRUE(Form35->Button1->isEnabled());
        Form35->Button1->click();
        EXPECT_FALSE(Form35->Image3->isHidden());
        snap(QStringLiteral("firestarter-no-flame"));
        EXPECT_TRUE(spinUntil([] { return !Form35->isVisible(); }, 3000)); // lost: told, then closed
    });
    seedForDraw(13, [] { return Random(9) >= 0 && Random(9) < 3; });
    Form2->gotspecial();
    EXPECT_EQ(fakes().messages, QStringList{"You lost all money. "});
}

TEST_F(RealWindowsEvents, TheSmallSpecials)
{
    script(Form17, [] {
        snap(QStringLiteral("time-accident"));
        mouseClick(Form17->Image2);
    });
    seedForDraw(4);
    Form2->gotspecial();

    script(Form22, [] {
        snap(QStringLiteral("gamble-question"));
        Form22->Button1->click();
        snap(QStringLiteral("gamble-joints"));
        mouseClick(Form22->Image1);
    });
    seedForDraw(14);
    Form2->gotspecial();

    script(Form23, [] {
        snap(QStringLiteral("surprise-joint"));
        Form23->Button2->click();
    });
    seedForDraw(8);
    Form2->gotspecial();

    script(Form37, [] {
        snap(QStringLiteral("sheep-offer"));
        Form37->Button1->click();
    });
    seedForDraw(20, [] { return Random(40) < 3; });
    Form2->gotspecial();
    EXPECT_EQ(game.ownsSheep, 1);
}
