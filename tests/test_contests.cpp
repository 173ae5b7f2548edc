// SPDX-License-Identifier: GPL-3.0-or-later
// The three contests: the joint building contest, "Are you high" and the firestarter.
#include "core/gamestate.h"
#include "core/numbers.h"
#include "tests/eventplay.h"
#include "ui/mainwindow.h"
#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>

// Every contest test starts with 500 Gulden, 20 days left and no best build recorded.
class ContestTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        game.money = 500;
        game.daysLeft = 20;
        // The best build lives as long as the program: each test starts without one.
        Form11->bestBuild = 0;
        Form11->Label4->setText(QStringLiteral("Best Build today  : 0"));
    }
    void TearDown() override
    {
        Form11->Timer1->setInterval(1000);
        Form34->Timer1->setInterval(800);
        GameTest::TearDown();
    }
};

namespace {
const char* const key = "You deserve the Bonus Background Picture Key : r4t8j206";
}

// ---------------------------------------------------------------- joint building

TEST_F(ContestTest, EachPairIsWorthOneMoreAndTheResultIsRated)
{
    struct Case {
        int pairs;
        double gulden;
        const char* rating;
    };
    // Joint k is worth k + 1 points, matching jointPoints 2 then 5 in the next test. The pay is
    // half the points, cut to a whole number. For example, 10 pairs give 2 + 3 + ... + 11 = 65
    // points, so 32 Gulden. For 22 pairs, 275 points give 137.
    const Case cases[] = {
        {0, 0, "You just got 0 Gulden! I hope you do not think that slow!"},
        {7, 17, "You just got 17 Gulden! I hope you do not think that slow!"},
        {8, 22, "You just got 22 Gulden! You need more practice!"},
        {10, 32, "You just got 32 Gulden! You need more practice!"},
        {13, 52, "You just got 52 Gulden! You need more practice!"},
        {14, 59, "You got 59 Gulden! That is not more than average!"},
        {16, 76, "You got 76 Gulden! That is not more than average!"},
        {17, 85, "You got 85 Gulden! That was quite good!"},
        {19, 104, "You got 104 Gulden! That was quite good!"},
        {20, 115, "You got 115 Gulden! Congratulations. That was good!"},
        {21, 126, "You got 126 Gulden! Congratulations. That was good!"},
        {22, 137, "You got 137 Gulden! You are a Mouse-Master!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs);
        // A best build this high is never beaten, so no best-build cheer joins the messages.
        Form11->bestBuild = 1000; // no best-build message in the way
        game.money = 500;
        fakes().messages.clear();
        script(Form11, [&] {
            EXPECT_EQ(Form11->Label2->text(), QStringLiteral("Time : 20"));
            buildJoints(c.pairs);
        });
        // showmodal runs the script inside the open window. The checks after it see the state once
        // the window has closed.
        showmodal(Form11);
        QStringList expected{QString::fromLatin1(c.rating)};
        if (c.pairs >= 22)
            expected << QString::fromLatin1(key);
        EXPECT_EQ(fakes().messages, expected);
        EXPECT_EQ(game.money, 500 + c.gulden);
        EXPECT_EQ(Form2->Edit5->text(), QStringLiteral(" ") + num(500 + c.gulden));
        EXPECT_EQ(Form11->jointCount, c.pairs);
    }
}

TEST_F(ContestTest, OnlyAJointAfterTheDopeScores)
{
    script(Form11, [] {
        Form11->Image3Click();
        // A joint clicked before any dope is picked does not count.
        Form11->Image1Click(); // no dope yet
        EXPECT_EQ(Form11->jointCount, 0);
        Form11->Image2Click();
        Form11->Image1Click();
        // The second joint click has no fresh dope picked before it, so it is refused.
        Form11->Image1Click(); // twice without the dope between
        EXPECT_EQ(Form11->jointCount, 1);
        EXPECT_EQ(Form11->jointPoints, 2);
        EXPECT_EQ(Form11->Label3->text(), QStringLiteral("Price : 1"));
        Form11->Image2Click();
        Form11->Image2Click(); // the dope twice is one pick
        Form11->Image1Click();
        Form11->Image1Click();
        EXPECT_EQ(Form11->jointCount, 2);
        EXPECT_EQ(Form11->jointPoints, 5);
        // The twentieth tick ends the run, so the joint click after it pays nothing. The two
        // joints give 5 points, so 2 Gulden.
        Form11->Image2Click(); // picked as the time runs out ...
        for (int tick = 0; tick < 20; ++tick)
            Form11->Timer1Timer();
        Form11->Image1Click(); // ... and the joint clicked after: too late
        settle();
    });
    showmodal(Form11);
    EXPECT_EQ(game.money, 502);
    // the next run starts without a picked dope
    script(Form11, [] {
        Form11->Image3Click();
        Form11->Image1Click();
        EXPECT_EQ(Form11->jointCount, 0);
        buildJoints(0);
    });
    showmodal(Form11);
}

TEST_F(ContestTest, TheMouseCountsOnlyWithItsLeftButton)
{
    script(Form11, [] {
        for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton})
            mouseClick(Form11->Image3, other);
        // Right and middle clicks on the start picture leave the run unstarted.
        EXPECT_EQ(Form11->jointRunning, 0);
        mouseClick(Form11->Image3);
        EXPECT_EQ(Form11->jointRunning, 1);
        EXPECT_TRUE(Form11->Image3->isHidden());
        // The forbidden cursor over the joint means no dope is picked yet. The hand cursor appears
        // once one is picked.
        EXPECT_EQ(Form11->Image1->cursor().shape(), Qt::ForbiddenCursor);
        for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton})
            mouseClick(Form11->Image2, other);
        EXPECT_EQ(Form11->dopePicked, 0);
        mouseClick(Form11->Image2);
        EXPECT_EQ(Form11->Image1->cursor().shape(), Qt::PointingHandCursor); // the hand over the joint
        mouseClick(Form11->Image1, Qt::RightButton);
        EXPECT_EQ(Form11->jointCount, 0);
        mouseClick(Form11->Image1);
        EXPECT_EQ(Form11->jointCount, 1);
        EXPECT_EQ(Form11->Image1->cursor().shape(), Qt::ForbiddenCursor); // until the dope is picked again
        for (int tick = 0; tick < 20; ++tick)
            Form11->Timer1Timer();
        settle();
    });
    showmodal(Form11);
    // One joint gives 2 points, so 1 Gulden.
    EXPECT_EQ(game.money, 501);
}

