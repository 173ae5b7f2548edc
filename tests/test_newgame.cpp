// SPDX-License-Identifier: GPL-3.0-or-later
// A new game: the reset, the settings file and the first morning.
#include "core/gamestate.h"
#include "core/launcher.h"
#include "events/jointcontest.h"
#include "events/specials.h"
#include "supply/growwindow.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/mainwindow.h"
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using NewGameTest = GameTest;

namespace {
// The exact bytes a new game writes into ghv2.ini, compared byte for byte: every line ends in
// CRLF, and any change of spacing, case or line end here must be matched by the writer, or the
// tests below fail.
const char* const kExpectedSettings =
    "{GHV 2 ini-file unchangable\r\n"
    " sureupdown by DuVeK}\r\n"
    "\r\n"
    "path:string;\r\n"
    "\r\n"
    "%integritycheck;\r\n"
    "%err_017 occ- break;\r\n"
    "\r\n"
    "{main_settings}\r\n"
    "%set ghv2.language := \"basic\";\r\n"
    "%set ghv2.fullanimation := false;\r\n"
    "%set ghv2.level := 0;\r\n"
    "%set ghv2.nfiles := true;\r\n"
    "%set ghv2.errorlevel := 0;\r\n"
    "%set ghv2.minimize := false;\r\n"
    "%set ghv2.sound := \"dontgetonmynerves\";\r\n"
    "%set ghv2.cheats := false;\r\n"
    "%set ghv2.previev := false;\r\n"
    "%if err_002 occ+ set ghv2.setcomplete := true;\r\n"
    "\r\n"
    "{initialization}\r\n"
    "%testini;\r\n"
    "%checkpath_acutual > path;\r\n"
    "%set ghv2.string_1 < output(path);\r\n"
    "%assign(ghv2.markedfiles);\r\n"
    "%loadin resource.dat;\r\n"
    "%if err_008 occ- break;\r\n"
    "%if ghv2.nfiles = true loadin nfiles.dat;\r\n"
    "%if err_008 occ- break;\r\n"
    "%loadhi resources.rs < (dontdel.res,retail.res);\r\n"
    "%set resources.ingame := true;\r\n"
    "%if err_011 occ- resources.ingame := false;\r\n"
    "%initialize;\r\n"
    "%if err_001 occ- work(%ghv2.show.errlev_1;%break;);\r\n"
    "%if err_004 occ- work(%ghv2.show.errlev_1;%break;);\r\n"
    "%if err_009 occ- work(%ghv2.show.errlev_1;%break;);\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "{quitting}\r\n"
    "%reduce;\r\n"
    "%unname;\r\n"
    "%deload resources.rs;\r\n"
    "%if err_001 occ-\r\n"
    "work(%ghv2.harderror;%ghv2.show.errlev_0;%if errlev_0.canclose = true break;%if errlev_0.canclose = false\r\n"
    "try(&forcedbreak.soft&avikill&forcedbreak.hard) occ- work(%ghv2.show.sorry;);\r\n"
    "% redo(try(&forcedbreak.soft&avikill&forcedbreak.hard)) occ- -> errlev_0.canclose = true;\r\n";

} // namespace

TEST_F(NewGameTest, SettingsFileHoldsTheFortySevenLinesExactly)
{
    const QByteArray bytes = readBytes(QStringLiteral("ghv2.ini"));
    EXPECT_EQ(bytes, QByteArray(kExpectedSettings));
    // 47 CRLF pairs and 47 line feeds in all means every line feed belongs to a pair, and the file
    // ends with one.
    EXPECT_EQ(bytes.count("\r\n"), 47);
    EXPECT_EQ(bytes.count('\n'), 47); // no bare line feeds

    // Changed or deleted, it is written again the same at the next new game.
    QFile f(QStringLiteral("ghv2.ini"));
    // Overwriting the file proves restarter writes it again on each new game instead of keeping
    // whatever is there.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("tampered");
    f.close();
    Form1->restarter();
    EXPECT_EQ(readBytes(QStringLiteral("ghv2.ini")), QByteArray(kExpectedSettings));
    // A missing file is written again just the same.
    QFile::remove(QStringLiteral("ghv2.ini"));
    Form1->restarter();
    EXPECT_EQ(readBytes(QStringLiteral("ghv2.ini")), QByteArray(kExpectedSettings));
}

