// SPDX-License-Identifier: GPL-3.0-or-later
// The day's special: the draw with its forced days, the time accident, the
// tips, the surprise joint, the gamble, the sheep deal and the contest intro.
#include "core/account.h"
#include "core/gamestate.h"
#include "core/numbers.h"
#include "shop/shopwindow.h"
#include "tests/eventplay.h"
#include "ui/history.h"
#include "ui/mainwindow.h"
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>

// Fixture for the day's specials: day 20 with 500 Gulden and both forced events marked done, and
// every special window scripted with a player who takes nothing. Each window's name goes into seen
// in the order it came up, and each one checks that the game timer is held while it shows.
class SpecialsTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Day 20 matches neither forced day (15 or 5) in the table below, so in these settings
        // only the draw decides what comes up.
        game.daysLeft = 20;
        game.money = 500;
        game.day15EventDone = game.day5EventDone = 1;
        // A player who takes nothing: what came up is written down.
        auto came = [this](const char* what) {
            seen << QString::fromLatin1(what);
            // Every special must hold the game timer while its window is up; the name is streamed
            // so a failure says which window broke the rule.
            EXPECT_EQ(game.timerHold, 1) << what;
        };
        // The answers are non-committal: the intro is watched, no joint is built, the surprise is
        // closed unanswered, the digits are left empty, and the firestarter, gamble and sheep each
        // get Button2, the "No" of the later tests.
        script(Form41, [=] { came("intro"); watchIntro(); });
        script(Form11, [=] { came("joint contest"); buildJoints(0); });
        script(Form17, [=] { came("time accident"); Form17->Image2->onClick(); });
        script(Form23, [=] { came("surprise"); Form23->closeForm(); });
        script(Form34, [=] { came("are you high"); rememberDigits([](const QString&) { return QString(); }); });
        script(Form35, [=] { came("firestarter"); Form35->Button2->click(); });
        script(Form22, [=] { came("gamble"); Form22->Button2->click(); });
        script(Form37, [=] { came("sheep"); Form37->Button2->click(); });
        // The joint contest starts each test with a best build of zero.
        Form11->bestBuild = 0;
    }
    QStringList seen; // the special windows that came up, in order
};