TEST_F(ContestTest, SpaceStartsTheRunForAPlayerWithoutAMouse)
{
    script(Form11, [] {
        // Space on the window starts the run, as a left click on Image3 would.
        pressKey(Form11, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        EXPECT_EQ(Form11->jointRunning, 1);
        buildJoints(0);
    });
    showmodal(Form11);
}

TEST_F(ContestTest, TheDopeJumpsByTwoDrawsAndTheJointGrowsToBothSides)
{
    script(Form11, [] {
        Form11->Image3Click();
        const QPoint centre = Form11->Image1->geometry().center();
        int growth = 0;
        for (int k = 1; k <= 12; ++k) {
            // The seed is saved, the two expected coordinates are drawn, and the seed is put back.
            // The clicks then draw the same two numbers.
            const uint32_t seed = randSeed;
            const int left = Random(480) + 8, top = Random(104) + 200;
            randSeed = seed;
            Form11->Image2Click();
            Form11->Image1Click();
            EXPECT_EQ(Form11->Image2->pos(), QPoint(left, top)) << k;
            EXPECT_EQ(Form11->Image2->size(), QSize(100, 86));
            // Integer division adds nothing for k = 1 and 2, then 1 for k = 3 to 5, and so on.
            // After 12 joints growth is 22: the joint is 201 px wide at x 180, still centred near
            // x 280.
            growth += k / 3;
            EXPECT_EQ(Form11->Image1->geometry(), QRect(224 - 2 * growth, 104, 113 + 4 * growth, 17 + growth)) << k;
            EXPECT_NEAR(Form11->Image1->geometry().center().x(), centre.x(), 1);
        }
        for (int tick = 0; tick < 20; ++tick)
            Form11->Timer1Timer();
        settle();
    });
    // A fixed seed makes the dope's jumps repeatable.
    randSeed = 777;
    showmodal(Form11);
    // after the run: the joint back at its start, the lines reset, the start picture up
    EXPECT_EQ(Form11->Image1->geometry(), QRect(224, 104, 113, 17));
    EXPECT_EQ(Form11->Label2->text(), QStringLiteral("Time : 20"));
    EXPECT_EQ(Form11->Label3->text(), QStringLiteral("Price : 0"));
    EXPECT_FALSE(Form11->Image3->isHidden());
    EXPECT_EQ(Form11->size(), QSize(593, 401));
}

TEST_F(ContestTest, TheClockRunsTwentySecondsOnlyWhileTheWindowIsUp)
{
    EXPECT_FALSE(Form11->Timer1->isActive());
    script(Form11, [] {
        EXPECT_TRUE(Form11->Timer1->isActive());
        EXPECT_EQ(Form11->Timer1->interval(), 1000);
        // Before the start picture is clicked, ticks do not count down.
        for (int tick = 0; tick < 30; ++tick) // waiting at the start picture: held at 20
            Form11->Timer1Timer();
        EXPECT_EQ(Form11->jointTimeLeft, 20);
        Form11->Image3Click();
        // Ticks 1 to 19 count the label down to 1 and raise no message.
        for (int tick = 1; tick < 20; ++tick) {
            Form11->Timer1Timer();
            EXPECT_EQ(Form11->Label2->text(), QStringLiteral("Time : ") + num(20 - tick));
        }
        EXPECT_TRUE(fakes().messages.isEmpty());
        Form11->Timer1Timer();
        EXPECT_EQ(Form11->Label2->text(), QStringLiteral("Time : 0"));
        EXPECT_EQ(Form11->jointRunning, 0);
        // The rating arrives only after settle lets the event loop turn, not inside the tick.
        settle();
        EXPECT_EQ(fakes().messages.size(), 1);
    });
    showmodal(Form11);
    // Closing the window stops the clock.
    EXPECT_FALSE(Form11->Timer1->isActive());
}

TEST_F(ContestTest, TheFirstResultIsTheBestSilentlyAndOnlyABetterOneIsCheered)
{
    struct Run {
        int pairs;
        bool practice;
        double best;
        bool cheered;
        double money;
    };
    // Money follows the pay rule: 500 + 32 = 532, + 22 = 554, unchanged by practice, + 76 = 630,
    // then + 0. The best build rises to 76 from a practice run, and only that run is cheered.
    const Run runs[] = {
        {10, false, 32, false, 532},  // the first result, without a word
        {8, false, 32, false, 554},   // worse
        {16, true, 76, true, 554},    // better, in practice: counted, not paid
        {16, false, 76, false, 630},  // as good is not better
        {0, false, 76, false, 630},
    };
    EXPECT_EQ(Form11->Label4->text(), QStringLiteral("Best Build today  : 0"));
    for (const Run& r : runs) {
        SCOPED_TRACE(r.pairs);
        fakes().messages.clear();
        script(Form11, [&] { buildJoints(r.pairs); });
        if (r.practice)
            Form2->PracticeJointContest1->trigger(); // "-> Game" / "Practice Joint Contest"
        else
            showmodal(Form11);
        EXPECT_EQ(Form11->bestBuild, r.best);
        EXPECT_EQ(fakes().messages.contains(num(r.best) + QStringLiteral(" was the Best Build today")), r.cheered);
        EXPECT_EQ(Form11->Label4->text(), QStringLiteral("Best Build today : ") + num(r.best));
        EXPECT_EQ(game.money, r.money);
        // The practice flag is cleared after every run, practice or not.
        EXPECT_EQ(Form11->jointPractice, 0);
    }
}

TEST_F(ContestTest, APracticeRunComesStraightFromTheMenuAndHoldsTheWaterTimer)
{
    game.timerHold = 0;
    script(Form11, [] {
        // During a practice run the water timer is held (timerHold 1), and it is released once the
        // run ends.
        EXPECT_EQ(game.timerHold, 1);
        EXPECT_EQ(Form11->jointPractice, 1);
        buildJoints(17);
    });
    Form2->PracticeJointContest1->trigger();
    // A practice run opens Form11 alone, with no intro before it.
    EXPECT_EQ(fakes().modals, QList<QDialog*>{Form11}); // no intro before a practice run
    EXPECT_EQ(game.timerHold, 0);
    // The rating still names 85 Gulden, but practice pays nothing.
    EXPECT_EQ(game.money, 500);
    EXPECT_EQ(fakes().messages.value(0), QStringLiteral("You got 85 Gulden! That was quite good!"));
}

// The end of a run is told after the clock's tick has returned: the clock is
// not frozen behind the message, on a real timer with a real wait in the box.
TEST_F(ContestTest, TheClockTicksOnWhileTheRatingIsRead)
{
    // At 5 ms per tick the twenty ticks of a run pass in about 100 ms.
    Form11->Timer1->setInterval(5);
    int ticksDuringBox = -1;
    fakes().onMessage = [&](const QString&) {
        // Only the first message is measured, because ticksDuringBox leaves -1 on the first call.
        if (ticksDuringBox >= 0)
            return;
        ticksDuringBox = 0;
        const auto counter = QObject::connect(Form11->Timer1, &QTimer::timeout, [&] { ++ticksDuringBox; });
        // A nested loop of 200 ms stands for the player reading the box. The connected counter
        // tallies the clock's ticks meanwhile.
        QEventLoop box; // the player reads the box for a while
        QTimer::singleShot(200, &box, &QEventLoop::quit);
        box.exec();
        QObject::disconnect(counter);
    };
    script(Form11, [] {
        Form11->Image3Click();
        Form11->Image2Click();
        Form11->Image1Click();
        // The run ends when the window finishes, or after 3 seconds at most.
        QEventLoop play; // the real clock runs the twenty seconds out
        QObject::connect(Form11, &QDialog::finished, &play, &QEventLoop::quit);
        QTimer::singleShot(3000, &play, &QEventLoop::quit);
        play.exec();
    });
    showmodal(Form11);
    EXPECT_GE(ticksDuringBox, 2); // a clock frozen behind the box would give 0
    // One joint gives 2 points, so 1 Gulden.
    EXPECT_EQ(fakes().messages.value(0), QStringLiteral("You just got 1 Gulden! I hope you do not think that slow!"));
    EXPECT_EQ(game.money, 501);
}

// ---------------------------------------------------------------- Are you high

TEST_F(ContestTest, SevenDigitsComeNeverTheSameTwiceInARow)
{
    // This is set once any sequence repeats the digit two places back. It shows that only
    // back-to-back repeats are barred.
    bool cameBack = false; // a digit may return later, as in 3, 5, 3
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Form34->reset();
        Form34->show();
        randSeed = seed;
        Form34->shownDigit = 4; // left from the last contest
        // the digits as the generator gives them, each redrawn while it repeats the one before
        QString expected;
        // Starting from 4, the digit left by the last contest, makes the first digit differ from
        // it too.
        double last = 4;
        // Eight draws are made and only the first seven are kept as the expected digits.
        for (int k = 0; k < 8; ++k) {
            double d;
            do
                d = Random(10);
            while (d == last);
            last = d;
            if (k < 7)
                expected += num(d);
        }
        randSeed = seed;
        Form34->Button1->click();
        EXPECT_FALSE(Form34->Button1->isEnabled());
        EXPECT_TRUE(Form34->Timer1->isActive());
        EXPECT_EQ(Form34->Timer1->interval(), 800);
        for (int tick = 1; tick <= 7; ++tick) {
            Form34->Timer1Timer();
            EXPECT_EQ(Form34->Label2->text(), expected.mid(tick - 1, 1)) << tick;
            EXPECT_TRUE(Form34->Edit1->isHidden());
            EXPECT_FALSE(Form34->Button1->isEnabled());
        }
        // The eighth tick clears the label, shows the answer box and turns the button into "This
        // is it".
        Form34->Timer1Timer(); // the eighth: wiped at once, the answer's turn
        EXPECT_EQ(Form34->digitSequence, expected);
        EXPECT_TRUE(Form34->Label2->text().isEmpty());
        EXPECT_FALSE(Form34->Edit1->isHidden());
        EXPECT_TRUE(Form34->Button1->isEnabled());
        EXPECT_EQ(Form34->Button1->text(), QStringLiteral("This is it"));
        for (int k = 1; k < 7; ++k)
            EXPECT_NE(expected[k], expected[k - 1]);
        for (int k = 2; k < 7; ++k)
            cameBack = cameBack || expected[k] == expected[k - 2];
        Form34->hide();
    }
    EXPECT_TRUE(cameBack);
}

