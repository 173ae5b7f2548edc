// SPDX-License-Identifier: GPL-3.0-or-later
// The day cycle: "Begin Day", the daily account, the new dawn, the end of the
// regular days and the police razzia.
#include "core/account.h"
#include "core/daybook.h"
#include "core/gamestate.h"
#include "core/launcher.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/razzia.h"
#include "scores/highscore.h"
#include "shop/shopwindow.h"
#include "supply/service.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include "ui/mainwindow.h"
#include <QPushButton>

void TForm2::Button1Click()
{
    Form7->Edit1->setText(QStringLiteral("0"));
    Form7->Edit2->setText(QStringLiteral("0"));
    Form7->centreOnScreen();
    picturechanger();
    howmanycome();
    game.dayIncome = 0;
    Form8->Memo1->add(QStringLiteral("-Buisness starts:"));

    doomsday();
    if (game.busted) {
        showLauncher();
        Form1->restarter();
        game.allowClose = 1;
        closeForm();
        return;
    }

    // The day's row of the day book, filled in as the day goes on.
    DayRow day;
    day.daysLeft = game.daysLeft;
    const double soldBefore = game.gramsSoldTotal;
    day.visits = serveCustomers();
    day.takings = game.dayIncome;
    day.mafia = game.dayIncome / 2;
    day.services = game.serviceCost;
    dailyAccount();
    addGuestsLine();
    game.dayIncome = 0;
    game.timerHold = 1;
    gotspecial();
    game.timerHold = 0;
    // The day is over: the money as the new dawn writes it into the history.
    day.money = game.money;
    day.grams = game.gramsSoldTotal - soldBefore;
    day.reputation = game.reputation;
    bookDay(day);
    newdawn();
    captionchanger();
    playVideo();
}

// The day's groups, one after another in the shop; the main window steps
// aside for each visit. Returns how many visits the shop had.
int TForm2::serveCustomers()
{
    int shown = 0;
    game.customersTotal += game.customersToday;
    if (game.customersToday > 0) {
        // This loop keeps its own counter: a routine it calls (filling the
        // shop's lists) loops over the catalogue too.
        const int visits = int(game.customersToday);
        for (int visit = 1; visit <= visits; ++visit) {
            Form7->shopMayClose = false;
            makemyday();
            hide();
            showmodal(Form7);
            show();
            ++shown;
        }
    } else if (game.daysLeft == 30) {
        // Nobody came on the first day: one group is granted anyway. It adds
        // to the total, which an extra day from an event may already have filled.
        game.customersTotal += 1;
        makemyday();
        hide();
        Form7->shopMayClose = false;
        Form7->hintTicks = 0;
        showmodal(Form7);
        show();
        shown = 1;
    }

    if (game.daysLeft != 30 && game.customersToday < 1) {
        Form8->Memo1->add(QStringLiteral(" -Nobody came to your shop"));
        autocentre();
        showmessage(QStringLiteral("Nobody came to your shop"));
    }
    return shown;
}

// The daily account: half the takings go to the Mafia, the rising tax and the
// services are charged, and what is left is added to the money.
void TForm2::dailyAccount()
{
    game.dayIncome = game.dayIncome / 2;
    const double risingTax = game.trainingMode == 1 ? 0 : std::fabs(IntNear((game.daysLeft - 30) / 2.1));
    Memo* account = Form14->Memo1;
    account->clear();
    account->add(QStringLiteral(" PROFIT TODAY:"));
    account->add(QString());
    account->add(QStringLiteral(" Total Income        : ") + num(game.dayIncome * 2));
    account->add(QStringLiteral(" 50 % Mafia-Tax      : ") + num(-game.dayIncome));
    if (game.trainingMode == 0)
        account->add(QStringLiteral(" Special rising Tax  : ") + num(-risingTax));
    account->add(QStringLiteral(" Service             : ") + num(-game.serviceCost));
    account->add(QStringLiteral(" ----------------------------"));
    game.dayIncome = game.dayIncome - risingTax - game.serviceCost;
    account->add(QStringLiteral(" Total               : ") + num(game.dayIncome));
    Form14->centreOnScreen();
    showmodal(Form14);
    game.money += game.dayIncome;
}

// The history's guests line: the day and one X a visit.
void TForm2::addGuestsLine()
{
    QString guests;
    if (game.daysLeft < 10)
        guests = QStringLiteral("0");
    if (game.daysLeft < 0)
        guests.clear();
    guests += num(game.daysLeft) + QStringLiteral(": ");
    guests += QString(int(game.customersToday), QLatin1Char('X'));
    if (game.customersToday == 0 && game.daysLeft == 30)
        guests += QLatin1Char('X');
    Form8->Memo2->add(guests);
}

void TForm2::doomsday()
{
    if (game.daysLeft > 0)
        return;
    // The chance of a razzia grows with every day past the end; the day with
    // 0 days left is safe.
    static constexpr int32_t odds[] = {12, 10, 8, 7, 6, 5, 4, 3, 3}; // days -1 .. -9
    int32_t n = 0;
    if (game.daysLeft <= -10)
        n = 2;
    else if (game.daysLeft <= -1)
        n = odds[int(-game.daysLeft) - 1];
    if (n != 0 && Random(n) == 1)
        police();
}

void TForm2::police()
{
    game.timerHold = 1;
    game.razziaFrame = 0;
    Form12->centreOnScreen();
    Form13->centreOnScreen();
    Form1->centreOnScreen();
    Form12->Image2->hide();
    Form12->Image3->hide();
    Form12->Image1->show();
    showmodal(Form12);
    game.money = 0;
    game.busted = 1;
    game.customersToday = 0;
    // The backdrop comes to the front again.
    Form24->hide();
    Form24->showBackdrop();
}

void TForm2::newdawn()
{
    Form7->Edit1->setText(QStringLiteral("0"));
    Form7->Edit2->setText(QStringLiteral("0"));

    game.daysLeft -= 1;
    if (game.trainingMode == 1)
        game.daysLeft += 1; // the day count stands still

    Form8->Memo1->add(QStringLiteral("-"));
    Form8->Memo1->add(QStringLiteral("-Day ") + num(game.daysLeft) + QStringLiteral(":"));
    Form8->Memo1->add(QStringLiteral("-Money: ") + num(game.money));

    if (game.daysLeft == 30) {
        // A game's first day shows the first left picture again. Image16 and
        // Image17 go too, or a picture left from the last game would cover it.
        for (int i = 1; i < 15; ++i) // Image4..Image17
            leftPictures[i]->hide();
        Image1->show();
    }

    setthedaysprices();
    setthedaysavailities();
    setthedaysnewborn();
    setupscreen();
    checkifdoomsday();

    if (game.money < 0 && game.serviceCost != 0)
        cancelServices();
}

void TForm2::checkifdoomsday()
{
    if (game.daysLeft < 1) {
        autocentre();
        showmessage(QStringLiteral("YOU ARE OUT OF DAYS: THE RISK OF A POLICE RAZZIA RISES WITH EVERY DAY!"));
        Button10->setEnabled(true);
    }
}
