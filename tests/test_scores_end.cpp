// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game: "Quit now!" with rating, name entry and table; "Restart",
// "Quit", "HighScore" and the main window's close query.
#include "core/gamestate.h"
#include "core/launcher.h"
#include "scores/gameend.h"
#include "scores/highscore.h"
#include "scores/scoreentry.h"
#include "tests/fixture.h"
#include "tests/scoretable.h"
#include "ui/forms.h"
#include "ui/help.h"
#include "ui/kit/controls.h"
#include "ui/mainwindow.h"
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Text the tests expect as the message that follows merging a new entry into the table.
const QString kMerged = QStringLiteral("!!!!!!!!!!!!!!!!!!!!!!");

} // namespace

TEST(GameEndRating, EachScoreGetsTheMessageOfItsBand)
{
    const struct {
        double money;
        const char* starts;
    } cases[] = {
        {-0.01, "That is a terrible minus score."},
        {-5000, "That is a terrible minus score."},
        {0, "That was bad."},
        {549.99, "That was bad."},
        {550, "That is not much."},
        {749.99, "That is not much."},
        {750, "That is not too much."},
        {1000, "That is money."},
        {2000, "That is some money."},
        {3099.99, "That is some money."},
        {3100, "Hey, thats a nice bunch of money."},
        {5000, "Whow, do you spend it on Hi-Fi"},
        {9999.99, "Whow, do you spend it on Hi-Fi"},
        {10000, "Enourmous. Great Score."},
        {5e6, "Enourmous. Great Score."},
    };
    // Each band is checked at both of its edges, for example 549.99 still rates as bad and 550 as
    // not much; a score as small as -0.01 already gets the minus message.
    for (const auto& c : cases)
        EXPECT_TRUE(ratingMessage(c.money).startsWith(QLatin1String(c.starts))) << c.money;
    // The full texts of a few bands, not only how they start.
    EXPECT_EQ(ratingMessage(550), QStringLiteral("That is not much. At least you spend a whole month high."));
    EXPECT_EQ(ratingMessage(10000),
              QStringLiteral("Enourmous. Great Score. Check the Internet Top 200. Maybe you are in. Congratulations."));
    EXPECT_EQ(ratingMessage(-0.01), QStringLiteral("That is a terrible minus score. Better you read the introduction. "
                                                   "And never think about dealin for real!"));
    EXPECT_EQ(ratingMessage(100), QStringLiteral("That was bad. Less money than from the start. At least you didn t "
                                                 "get into debt. Maybe you should read the introduction."));
}

class GameEnd : public GameTest {
protected:
    // Hides the launcher and the main window, which the end-of-game paths show, before the fixture
    // tears down.
    void TearDown() override
    {
        Form1->hide();
        Form2->hide();
        GameTest::TearDown();
    }
    // The name entry: types `name` and does not save the score file.
    void scriptNameEntry(const QString& name)
    {
        // Form21's script is set inside Form20's, so it is in place when Form20's Button1Click
        // opens the offer; Form21's Button1Click is "Do not save".
        script(Form20, [this, name] {
            script(Form21, [] { Form21->Button1Click(); });
            Form20->might->setText(name);
            Form20->Button1Click();
        });
    }
    // The table at the end: remembers what it shows and presses "Whow.".
    void scriptTable()
    {
        // Rows and size are read while the table is open, because they are checked only after
        // Button1Click closes it; tableWide means the picture is shown and the window sizes
        // itself.
        script(Form13, [this] {
            tableNames = Form13->ListBox1->rows();
            tableScores = Form13->ListBox2->rows();
            tableWide = !Form13->Image1->isHidden() && Form13->autoSize();
            tableWidth = Form13->width();
            Form13->Button1Click();
        });
    }
    QStringList tableNames, tableScores;
    bool tableWide = false;
    int tableWidth = 0;
};