TEST_F(NewGameTest, AnUnwritableSettingsFileIsReportedOnceAndTheGameStillStarts)
{
    QFile::remove(QStringLiteral("ghv2.ini"));
    // With a folder of the same name in place, opening ghv2.ini for writing fails.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("ghv2.ini"))); // a folder in its place: no file can be written
    // The flag is cleared so that this run may show its report; the second restarter below relies
    // on it being set by the first.
    Form1->settingsErrorShown = false;
    game.money = 12;
    game.daysLeft = -4;
    StrainCatalogue[3].stock = 700;

    // The failed write gives exactly one message naming the file, and the reset still completes:
    // money, days and stock take their new-game values.
    Form1->restarter();
    ASSERT_EQ(fakes().messages.size(), 1);
    EXPECT_TRUE(fakes().messages[0].contains(QStringLiteral("ghv2.ini")));
    EXPECT_EQ(game.money, 550);
    EXPECT_EQ(game.daysLeft, 30);
    EXPECT_EQ(StrainCatalogue[3].stock, 0);
    // The money field shows the amount with a leading blank.
    EXPECT_EQ(Form2->Edit5->text(), QStringLiteral(" 550"));

    // The flag is now set, so a second failure adds no message, yet the reset runs again.
    Form1->restarter(); // the launcher's next activation: no second box
    EXPECT_EQ(fakes().messages.size(), 1);
    EXPECT_EQ(game.daysLeft, 30);
    Form1->settingsErrorShown = false;
}

