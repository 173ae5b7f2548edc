// SPDX-License-Identifier: GPL-3.0-or-later
// The player's way out of a game: "Quit now!" with its rating, "Restart", "Quit", "HighScore".
#include "scores/gameend.h"
#include "core/gamestate.h"
#include "core/launcher.h"
#include "scores/highscore.h"
#include "scores/scoreentry.h"
#include "ui/forms.h"
#include "ui/help.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include "ui/mainwindow.h"

QString ratingMessage(double money)
{
    static constexpr struct { double from; const char* text; } ratings[] = {
        {10000, "Enourmous. Great Score. Check the Internet Top 200. Maybe you are in. Congratulations."},
        {5000, "Whow, do you spend it on Hi-Fi or save it for a new car? But oups, it was not for real. Maybe you should...."},
        {3100, "Hey, thats a nice bunch of money. You know the deal."},
        {2000, "That is some money. Better you work in your shop than living from welfare."},
        {1000, "That is money. You can not live of it, but...."},
        {750, "That is not too much. At least you got some pocket money."},
        {550, "That is not much. At least you spend a whole month high."},
        {0, "That was bad. Less money than from the start. At least you didn t get into debt. Maybe you should read the introduction."},
    };
    for (const auto& r : ratings)
        if (money >= r.from)
            return QString::fromLatin1(r.text);
    return QStringLiteral("That is a terrible minus score. Better you read the introduction. And never think about dealin for real!");
}

namespace {

// A new game waits at the launcher; the main window may close, and does.
void backToLauncher()
{
    Form1->restarter();
    showLauncher();
    game.allowClose = 1;
    Form2->closeForm();
}

} // namespace

bool TForm2::FormCloseQuery()
{
    return game.allowClose == 1;
}

void TForm2::Button10Click()
{
    game.timerHold = 1;
    hide();

    // A table file that cannot be read or written is reported by hiloadin, once,
    // and never stops this: the rating, the table and the new game always come.
    Form13->forgetReportedTrouble();
    Form13->hiloadin();
    Form13->Image1->show();
    Form13->setAutoSize(true);
    Form13->centreOnScreen();
    game.newEntryMerged = 0;
    showmessage(ratingMessage(game.money));

    Form13->hiloadin();
    if (game.lowestListedScore < game.money) {
        Form20->centreOnScreen();
        showmodal(Form20);
    }
    Form13->hiloadin();
    // The game's chart is on offer until its book is emptied by the new game.
    Form13->chartButton->show();
    Form13->centreOnScreen();
    showmodal(Form13);
    Form13->chartButton->hide();

    backToLauncher();
}

void TForm2::Restart1Click()
{
    game.timerHold = 1;
    hide();
    game.newEntryMerged = 0;
    backToLauncher();
}

void TForm2::Quit1Click()
{
    game.allowClose = 1;
    game.timerHold = 1;
    hide();
    Form24->hide();
    Form3->centreOnScreen();
    showmodal(Form3);
    Form1->closeForm();
}

void TForm2::HighScore1Click()
{
    Form13->forgetReportedTrouble();
    Form13->hiloadin();
    Form13->Image1->hide();
    Form13->setAutoSize(false);
    Form13->resize(Form13->narrowWidth(), Form13->sizeHint().height());
    Form13->centreOnScreen();
    showmodal(Form13);
    Form13->setAutoSize(true);
}