TEST_F(GameEnd, QuitNowRatesTakesTheNameShowsTheTableAndStartsANewGame)
{
    Form2->show();
    game.money = 1234.56;
    game.daysLeft = -3;
    scriptNameEntry(QStringLiteral("ana"));
    scriptTable();

    Form2->Button10Click();

    EXPECT_EQ(fakes().messages, QStringList({"That is money. You can not live of it, but....", kMerged}));
    // The order of the dialogs: name entry, then the offer, then the table.
    EXPECT_EQ(fakes().modals, (QList<QDialog*>{Form20, Form21, Form13}));
    EXPECT_TRUE(tableWide);
    EXPECT_GT(tableWidth, TForm13::kNarrowWidth);
    // The typed name comes back upper-cased and padded to eight characters.
    EXPECT_EQ(tableNames.mid(0, 3), QStringList({"ANA     ", "", ""}));
    EXPECT_EQ(tableScores.mid(0, 3), QStringList({"1234", "", "0"}));
    // 1234.56 is stored as 1234, with the fraction dropped.
    EXPECT_EQ(tableOnDisk().last(), NamedScore("ANA", 1234));
    EXPECT_EQ(tableOnDisk().size(), 10);
    // The offer was answered with "Do not save", so no score file is written.
    EXPECT_FALSE(QFile::exists(QStringLiteral("nistory.txt")));

    // Back at the launcher with a new game.
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Form1->isVisible());
    // A new game: money back to 550, 30 days left, and no pending line.
    EXPECT_EQ(game.money, 550);
    EXPECT_EQ(game.daysLeft, 30);
    EXPECT_TRUE(game.pendingScoreLine.isEmpty());
    EXPECT_EQ(game.timerHold, 1);
}

TEST_F(GameEnd, OnlyAScoreAboveTheLowestListedOneIsEntered)
{
    const struct {
        bool placeholders;  // ten placeholder lines, or the scores 10..100
        double money;
        bool nameEntry;
    } cases[] = {
        {false, 10, false},      // equal to the lowest: no entry
        {false, 9.99, false},
        {false, 10.5, true},
        {false, 11, true},
        {true, 0, false},
        {true, -0.01, false},    // a minus score never reaches the entry
        {true, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        fakes().modals.clear();
        fakes().messages.clear();
        // With no file the table is ten placeholders, lowest score 0; otherwise the lowest listed
        // score is 10, so equal scores such as 10 or 0 are not entered.
        QFile::remove(kScoreTableFile);
        if (!c.placeholders)
            writeTableFile(tensUpToHundred());
        game.money = c.money;
        scriptNameEntry(QStringLiteral("new"));
        scriptTable();

        Form2->Button10Click();

        EXPECT_EQ(fakes().modals.contains(Form20), c.nameEntry);
        EXPECT_EQ(fakes().modals.last(), Form13); // the table comes in every case
        EXPECT_EQ(fakes().messages.first(), ratingMessage(c.money));
        EXPECT_EQ(fakes().messages.contains(kMerged), c.nameEntry);
        EXPECT_EQ(tableNames.contains(QStringLiteral("NEW     ")), c.nameEntry);
    }
}

TEST_F(GameEnd, ATableFileInTroubleNeverStopsTheEnd)
{
    // A folder in place of the table file cannot be read, yet the end of the game must still go
    // on.
    ASSERT_TRUE(QDir().mkdir(kScoreTableFile));
    game.money = 2000;
    scriptNameEntry(QStringLiteral("bo"));
    scriptTable();

    Form2->Button10Click();

    // One message about the table; the table shown is not claimed to hold the
    // new entry, and no merge message says it does.
    ASSERT_EQ(fakes().messages.size(), 2);
    EXPECT_TRUE(fakes().messages[0].contains(QStringLiteral("cannot be read")));
    EXPECT_TRUE(fakes().messages[0].contains(QStringLiteral("no score can be added to it")));
    // The trouble is told before the rating.
    EXPECT_EQ(fakes().messages[1], ratingMessage(2000));
    EXPECT_FALSE(tableNames.contains(QStringLiteral("BO      ")));
    EXPECT_FALSE(tableScores.contains(QStringLiteral("2000")));
    EXPECT_TRUE(QFileInfo(kScoreTableFile).isDir());
    EXPECT_TRUE(Form1->isVisible());
    // A new game is started despite the unreadable table.
    EXPECT_EQ(game.money, 550);

    // A new look at the table tells of the trouble again.
    script(Form13, [] { Form13->Button1Click(); });
    Form2->HighScore1Click();
    ASSERT_EQ(fakes().messages.size(), 3);
    EXPECT_EQ(fakes().messages[2], fakes().messages[0]);
}

TEST_F(GameEnd, RestartStartsANewGameWithoutARating)
{
    Form2->show();
    game.money = 99999;
    // Set so that the test can see Restart clear it back to 0.
    game.newEntryMerged = 1;

    Form2->Restart1Click();

    EXPECT_TRUE(fakes().messages.isEmpty());
    EXPECT_TRUE(fakes().modals.isEmpty());
    EXPECT_EQ(game.money, 550);
    EXPECT_EQ(game.newEntryMerged, 0);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Form1->isVisible());
    // Restart never loads the table, so no table file is created.
    EXPECT_FALSE(QFile::exists(kScoreTableFile));
}