TEST_F(NewGameTest, RestartAfterADirtyGameGivesNewGameValues)
{
    // Every entry and game field is dirtied first, so each check after restarter shows a value the
    // reset sets rather than one left over.
    for (int k = 1; k <= 23; ++k) {
        StrainCatalogue[k].stock = 100 * k;
        StrainCatalogue[k].avgBuyPrice = 25 + k;
        StrainCatalogue[k].soldOut = 1;
        StrainCatalogue[k].qualityGrade = 3;
    }
    game.money = -320;
    game.daysLeft = -7;
    game.reputation = 40;
    game.recommendations = 9;
    game.customersTotal = 88;
    game.gramsSoldTotal = 5400;
    game.trainingMode = 1;
    game.ownsSheep = 1;
    game.day5EventDone = game.day15EventDone = 1;
    game.busted = 1;
    game.allowClose = 1;
    game.pendingScoreLine = QStringLiteral("XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX");
    game.buyKinds[0] = game.buyKinds[3] = 2;
    game.ownsSodiumLamp = game.ownsHothouse = game.ownsGrowEnhancers = 1;
    for (QCheckBox* item : Form5->items()) {
        item->setChecked(true);
        item->setEnabled(false);
    }
    for (QCheckBox* service : Form2->serviceBoxes)
        service->setChecked(true);
    Form30->ListBox1->add(QStringLiteral("-Day : 12 -> Something grows"));
    Form8->Memo2->add(QStringLiteral("12: XXX"));
    Form11->Label2->setText(QStringLiteral("Time : 3"));
    Form11->Image3->hide();
    Form41->introRunning = 1;
    Form41->Timer2->start();
    Form2->Button1->setEnabled(true);
    Form2->Button10->setEnabled(true);

    Form1->restarter();

    for (int k = 1; k <= 23; ++k) {
        EXPECT_EQ(StrainCatalogue[k].stock, 0) << k;
        EXPECT_EQ(StrainCatalogue[k].avgBuyPrice, 0) << k;
        EXPECT_EQ(StrainCatalogue[k].soldOut, 0) << k; // first day: all offered
    }
    // Quality grades are not cleared to 0 but set to each entry's own value, 7 for entry 1 and 7.9
    // for entry 15.
    EXPECT_EQ(StrainCatalogue[1].qualityGrade, 7);
    EXPECT_EQ(StrainCatalogue[15].qualityGrade, 7.9);
    // Entry 22 is priced afresh inside its limits of 200 to 260, the same as in the market tests.
    EXPECT_EQ(StrainCatalogue[22].price >= 200 && StrainCatalogue[22].price <= 260, true);
    EXPECT_EQ(game.money, 550);
    EXPECT_EQ(game.daysLeft, 30);
    EXPECT_EQ(game.reputation, 0);
    EXPECT_EQ(game.recommendations, 0);
    EXPECT_EQ(game.customersTotal, 0);
    EXPECT_EQ(game.gramsSoldTotal, 0);
    EXPECT_EQ(game.trainingMode, 0);
    EXPECT_EQ(game.ownsSheep, 0);
    EXPECT_EQ(game.day5EventDone + game.day15EventDone, 0);
    EXPECT_EQ(game.busted, 0);
    EXPECT_EQ(game.allowClose, 0);
    // After a reset the game is held (timerHold 1) and the automatic cursor is back on.
    EXPECT_EQ(game.timerHold, 1);
    EXPECT_TRUE(game.pendingScoreLine.isEmpty());
    EXPECT_EQ(game.buyKinds[0] + game.buyKinds[3], 0);
    EXPECT_EQ(game.autoCursor, 1);
    EXPECT_EQ(game.ownsSodiumLamp + game.ownsHothouse + game.ownsGrowEnhancers, 0);
    for (QCheckBox* item : Form5->items()) {
        EXPECT_FALSE(item->isChecked());
        EXPECT_TRUE(item->isEnabled());
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(Form2->serviceBoxes[i]->isChecked());
        EXPECT_EQ(game.activeServices[i], 0);
    }
    // the old lines are gone; the first morning wrote its own
    EXPECT_EQ(Form30->ListBox1->rows(), QStringList{QStringLiteral("-Day : 30 -> Nothing grows")});
    EXPECT_TRUE(Form8->Memo2->lines().isEmpty());
    // The grow window is back at its start: time 20 and price 0, with its picture shown.
    EXPECT_EQ(Form11->Label2->text(), QStringLiteral("Time : 20"));
    EXPECT_EQ(Form11->Label3->text(), QStringLiteral("Price : 0"));
    EXPECT_FALSE(Form11->Image3->isHidden());
    EXPECT_EQ(Form41->introRunning, 0);
    EXPECT_FALSE(Form41->Timer2->isActive());
    EXPECT_FALSE(Form2->Button1->isEnabled());
    EXPECT_FALSE(Form2->Button10->isEnabled());
}

TEST_F(NewGameTest, TheHistoryStartsWithItsHeadersAndTheFirstDay)
{
    // Five lines: three header lines, then the first morning's day and money.
    const QStringList memo1 = Form8->Memo1->lines();
    ASSERT_EQ(memo1.size(), 5);
    EXPECT_EQ(memo1[0], QStringLiteral("-This is your Shops History. It might be helpful."));
    EXPECT_EQ(memo1[1], QStringLiteral("-"));
    EXPECT_EQ(memo1[2], QStringLiteral("-"));
    EXPECT_EQ(memo1[3], QStringLiteral("-Day 30:"));
    EXPECT_EQ(memo1[4], QStringLiteral("-Money: 550"));
    EXPECT_EQ(Form8->Memo3->lines().first(), QStringLiteral("-This is to check your grow status over the days."));
}

TEST_F(NewGameTest, TheSeedComesFromTheClock)
{
    // A fixed millisecond count seeds both games alike, so the second restarter must price entries
    // 1 to 22 as the first did; first[0] is never used.
    fakes().msSinceMidnight = 123456;
    Form1->restarter();
    // restarter seeds, then newharvest and the first morning draw from it: a
    // second game at the same millisecond prices the market the same way.
    double first[23];
    for (int k = 1; k <= 22; ++k)
        first[k] = StrainCatalogue[k].price;
    Form1->restarter();
    for (int k = 1; k <= 22; ++k)
        EXPECT_EQ(StrainCatalogue[k].price, first[k]) << k;
}