TEST_F(ContestTest, OnlyTheBareSevenDigitsAreRight)
{
    struct Case {
        const char* what;
        std::function<QString(const QString&)> answer;
        bool right;
    };
    const Case cases[] = {
        {"exact", [](const QString& d) { return d; }, true},
        {"empty", [](const QString&) { return QString(); }, false},
        {"blanks between", [](const QString& d) { return QStringList(d.split(QString(), Qt::SkipEmptyParts)).join(' '); }, false},
        {"commas between", [](const QString& d) { return QStringList(d.split(QString(), Qt::SkipEmptyParts)).join(','); }, false},
        {"a blank after", [](const QString& d) { return d + ' '; }, false},
        {"six of seven", [](const QString& d) { return d.left(6); }, false},
        {"one too many", [](const QString& d) { return d + '1'; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.money = 500;
        fakes().messages.clear();
        fakes().cursorCentred = 0;
        script(Form34, [&] { rememberDigits(c.answer); });
        // This seed makes gotspecial bring up this contest. rememberDigits then gives the chosen
        // answer.
        seedForDraw(10);
        Form2->gotspecial();
        // A right answer pays 40 and a wrong one costs nothing. Either way the cursor is centred
        // once and the timer ends up stopped.
        EXPECT_EQ(fakes().messages, QStringList{c.right ? "RIGHT! You got 40 Gulden." : "WRONG! stupid."});
        EXPECT_EQ(game.money, c.right ? 540 : 500);
        if (c.right) {
            EXPECT_EQ(Form2->Edit5->text(), QStringLiteral(" 540"));
        }
        EXPECT_EQ(fakes().cursorCentred, 1);
        EXPECT_FALSE(Form34->Timer1->isActive());
    }
}

TEST_F(ContestTest, TheDigitsAreTypedAndGivenWithTheKeys)
{
    script(Form34, [] {
        EXPECT_EQ(Form34->Button1->text(), QStringLiteral("Begin"));
        EXPECT_TRUE(Form34->Edit1->isHidden());
        EXPECT_EQ(Form34->focusWidget(), Form34->Button1);
        // Button1 starts with the focus, so Space presses "Begin".
        pressKey(Form34->focusWidget(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        for (int tick = 0; tick < 8; ++tick)
            Form34->Timer1Timer();
        ASSERT_EQ(Form34->focusWidget(), Form34->Edit1);
        for (QChar digit : Form34->digitSequence)
            pressKey(Form34->focusWidget(), Qt::Key_0 + digit.digitValue(), Qt::NoModifier, QString(digit));
        pressKey(Form34->focusWidget(), Qt::Key_Return);
    });
    seedForDraw(11);
    Form2->gotspecial();
    EXPECT_EQ(fakes().messages, QStringList{"RIGHT! You got 40 Gulden."});
    EXPECT_EQ(game.money, 540);
}

TEST_F(ContestTest, TheDigitsFlashByOnTheRealClock)
{
    Form34->Timer1->setInterval(10);
    script(Form34, [] {
        Form34->Button1->click();
        QEventLoop watch;
        QStringList shown;
        // The label is recorded on every real tick until the button no longer reads "Begin". That
        // gives eight entries: the seven digits, then the cleared label.
        QObject::connect(Form34->Timer1, &QTimer::timeout, &watch, [&] {
            shown << Form34->Label2->text();
            if (Form34->Button1->text() != QStringLiteral("Begin"))
                watch.quit();
        });
        QTimer::singleShot(2000, &watch, &QEventLoop::quit);
        watch.exec();
        EXPECT_EQ(shown.size(), 8);
        EXPECT_EQ(shown.mid(0, 7).join(QString()), Form34->digitSequence);
        EXPECT_FALSE(Form34->Timer1->isActive()); // nothing more to show
        Form34->Edit1->setText(Form34->digitSequence);
        Form34->Button1->click();
    });
    seedForDraw(10);
    Form2->gotspecial();
    EXPECT_EQ(game.money, 540);
}

// ---------------------------------------------------------------- firestarter

namespace {
// The seed from which the strikes draw as told: true a flame (3..8), false none
// (0..2), though the first strike lights whatever it draws.
void strikesDraw(std::vector<bool> flames)
{
    // The candidate seed is replayed strike by strike. It is rejected at the first strike whose
    // draw disagrees with the wished flame or none.
    seedForDraw(12, [&] {
        for (size_t k = 0; k < flames.size(); ++k)
            if ((Random(9) >= 3) != flames[k])
                return false;
        return true;
    });
}
} // namespace

TEST_F(ContestTest, FlamesRaiseTheBonusAndANoFlameLosesIt)
{
    struct Case {
        const char* what;
        std::vector<bool> draws;  // the strikes' luck; the first always lights
        bool quit;                // the player quits after them
        std::vector<double> bonus;
        double money;
        const char* message;
    };
    // The nth flame adds 5 * n, so n flames total 5 * n * (n + 1) / 2: nine give 225. A strike
    // without a flame zeroes the bonus and the money stays at 500.
    const Case cases[] = {
        {"quit at once", {}, true, {}, 500, "You got 0 Gulden."},
        {"the first always lights", {false}, true, {5}, 505, "You got 5 Gulden."},
        {"two and quit", {true, true}, true, {5, 15}, 515, "You got 15 Gulden."},
        {"the third fails", {true, true, false}, false, {5, 15, 0}, 500, "You lost all money. "},
        {"nine flames", std::vector<bool>(9, true), true, {5, 15, 30, 50, 75, 105, 140, 180, 225}, 725, "You got 225 Gulden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.money = 500;
        game.day5EventDone = 0;
        fakes().messages.clear();
        fakes().cursorCentred = 0;
        std::vector<double> bonus;
        script(Form35, [&] {
            EXPECT_TRUE(Form35->Memo2->lines().isEmpty());
            for (size_t k = 0; k < c.draws.size(); ++k) {
                Form35->Button1->click();
                bonus.push_back(Form35->fireBonus);
                // A strike counts as a flame when it leaves a bonus above 0. Image2 shows a flame
                // and Image3 none. Image1 stays hidden through the pause.
                const bool flame = Form35->fireBonus > 0;
                EXPECT_EQ(!Form35->Image2->isHidden(), flame);
                EXPECT_EQ(!Form35->Image3->isHidden(), !flame);
                EXPECT_TRUE(Form35->Image1->isHidden());
                if (flame) {
                    EXPECT_EQ(Form35->Memo2->lines(), QStringList{num(Form35->fireBonus) + QStringLiteral(" Gulden")});
                }
                // The tick ends the pause after each strike.
                Form35->Timer1Timer();
                settle();
            }
            if (c.quit) {
                EXPECT_FALSE(Form35->Image1->isHidden());
                // After nine strikes no more are offered. Quitting stays possible.
                EXPECT_EQ(Form35->Button1->isEnabled(), c.draws.size() < 9);
                EXPECT_TRUE(Form35->Button2->isEnabled());
                Form35->Button2->click();
            }
        });
        strikesDraw(c.draws);
        Form2->gotspecial();
        // The contest marks itself done, and the cursor is centred once.
        EXPECT_EQ(game.day5EventDone, 1);
        EXPECT_EQ(bonus, c.bonus);
        EXPECT_EQ(game.money, c.money);
        EXPECT_EQ(fakes().messages, QStringList{c.message});
        EXPECT_EQ(fakes().cursorCentred, 1);
        if (c.quit) {
            EXPECT_EQ(Form2->Edit5->text(), QStringLiteral(" ") + num(c.money));
        }
    }
}

// After a strike the window takes no click for a second and a half, on the
// real clock; then quitting works again. A lost contest is told once the
// pause has passed, and then the window closes.
TEST_F(ContestTest, ThePauseAfterAStrikeTakesNoClicks)
{
    script(Form35, [] {
        EXPECT_EQ(Form35->focusWidget(), Form35->Button1);
        // Button1 has the focus at start, so Space makes the first strike.
        pressKey(Form35->focusWidget(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")); // the first strike
        EXPECT_TRUE(Form35->Timer1->isActive());
        EXPECT_EQ(Form35->Timer1->interval(), 1500);
        EXPECT_FALSE(Form35->Button1->isEnabled());
        EXPECT_FALSE(Form35->Button2->isEnabled());
        QElapsedTimer clock;
        clock.start();
        QEventLoop pause;
        QTimer::singleShot(700, &pause, [&] {
            // Clicks made 700 ms into the pause change nothing: the strike count stays 1 and the
            // window stays up.
            mouseClick(Form35->Button2); // mid-pause: nothing
            mouseClick(Form35->Button1);
            pause.quit();
        });
        pause.exec();
        EXPECT_EQ(Form35->fireStrikes, 1);
        EXPECT_TRUE(Form35->isVisible());
        QEventLoop rest;
        // The queued connection quits only after the timer's own slot has returned and ended the
        // pause.
        QObject::connect(Form35->Timer1, &QTimer::timeout, &rest, &QEventLoop::quit, Qt::QueuedConnection);
        QTimer::singleShot(3000, &rest, &QEventLoop::quit);
        rest.exec();
        EXPECT_GE(clock.elapsed(), 1400); // a coarse timer may come up to 5 % early
        EXPECT_FALSE(Form35->Image1->isHidden());
        EXPECT_EQ(Form35->focusWidget(), Form35->Button1);
        // Tab moves the focus from striking to quitting, and Return quits with the 5 Gulden of the
        // first flame.
        pressKey(Form35->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Form35->focusWidget(), Form35->Button2);
        pressKey(Form35->focusWidget(), Qt::Key_Return);
    });
    strikesDraw({true});
    Form2->gotspecial();
    EXPECT_EQ(game.money, 505);
    EXPECT_EQ(fakes().messages, QStringList{"You got 5 Gulden."});
}

TEST_F(ContestTest, ALostContestIsToldAfterThePauseHasReturned)
{
    script(Form35, [] {
        Form35->Button1->click();
        Form35->Timer1Timer();
        Form35->Button1->click(); // no flame
        EXPECT_EQ(Form35->fireBonus, 0);
        Form35->Timer1Timer();
        // the slot has returned; the message waits for the next turn of the loop
        EXPECT_TRUE(fakes().messages.isEmpty());
        EXPECT_FALSE(Form35->Button1->isEnabled());
        EXPECT_FALSE(Form35->Button2->isEnabled());
        settle();
    });
    strikesDraw({true, false});
    Form2->gotspecial();
    EXPECT_EQ(fakes().messages, QStringList{"You lost all money. "});
    EXPECT_EQ(game.money, 500);
    EXPECT_FALSE(Form35->isVisible());
}
