// SPDX-License-Identifier: GPL-3.0-or-later
// A day played in real windows on an X display (the test runs under Xvfb as
// its own CTest entry); each window is photographed while it is up, into
// build/screenshots/, for people to look at. Elsewhere these tests skip.
#include "core/account.h"
#include "core/gamestate.h"
#include "core/launcher.h"
#include "scores/highscore.h"
#include "scores/scoreentry.h"
#include "shop/shopwindow.h"
#include "shop/wardrobe.h"
#include "supply/growwindow.h"
#include "tests/realwindows.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/mainwindow.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QThread>

// Buys one unit on two tabs of the buy panel. For each, it picks the row, calls its onClick, sets
// the amount to 1 and clicks Button6. Then the wardrobe and service panels open and are
// photographed in turn.
TEST_F(RealWindows, ADayInTheShop)
{
    // Gives the homegrown row stock and a known grade so the buy panel has something to show and
    // sell.
    StrainCatalogue[kHomegrown].stock = 120;
    StrainCatalogue[kHomegrown].qualityGrade = 9;
    Form2->Button2->click(); // the buy panel
    Form2->TabControl1->setCurrentIndex(2);
    Form2->ListBox1->setCurrentRow(0);
    Form2->ListBox1->onClick();
    Form2->SpinEdit1->setValue(1);
    snap(QStringLiteral("buy-panel"));
    Form2->Button6->click();
    Form2->TabControl1->setCurrentIndex(0);
    Form2->ListBox1->setCurrentRow(2);
    Form2->ListBox1->onClick();
    Form2->SpinEdit1->setValue(1);
    Form2->Button6->click();
    Form2->Button2->click();

    Form2->Edit9Click();
    snap(QStringLiteral("wardrobe"));
    Form4->Button1Click();

    Form2->Button3->click();
    Form2->CheckBox2->click();
    snap(QStringLiteral("service-panel"));
    Form2->Button3->click();

    // The script runs once the shop comes up during Begin Day. Each list is used only when it is
    // enabled and non-empty, so an empty shop is still photographed and closed by Button1.
    script(Form7, [] {
        Form7->Label1->show();
        if (Form7->ListBox1->isEnabled() && Form7->ListBox1->count() > 0) {
            Form7->ListBox1->setCurrentRow(0);
            Form7->ListBox1Click();
            Form7->Button11->click();
            Form7->Button5->click();
        }
        if (Form7->ListBox2->isEnabled() && Form7->ListBox2->count() > 0) {
            Form7->ListBox2->setCurrentRow(0);
            Form7->ListBox2Click();
            Form7->Button9->click();
        }
        Form2->ProgressBar1->setValue(64);
        Form7->Timer1Timer();
        snap(QStringLiteral("shop-window"));
        Form7->Button1->click();
    });
    // The account window follows the shop; it must be answered here too, or Begin Day would stay
    // waiting on it.
    script(Form14, [] {
        snap(QStringLiteral("account"));
        Form14->Memo1Click();
        quietSpecial();
    });
    // The scripts above have to be in place before this click, because the windows it opens wait
    // for the player.
    Form2->Button1->click(); // Begin Day
    snap(QStringLiteral("next-morning"));
}

TEST_F(RealWindows, GrowingAndTheHistory)
{
    // Growth, yield, quality text and the sodium lamp are set first so the grow window has a crop
    // to show when Button5 opens it.
    game.plantGrowth = 64;
    game.harvestYield = 77;
    game.cropQualityText = QStringLiteral("Good Quality");
    game.ownsSodiumLamp = 1;
    script(Form5, [] {
        Form5->CheckBox3->click();
        snap(QStringLiteral("grow-window"));
        Form5->Button2->click();
    });
    Form2->Button5->click();

    // With timerHold at 0 the timer ticks act. Two ticks from a bar value of 1 reach the empty,
    // blinking state photographed next.
    game.timerHold = 0;
    Form2->ProgressBar1->setValue(1);
    for (int tick = 0; tick < 2; ++tick)
        Form2->Timer1Timer();
    snap(QStringLiteral("water-bar-empty-blink"));
    Form2->Button4->click();

    // Three new dawns give the history window several days to show.
    for (int day = 0; day < 3; ++day)
        Form2->newdawn();
    script(Form8, [] {
        snap(QStringLiteral("history"));
        Form8->closeForm();
    });
    Form2->Button8->click();
}

TEST_F(RealWindows, TheEndOfAGame)
{
    game.money = 4321.5;
    game.daysLeft = 0;
    Form2->Button10->setEnabled(true); // as the last new dawn left it
    // The score window is scripted inside the name entry's script, so it is only expected while
    // the name entry is up.
    script(Form20, [this] {
        script(Form21, [] {
            snap(QStringLiteral("internet-score"));
            Form21->Button1->click(); // "Do not save"
        });
        Form20->might->setText(QStringLiteral("KEES"));
        snap(QStringLiteral("name-entry"));
        Form20->Button1->click();
    });
    script(Form13, [] {
        snap(QStringLiteral("highscore-wide"));
        Form13->Button1->click();
    });
    Form2->Button10->click(); // "Quit now!"
    // With Form1 hidden and Form2 shown, the high scores are opened again from the menu and
    // photographed as the narrow layout.
    Form1->hide();
    Form2->show();
    script(Form13, [] {
        snap(QStringLiteral("highscore-narrow"));
        Form13->Button1->click();
    });
    Form2->HighScore1Click();
}