TEST_F(NewGameTest, TheFirstDayShowsTheFirstLeftPicture)
{
    Form2->Image1->hide();
    Form2->Image16->show();
    Form2->Image9->show();
    Form1->restarter();
    EXPECT_FALSE(Form2->Image1->isHidden());
    // Only leftPictures[1] to [14] are checked hidden; Image1 is the one shown on the first day.
    for (int i = 1; i < 15; ++i)
        EXPECT_TRUE(Form2->leftPictures[i]->isHidden()) << i;
}

using NewDawnTest = GameTest;

TEST_F(NewDawnTest, OutOfDaysWarnsEveryDayAndReleasesQuitNow)
{
    // The first newdawn takes 2 to 1 without a warning; from 0 downwards each morning gives
    // exactly one warning and keeps Quit now enabled.
    game.daysLeft = 2;
    Form2->newdawn();
    EXPECT_TRUE(fakes().messages.isEmpty());
    EXPECT_FALSE(Form2->Button10->isEnabled());
    for (double expectedDays : {0.0, -1.0, -2.0}) {
        fakes().messages.clear();
        Form2->newdawn();
        EXPECT_EQ(game.daysLeft, expectedDays);
        ASSERT_EQ(fakes().messages.size(), 1);
        EXPECT_EQ(fakes().messages[0],
                  QStringLiteral("YOU ARE OUT OF DAYS: THE RISK OF A POLICE RAZZIA RISES WITH EVERY DAY!"));
        EXPECT_TRUE(Form2->Button10->isEnabled());
    }
}

TEST_F(NewDawnTest, WarningCentresThePointerOnlyWithTheAutoCursor)
{
    game.daysLeft = 1;
    Form2->newdawn();
    EXPECT_EQ(fakes().cursorCentred, 1);
    // With the automatic cursor off, the warning at -1 still comes but the pointer count stays at
    // 1.
    game.autoCursor = 0;
    Form2->newdawn();
    EXPECT_EQ(fakes().cursorCentred, 1);
}

TEST_F(NewDawnTest, TrainingModeHoldsTheDayCount)
{
    game.trainingMode = 1;
    game.daysLeft = 100000;
    Form2->newdawn();
    EXPECT_EQ(game.daysLeft, 100000);
    // The last line is the money, so the one before it carries the unchanged day count.
    EXPECT_EQ(Form8->Memo1->lines().mid(Form8->Memo1->lines().size() - 2)[0], QStringLiteral("-Day 100000:"));
}

TEST_F(NewDawnTest, DebtCancelsTheServices)
{
    Form2->CheckBox1->setChecked(true);
    Form2->CheckBox6->setChecked(true);
    game.serviceCost = 44;
    game.money = -1;
    Form2->newdawn();
    // Negative money with a service cost gives one message, clears the cost and unchecks every
    // service box.
    ASSERT_EQ(fakes().messages.size(), 1);
    EXPECT_EQ(fakes().messages[0], QStringLiteral("You can afford no service anymore!"));
    EXPECT_EQ(game.serviceCost, 0);
    EXPECT_FALSE(Form2->CheckBox1->isChecked());
    EXPECT_FALSE(Form2->CheckBox6->isChecked());

    // Without a cost, or with money of 0, nothing is cancelled.
    fakes().messages.clear();
    Form2->CheckBox2->setChecked(true);
    game.serviceCost = 7;
    // Money of exactly 0 is not debt: with a cost of 7 nothing is cancelled and no message
    // appears.
    game.money = 0;
    Form2->newdawn();
    EXPECT_TRUE(fakes().messages.isEmpty());
    EXPECT_EQ(game.serviceCost, 7);
    EXPECT_TRUE(Form2->CheckBox2->isChecked());
}

TEST_F(NewDawnTest, EachMorningWritesTheDayIntoTheHistory)
{
    game.money = 612.5;
    Form2->newdawn();
    const QStringList lines = Form8->Memo1->lines();
    // Each morning appends three lines; starting from day 30 the count drops to 29, and the money
    // 612.5 is written with its fraction.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.mid(lines.size() - 3),
              (QStringList{QStringLiteral("-"), QStringLiteral("-Day 29:"), QStringLiteral("-Money: 612.5")}));
}