// The table maps the day's draw to its window or tip. Draws 0 to 3 bring the intro and contest
// when day 15's event is not done, and the contest marks it done for draws 1 and 3 but not 0. Days
// 15, 5 and the sheep sale at days -2 force their window whatever the draw.
TEST_F(SpecialsTest, EachDrawHasOneOutcomeAndThreeDaysForceTheirs)
{
    // Offer and noOffer split the draw after the sheep draw, Random(40) < 3 being a sheep to buy,
    // so rows 17/offer and 30/noOffer can be told apart. Any accepts whatever follows.
    auto offer = [] { return Random(40) < 3; };
    auto noOffer = [] { return Random(40) >= 3; };
    auto any = [] { return true; };
    struct Case {
        double days;
        uint8_t done15, done5, sheep;
        int draw;
        std::function<bool()> more; // the draws after the day's draw
        const char* windows;
        const char* tip;
        uint8_t done15After, done5After;
    };
    const char* tip1 = "TIP: Check the history to see how many days your weed is blooming! Harvest the right time!";
    const char* tip2 = "TIP: Mild New Zee is the best weed.";
    const char* tip3 = "TIP: Highlander is a good piece and sometimes cheap to have.";
    const Case cases[] = {
        // each row of the table
        {20, 0, 0, 0, 0, any, "intro,joint contest", nullptr, 0, 0},
        {20, 0, 0, 0, 1, any, "intro,joint contest", nullptr, 1, 0},
        {20, 0, 0, 0, 3, any, "intro,joint contest", nullptr, 1, 0},
        {20, 1, 1, 0, 4, any, "time accident", nullptr, 1, 1},
        {20, 1, 1, 0, 5, any, "time accident", nullptr, 1, 1},
        {20, 1, 1, 0, 6, any, "", tip1, 1, 1},
        {20, 1, 1, 0, 7, any, "", tip2, 1, 1},
        {20, 1, 1, 0, 8, any, "surprise", nullptr, 1, 1},
        {20, 1, 1, 0, 9, any, "", tip3, 1, 1},
        {20, 1, 1, 0, 10, any, "are you high", nullptr, 1, 1},
        {20, 1, 1, 0, 11, any, "are you high", nullptr, 1, 1},
        {20, 1, 0, 0, 12, any, "firestarter", nullptr, 1, 1},
        {20, 1, 0, 0, 13, any, "firestarter", nullptr, 1, 1},
        {20, 1, 1, 0, 14, any, "gamble", nullptr, 1, 1},
        {20, 1, 1, 0, 16, any, "gamble", nullptr, 1, 1},
        {20, 1, 1, 0, 17, offer, "sheep", nullptr, 1, 1},
        {20, 1, 1, 0, 30, noOffer, "", nullptr, 1, 1},
        {20, 1, 1, 1, 30, any, "sheep", nullptr, 1, 1},
        {20, 1, 1, 0, 31, any, "", nullptr, 1, 1},
        {20, 0, 0, 0, 59, any, "", nullptr, 0, 0},
        // the forced days
        {15, 0, 1, 0, 45, any, "intro,joint contest", nullptr, 1, 1},
        {15, 0, 1, 0, 0, any, "intro,joint contest", nullptr, 1, 1},
        {15, 1, 1, 0, 45, any, "", nullptr, 1, 1},
        {15, 1, 0, 0, 12, any, "firestarter", nullptr, 1, 1},
        {5, 1, 0, 0, 45, any, "firestarter", nullptr, 1, 1},
        {5, 1, 1, 0, 45, any, "", nullptr, 1, 1},
        {-2, 1, 1, 1, 45, any, "sheep", nullptr, 1, 1},
        {-2, 1, 1, 0, 17, noOffer, "", nullptr, 1, 1},
    };
    for (const Case& c : cases) {
        // Each row is labelled with its days and draw, so a failure names its row.
        SCOPED_TRACE(testing::Message() << "days " << c.days << " draw " << c.draw);
        game.daysLeft = c.days;
        game.day15EventDone = c.done15;
        game.day5EventDone = c.done5;
        game.ownsSheep = c.sheep;
        // Fixture state carries from row to row, so the windows seen and the messages are cleared
        // before each draw.
        seen.clear();
        fakes().messages.clear();
        // heldDuringTip is ANDed with the hold at every message, so it stays true only if each tip
        // was shown while the timer was held.
        bool heldDuringTip = true;
        fakes().onMessage = [&](const QString&) { heldDuringTip = heldDuringTip && game.timerHold == 1; };
        // The hold starts released so that the check after gotspecial shows the special released
        // it again rather than left it untouched.
        game.timerHold = 0;
        seedForDraw(c.draw, c.more);
        Form2->gotspecial();
        // The windows are joined with commas to match the table's text; no window gives the empty
        // string.
        EXPECT_EQ(seen.join(QLatin1Char(',')).toStdString(), c.windows);
        if (c.tip) {
            EXPECT_EQ(fakes().messages, QStringList{QString::fromLatin1(c.tip)});
            EXPECT_TRUE(heldDuringTip);
        }
        // A row with neither window nor tip must show no message at all.
        if (!*c.windows && !c.tip) {
            EXPECT_TRUE(fakes().messages.isEmpty());
        }
        // The done flags are checked after each row: the forced events must mark themselves done,
        // and rows with no forced event must leave the flags as set.
        EXPECT_EQ(game.day15EventDone, c.done15After);
        EXPECT_EQ(game.day5EventDone, c.done5After);
        // Whatever came up, the timer hold must be back to 0 when gotspecial returns.
        EXPECT_EQ(game.timerHold, 0);
        // with the special over, none of its clocks wakes the game
        for (QTimer* clock : {Form41->Timer1, Form41->Timer2, Form41->closeDelay, Form11->Timer1, Form34->Timer1, Form35->Timer1})
            EXPECT_FALSE(clock->isActive());
    }
}