TEST_F(GameEnd, QuitShowsTheCreditsAndClosesTheLauncher)
{
    Form1->show();
    Form24->show();
    Form2->show();
    game.money = 99999;
    // The credits are closed by the script as soon as they open.
    script(Form3, [] { Form3->closeForm(); });

    Form2->Quit1Click();

    EXPECT_EQ(fakes().modals, QList<QDialog*>{Form3});
    ASSERT_EQ(fakes().messages.size(), 1);
    EXPECT_TRUE(fakes().messages[0].startsWith(QStringLiteral("HerbHustle is freeware")));
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form24->isVisible());
    EXPECT_EQ(game.allowClose, 1);
    // Quit neither rates the score nor starts a new game, so the money is unchanged.
    EXPECT_EQ(game.money, 99999); // no rating, no new game
}

TEST_F(GameEnd, TheCreditsShowTheFreewareMessageHoweverTheyClose)
{
    Form3->show();
    // The close box and Escape are two ways out; each must show the same freeware message.
    Form3->close(); // the close box
    Form3->show();
    pressKey(Form3, Qt::Key_Escape);
    ASSERT_EQ(fakes().messages.size(), 2);
    EXPECT_EQ(fakes().messages[0], fakes().messages[1]);
    EXPECT_FALSE(Form3->isVisible());
}

TEST_F(GameEnd, HighScoreFromTheMenuShowsTheNarrowTable)
{
    writeTableFile(tensUpToHundred());
    const QByteArray before = readBytes(kScoreTableFile);
    bool narrow = false;
    script(Form13, [&] {
        // narrow requires the picture hidden, auto-size off and exactly the narrow width.
        narrow = Form13->Image1->isHidden() && !Form13->autoSize() && Form13->width() == Form13->narrowWidth();
        // Narrow, but with room for "The highest scores on this CPU" in the title bar.
        EXPECT_GE(Form13->width(), Form13->captionRoom());
        Form13->Button1Click();
    });

    Form2->HighScore1Click();

    EXPECT_TRUE(narrow);
    // After the table closes, auto-size is on again, as the wide table at the end of a game uses
    // it.
    EXPECT_TRUE(Form13->autoSize());
    EXPECT_EQ(Form13->ListBox2->row(0), QStringLiteral("100"));
    // Viewing a whole table from the menu leaves its bytes unchanged.
    EXPECT_EQ(readBytes(kScoreTableFile), before);
    EXPECT_TRUE(fakes().messages.isEmpty());
}

TEST_F(GameEnd, TheMainWindowClosesOnlyWhenTheGameAllowsIt)
{
    Form2->show();
    game.allowClose = 0;
    // close() returns false when the window refuses the close event.
    EXPECT_FALSE(Form2->close()); // the system's close command
    pressKey(Form2, Qt::Key_Escape);
    Form2->closeForm();
    // With allowClose 0, neither the close command, Escape nor closeForm hides the window; only
    // after it is set to 1 does closeForm hide it.
    EXPECT_TRUE(Form2->isVisible());
    game.allowClose = 1;
    Form2->closeForm();
    EXPECT_FALSE(Form2->isVisible());
}
