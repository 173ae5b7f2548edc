// The day cycle: "Begin Day", the daily account, the new dawn, the end of the
// regular days and the police razzia.
#include "core/gamestate.h"
#include "core/numbers.h"
#include "shop/shopwindow.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/mainwindow.h"
#include "ui/platform.h"
#include <QCheckBox>
#include <QPushButton>

void TForm2::Button1Click() {}

void TForm2::doomsday() {}

void TForm2::police() {}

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

    if (game.money < 0 && game.serviceCost != 0) {
        showmessage(QStringLiteral("You can afford no service anymore!"));
        for (QCheckBox* service : serviceBoxes)
            service->setChecked(false);
        game.serviceCost = 0;
    }
}

void TForm2::checkifdoomsday()
{
    if (game.daysLeft < 1) {
        autocentre();
        showmessage(QStringLiteral("YOU ARE OUT OF DAYS: THE RISK OF A POLICE RAZZIA RISES WITH EVERY DAY!"));
        Button10->setEnabled(true);
    }
}