// The day's own changes stand when the next day dawns: the new day counts from them.
TEST_F(SpecialsTest, ASpecialsDayCountsBeforeTheNextDawn)
{
    struct Case {
        const char* what;
        std::function<bool()> draws;
        std::function<void()> player;
        // The days left once the next day has dawned: day 20, plus or minus the special's own
        // change, minus the new day. For example, the hole to the past gives 21 and then 20, and
        // the coma gives 19 and then 18.
        double daysAfter;
    };
    const Case cases[] = {
        {"a hole to the past", [] { return Random(60) == 4 && Random(3) + 1 == 2; }, [] { Form17->Image3->onClick(); }, 20},
        {"a hole to the future", [] { return Random(60) == 5 && Random(3) + 1 == 1; }, [] { Form17->Image1->onClick(); }, 18},
        {"a coma", [] { return Random(60) == 8; }, [] { Form23->Button1->click(); }, 18},
        {"a gamble won",
         [] { return Random(60) == 14 && (Random(7), Random(3) == 1); },
         [] {
             Form22->Button1->click();
             Form22->Image2->onClick();
         },
         19 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.daysLeft = 20;
        // Form7 is answered with Button2Click in every row so the new day goes on to the account.
        script(Form7, [] { Form7->Button2Click(); });
        script(Form14, [&] {
            // The seed is set only once the account is dismissed, so the seeded draws are the ones
            // the special makes after it.
            Form14->Memo1Click();
            seedWhere([&] { return c.draws(); });
        });
        // Only the window the draw brings up runs its script; the same player action is given to
        // all three.
        script(Form17, c.player);
        script(Form23, c.player);
        script(Form22, c.player);
        // Button1Click runs the next day, through the account and the special.
        Form2->Button1Click();
        EXPECT_EQ(game.daysLeft, c.daysAfter);
        const QStringList log = Form8->Memo1->lines();
        // The log's last line but one must be the new day's heading, counted from the special's
        // result.
        EXPECT_EQ(log.value(log.size() - 2), QStringLiteral("-Day ") + num(c.daysAfter) + QStringLiteral(":"));
    }
}

// The day's account closes on Return, and the special comes right after it: a
// Return pressed twice, or held, goes on into the special's window. There it
// decides nothing that costs the player, whatever the special offers.
TEST_F(SpecialsTest, AReturnLeftOverFromTheAccountDecidesNothing)
{
    struct Case {
        const char* what;
        uint8_t owns;
        std::function<bool()> draws; // the day's draw and what it draws next
        QDialog* window;
    };
    // Each row brings up a window that offers something costly: the draw and the condition after
    // it pick the window and, for the gamble, the stake and the winning joint.
    const Case cases[] = {
        {"surprise joint", 0, [] { return Random(60) == 8; }, Form23},
        {"gamble", 0, [] { return Random(60) == 14 && (Random(7), Random(3) == 1); }, Form22},
        {"gamble lost", 0, [] { return Random(60) == 15 && (Random(7), Random(3) != 1); }, Form22},
        {"sheep to buy", 0, [] { return Random(60) == 17 && Random(40) < 3; }, Form37},
        {"sheep to sell", 1, [] { return Random(60) == 30; }, Form37},
    };
    // Return, where the keyboard is, as the player's keyboard sends it to the
    // window the desktop has made active.
    auto returnKey = [](QDialog* window) {
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            QApplication::processEvents();
        }
        QWidget* keyboard = QApplication::focusWidget();
        ASSERT_NE(keyboard, nullptr);
        ASSERT_EQ(keyboard->window(), window) << "the keyboard is elsewhere";
        // The "\r" text goes with the key so widgets that read the text see a real Return.
        pressKey(keyboard, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.daysLeft = 20;
        game.money = 500;
        game.ownsSheep = c.owns;
        // Strain 1's stock is set to a known 12 so a surprise joint sold by mistake (30g more)
        // would show.
        StrainCatalogue[1].stock = 12;
        script(Form7, [] { Form7->Button2Click(); });
        script(Form14, [&] {
            // The first Return closes the account; the test then requires it to be hidden before
            // the special is seeded.
            returnKey(Form14);
            EXPECT_FALSE(Form14->isVisible());
            seedWhere(c.draws);
        });
        bool came = false;
        script(c.window, [&] {
            came = true;
            fakes().messages.clear();
            // Money, days, sheep and strain 1's stock are the values a special can change, so they
            // are taken together before any Return.
            const auto before = std::tuple(game.money, game.daysLeft, game.ownsSheep, StrainCatalogue[1].stock);
            // Once, twice, held: as many Returns as the window stays for.
            for (int press = 0; press < 3 && c.window->isVisible(); ++press) {
                returnKey(c.window);
                EXPECT_EQ(std::tuple(game.money, game.daysLeft, game.ownsSheep, StrainCatalogue[1].stock), before)
                    << "Return number " << press + 1;
                EXPECT_TRUE(fakes().messages.isEmpty()) << "Return number " << press + 1;
                // Label4 only shows once the gamble is taken, so staying hidden means no Return
                // accepted the gamble.
                EXPECT_TRUE(Form22->Label4->isHidden()) << "the joints are up";
            }
            if (c.window->isVisible()) // the surprise waits for an answer; Escape lets it go
                pressKey(c.window, Qt::Key_Escape);
        });
        Form2->Button1Click();
        // The window must really have come up, or the checks inside never ran.
        EXPECT_TRUE(came);
        EXPECT_EQ(game.ownsSheep, c.owns);
        EXPECT_EQ(StrainCatalogue[1].stock, 12);
    }
}

TEST_F(SpecialsTest, TheTimeHolesMoveTheShopByOneDrawWhicheverTheChoice)
{
    struct Case {
        // The three-way draw, Random(3)+1, seeded before the hole is entered: 1 future, 2 past, 3
        // nothing. The picture entered does not change the result, as the last two rows show.
        int x;
        Picture* hole;
        std::function<void(QWidget*)> enter;
        double days;
        const char* message;
    };
    // Three ways into a hole: a left click, Return with focus, and Space with focus; the result
    // must be the same for each.
    auto click = [](QWidget* hole) { mouseClick(hole); };
    auto returnKey = [](QWidget* hole) {
        hole->setFocus();
        pressKey(hole, Qt::Key_Return);
    };
    auto space = [](QWidget* hole) {
        hole->setFocus();
        pressKey(hole, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    };
    const Case cases[] = {
        {1, Form17->Image1, click, 19, "Your shop got sucked one day to the future."},
        {2, Form17->Image2, click, 21, "Your shop got sucked one day to the past."},
        {3, Form17->Image3, click, 20, "Nothing happend."},
        {2, Form17->Image3, returnKey, 21, "Your shop got sucked one day to the past."},
        {1, Form17->Image2, space, 19, "Your shop got sucked one day to the future."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        game.daysLeft = 20;
        game.money = 321;
        StrainCatalogue[1].stock = 40;
        fakes().messages.clear();
        // The window is shown directly so the stray mouse buttons below can be tried while it is
        // up.
        Form17->show();
        // the other buttons of the mouse do nothing
        for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton, Qt::BackButton})
            mouseClick(c.hole, other);
        // After the right, middle and back clicks there must still be no message and the window
        // must still be up.
        EXPECT_TRUE(fakes().messages.isEmpty());
        EXPECT_TRUE(Form17->isVisible());
        // The seed is chosen right before entering, so the hole's draw is the row's x.
        seedWhere([&] { return Random(3) + 1 == c.x; });
        c.enter(c.hole);
        EXPECT_EQ(fakes().messages, QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(game.daysLeft, c.days);
        EXPECT_EQ(Form2->Edit7->text(), QStringLiteral(" ") + num(c.days)); // the main window shows it at once
        // A time hole changes only the days, never money or stock.
        EXPECT_EQ(game.money, 321);
        EXPECT_EQ(StrainCatalogue[1].stock, 40);
        EXPECT_FALSE(Form17->isVisible());
    }
}

TEST_F(SpecialsTest, TheSurpriseJointIsSmokedOrSold)
{
    struct Case {
        const char* what;
        std::function<void()> player;
        double days, whiteWidow;
        const char* message;
    };
    // Escape goes to the window, and the title bar is stood in for by a plain QCloseEvent sent
    // straight to it.
    auto escape = [] { pressKey(Form23, Qt::Key_Escape); };
    auto titleBar = [] {
        QCloseEvent close;
        QApplication::sendEvent(Form23, &close);
    };
    const Case cases[] = {
        {"smoke", [] { Form23->Button1->click(); }, 19, 12, "You fall in a one day coma."},
        {"sell", [] { Form23->Button2->click(); }, 20, 42, "You got 30g White Widow out of it!"},
        {"Escape", escape, 20, 12, nullptr},
        {"title bar", titleBar, 20, 12, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.daysLeft = 20;
        StrainCatalogue[1].stock = 12;
        fakes().messages.clear();
        script(Form23, c.player);
        // Draw 8 is the surprise joint, as in the draw table.
        seedForDraw(8);
        Form2->gotspecial();
        EXPECT_EQ(game.daysLeft, c.days);
        EXPECT_EQ(StrainCatalogue[1].stock, c.whiteWidow);
        EXPECT_EQ(fakes().messages, c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
        // The joint never touches money: 500 is the fixture's amount.
        EXPECT_EQ(game.money, 500);
    }
}

TEST_F(SpecialsTest, TheGambleStakeIsTenToSeventyInTens)
{
    QSet<double> stakes;
    uint32_t from = 1;
    // Sixty gambles are enough that every stake from 10 to 70 is expected to come up at least
    // once.
    for (int gamble = 0; gamble < 60; ++gamble) {
        double stake = 0;
        // The condition records the stake the seed will give: Random(7) is 0 to 6, so 0 gives 10
        // and 6 gives 70. The returned value plus one goes back in as from, so each gamble starts
        // its search past the last one.
        from = seedForDraw(15, [&] {
                   stake = (Random(7) + 1) * 10;
                   return true;
               }, from) + 1;
        script(Form22, [] { Form22->Button2->click(); });
        Form2->gotspecial();
        // The window must keep the stake drawn and show it in Label2's sentence.
        EXPECT_EQ(Form22->gambleStake, stake);
        EXPECT_EQ(Form22->Label2->text(), QStringLiteral("It will only cost you ") + num(stake) + QStringLiteral(" Gulden."));
        stakes << stake;
    }
    EXPECT_EQ(stakes, (QSet<double>{10, 20, 30, 40, 50, 60, 70}));
}

TEST_F(SpecialsTest, TheGambleWinsADayOrCostsTheStakeEvenIntoDebt)
{
    struct Case {
        const char* what;
        double money, stake;
        // Random(3) == 1 wins: 0 and 2 lose, whichever joint is clicked.
        int win; // the joint draw: 1 is the weed; -1 for no gamble at all
        double moneyAfter, daysAfter;
        const char* message;
    };
    const Case cases[] = {
        {"lost into debt", 30, 40, 0, -10, 20, "Bah, tobacco! This did cost you 40 Gulden."},
        {"lost", 500, 70, 2, 430, 20, "Bah, tobacco! This did cost you 70 Gulden."},
        {"won", 30, 40, 1, 30, 21, "You got the right one! You won a extra day."},
        {"no gamble", 30, 40, -1, 30, 20, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.money = c.money;
        game.daysLeft = 20;
        fakes().messages.clear();
        script(Form22, [&] {
            // the question first, the joints hidden
            EXPECT_FALSE(Form22->Label1->isHidden());
            EXPECT_FALSE(Form22->Button1->isHidden());
            EXPECT_TRUE(Form22->Image1->isHidden());
            EXPECT_TRUE(Form22->Label4->isHidden());
            if (c.win < 0) {
                Form22->Button2->click();
                return;
            }
            Form22->Button1->click();
            EXPECT_TRUE(Form22->Label1->isHidden());
            EXPECT_TRUE(Form22->Button1->isHidden());
            EXPECT_TRUE(Form22->Button2->isHidden());
            EXPECT_FALSE(Form22->Label4->isHidden());
            for (Picture* joint : {Form22->Image1, Form22->Image2, Form22->Image3})
                EXPECT_FALSE(joint->isHidden());
            EXPECT_TRUE(Form22->isVisible());
            // Image3 is always clicked; the seeded draw, not the picture, decides the result.
            mouseClick(Form22->Image3);
        });
        // With no gamble the joint draw is not checked, so only the stake has to match.
        seedForDraw(16, [&] { return (Random(7) + 1) * 10 == c.stake && (c.win < 0 || Random(3) == c.win); });
        Form2->gotspecial();
        EXPECT_EQ(game.money, c.moneyAfter);
        EXPECT_EQ(game.daysLeft, c.daysAfter);
        EXPECT_EQ(fakes().messages, c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
    }
}

TEST_F(SpecialsTest, TheGambleIsPlayedWithTheKeysAlone)
{
    script(Form22, [] {
        EXPECT_EQ(Form22->focusWidget(), Form22->Button2); // "No gambling"
        // Shift+Tab moves from "No gambling" back to "Yes, gamble", and Return takes it, putting
        // the focus on the first joint.
        pressKey(Form22->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Form22->focusWidget(), Form22->Button1);
        pressKey(Form22->focusWidget(), Qt::Key_Return); // "Yes, gamble"
        EXPECT_EQ(Form22->focusWidget(), Form22->Image1);
        pressKey(Form22->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Form22->focusWidget(), Form22->Image2);
        pressKey(Form22->focusWidget(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    });
    game.money = 100;
    // Random(7) == 0 is a stake of 10 and Random(3) == 0 a loss, so 100 Gulden becomes 90.
    seedForDraw(14, [] { return Random(7) == 0 && Random(3) == 0; });
    Form2->gotspecial();
    EXPECT_EQ(game.money, 90);
    EXPECT_EQ(fakes().messages, QStringList{"Bah, tobacco! This did cost you 10 Gulden."});
}

TEST_F(SpecialsTest, TheSheepIsBoughtForTwentyNineAndSoldForItsOffer)
{
    struct Case {
        const char* what;
        uint8_t owns;
        double money;
        bool yes;
        // When set, a Yes must centre the cursor once; a No never does.
        uint8_t autoCursor;
        double offer; // the sale's offer, 0 when buying
        double moneyAfter;
        uint8_t ownsAfter;
        const char* memo;
        const char* message;
    };
    const Case cases[] = {
        {"buy", 0, 500, true, 1, 0, 471, 1, "Do you want to BUY a sheep\nfor 29 Gulden ?", "You bought a sheep."},
        {"buy in debt", 0, 10, true, 0, 0, -19, 1, "Do you want to BUY a sheep\nfor 29 Gulden ?", "You bought a sheep."},
        {"do not buy", 0, 500, false, 1, 0, 500, 0, "Do you want to BUY a sheep\nfor 29 Gulden ?", nullptr},
        {"sell", 1, 500, true, 1, 123, 623, 0, "Do you want to SELL your sheep\nfor 123 Gulden ?", "You sold the sheep for 123 !"},
        {"sell at the lowest", 1, -40, true, 1, 50, 10, 0, "Do you want to SELL your sheep\nfor 50 Gulden ?", "You sold the sheep for 50 !"},
        {"keep it", 1, 500, false, 1, 299, 500, 1, "Do you want to SELL your sheep\nfor 299 Gulden ?", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.ownsSheep = c.owns;
        game.money = c.money;
        game.autoCursor = c.autoCursor;
        fakes().messages.clear();
        fakes().cursorCentred = 0;
        QString memo;
        script(Form37, [&] {
            EXPECT_EQ(game.timerHold, 1);
            memo = Form37->Memo1->lines().join(QLatin1Char('\n'));
            if (c.yes) {
                // The window opens on "No"; Shift+Tab moves to "Yes" and Return confirms it.
                EXPECT_EQ(Form37->focusWidget(), Form37->Button2); // the keyboard starts on "No"
                pressKey(Form37->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                pressKey(Form37->focusWidget(), Qt::Key_Return); // "Yes"
            } else
                Form37->Button2->click();
        });
        // A sale's offer is Int(Random(250)+50), so the seed fixes the offer. A purchase needs
        // only the offer draw to be under 3 in 40.
        if (c.owns)
            seedWhere([&] { return Int(Random(250) + 50) == c.offer; });
        else
            seedWhere([] { return Random(40) < 3; });
        // sheepa is called directly, without the day's special draw before it.
        Form2->sheepa();
        EXPECT_EQ(memo.toStdString(), c.memo);
        EXPECT_EQ(game.money, c.moneyAfter);
        EXPECT_EQ(game.ownsSheep, c.ownsAfter);
        EXPECT_EQ(fakes().messages, c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
        EXPECT_EQ(fakes().cursorCentred, c.yes && c.autoCursor ? 1 : 0);
        if (c.yes) {
            // The main window's money field must show the new sum at once after a Yes.
            EXPECT_EQ(Form2->Edit5->text(), QStringLiteral(" ") + num(c.moneyAfter));
        }
        EXPECT_EQ(game.timerHold, 0);
    }
}

TEST_F(SpecialsTest, ASheepIsOfferedThreeTimesInFortyAndSoldForFiftyTo299)
{
    int offers = 0;
    // Each seed is set twice: once to work out the offer draw, and again so sheepa makes that same
    // first draw.
    for (uint32_t seed = 1; seed <= 800; ++seed) {
        randSeed = seed;
        const bool expected = Random(40) < 3;
        randSeed = seed;
        bool offered = false;
        script(Form37, [&] {
            offered = true;
            Form37->Button2->click();
        });
        game.ownsSheep = 0;
        Form2->sheepa();
        ASSERT_EQ(offered, expected) << seed;
        offers += offered;
    }
    // 3 in 40 of 800 seeds is 60 offers; 20 either way is allowed.
    EXPECT_NEAR(offers, 60, 20); // 3 in 40 of 800

    QSet<double> seen;
    // The sale offer for 400 seeds must stay a whole number from 50 to 299, and more than 150 of
    // the 250 possible values must appear.
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        randSeed = seed;
        game.ownsSheep = 1;
        script(Form37, [] { Form37->Button2->click(); });
        Form2->sheepa();
        const double offer = Form37->sheepOffer;
        ASSERT_GE(offer, 50);
        ASSERT_LE(offer, 299);
        ASSERT_EQ(offer, Int(offer));
        seen << offer;
    }
    EXPECT_GT(seen.size(), 150);
}

// Windows without a close box answer neither the title bar nor Escape; their
// own controls are the only way out.
TEST_F(SpecialsTest, WindowsWithoutACloseBoxStayOpen)
{
    // Escape and a close event must both be refused, and each window is hidden afterwards so the
    // next test finds it closed.
    for (QDialog* window : std::initializer_list<QDialog*>{Form17, Form22, Form11, Form34, Form35, Form41}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        window->show();
        pressKey(window, Qt::Key_Escape);
        QCloseEvent close;
        QApplication::sendEvent(window, &close);
        EXPECT_FALSE(close.isAccepted());
        EXPECT_TRUE(window->isVisible());
        window->hide();
    }
    // The surprise and the sheep deal do close on Escape.
    for (QDialog* window : std::initializer_list<QDialog*>{Form23, Form37}) {
        window->show();
        pressKey(window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    }
}

TEST_F(SpecialsTest, TheIntroGrowsHoldsAndShrinksItsPictures)
{
    // The intro is a frameless 300 by 214 window.
    EXPECT_EQ(Form41->size(), QSize(300, 214));
    EXPECT_TRUE(Form41->windowFlags() & Qt::FramelessWindowHint);
    // reset starts the start clock (Timer2) and showing the window starts the tick clock (Timer1).
    Form41->reset();
    EXPECT_TRUE(Form41->Timer2->isActive());
    Form41->show();
    EXPECT_TRUE(Form41->Timer1->isActive());
    // The tuple holds the top band's height, the banner's width, the bottom band's height, the
    // bottom band's lower edge, and x*2+width, which stays 300 only while the banner is centred.
    auto sizes = [] {
        return std::tuple{Form41->Image1->height(), Form41->Image2->width(), Form41->Image3->height(),
                          Form41->Image3->y() + Form41->Image3->height(), Form41->Image2->x() * 2 + Form41->Image2->width()};
    };
    // before the start tick nothing moves
    for (int tick = 0; tick < 5; ++tick)
        Form41->Timer1Timer();
    EXPECT_EQ(sizes(), std::tuple(0, 20, 0, 214, 300));
    // Timer2Timer is the start tick; after it, Timer1's ticks begin to move the pictures.
    Form41->Timer2Timer();
    EXPECT_FALSE(Form41->Timer2->isActive()); // it fires once
    struct Step {
        int tick, band, banner;
    };
    // Each tick grows the bands by 5 and the banner by 20 until tick 14 (70 and 20+14*20 = 300).
    // Ticks 15 to 19 hold, and from tick 20 they shrink by the same steps: tick 32 is 70-13*5 = 5
    // and 300-13*20 = 40, and tick 33 is 0 and 20.
    const Step steps[] = {{1, 5, 40},    {2, 10, 60},   {14, 70, 300}, {15, 70, 300}, {19, 70, 300},
                          {20, 65, 280}, {32, 5, 40},   {33, 0, 20}};
    int tick = 0;
    for (const Step& s : steps) {
        while (tick < s.tick) {
            Form41->Timer1Timer();
            ++tick;
        }
        // the bands keep to the top and bottom edges, the banner to the middle
        EXPECT_EQ(sizes(), std::tuple(s.band, s.banner, s.band, 214, 300)) << "tick " << s.tick;
        // The banner's top stays at 70 on every step.
        EXPECT_EQ(Form41->Image2->y(), 70);
    }
    // The close delay must not start before the pictures are done.
    EXPECT_FALSE(Form41->closeDelay->isActive());
    Form41->Timer1Timer(); // the 34th tick ends it
    EXPECT_EQ(Form41->introRunning, 0);
    EXPECT_EQ(Form41->introTicks, 0);
    EXPECT_EQ(sizes(), std::tuple(0, 20, 0, 214, 300));
    // half a second on the empty picture, on the real clock, then it closes itself
    QElapsedTimer clock;
    clock.start();
    // The wait ends on closeDelay's timeout or after two seconds at most. The queued connection
    // makes the quit run after the timeout's direct handlers, so the window has closed by then.
    QEventLoop wait;
    QTimer::singleShot(2000, &wait, &QEventLoop::quit);
    QObject::connect(Form41->closeDelay, &QTimer::timeout, &wait, &QEventLoop::quit, Qt::QueuedConnection);
    wait.exec();
    // Half a second with 50 ms slack must pass before the intro closes itself.
    EXPECT_GE(clock.elapsed(), 450);
    EXPECT_FALSE(Form41->isVisible());
    EXPECT_FALSE(Form41->Timer1->isActive());
}
