// SPDX-License-Identifier: GPL-3.0-or-later
// The paid shop services: the panel, the cost per day, and losing them in debt.
#include "supply/service.h"
#include "core/gamestate.h"
#include "core/numbers.h"
#include "ui/forms.h"
#include "ui/kit/platform.h"
#include "ui/mainwindow.h"
#include <QCheckBox>
#include <QPushButton>

// The captions line their prices up in one column with blanks, as they always have.
const ShopService kServices[6] = {
    {"Free Orange-Juice      ", 4, 1.07, ""},
    {"Free Chips                 ", 7, 1.09, ""},
    {"Test Joints              ", 12, 1.11, ""},
    {"Free Videogames      ", 15, 1.13, ""},
    {"Free Shop T-Shirts    ", 20, 1.15, ""},
    {"a cleaning lady          ", 40, 1.19, " "},
};

// The caption is the padded words, then the price, then "G", then the tail; for example, the
// chips' caption has 7 right after its blanks.
QString ShopService::caption() const
{
    return QString::fromLatin1(name) + num(price) + QLatin1Char('G') + QString::fromLatin1(tail);
}

// The message comes first; then all six boxes in Form2->serviceBoxes are unticked and the daily
// cost drops to 0.
void cancelServices()
{
    showmessage(QStringLiteral("You can afford no service anymore!"));
    for (QCheckBox* service : Form2->serviceBoxes)
        service->setChecked(false);
    game.serviceCost = 0;
}

void TForm2::Button3Click()
{
    if (!servicePanel->isHidden())
        hideservice();
    else
        showservice();
    setupscreen();
}

// The other main buttons stay disabled while the panel is open, so the player can only leave
// through this button, now labelled "Ok".
void TForm2::showservice()
{
    servicePanel->show();
    servicePanel->raise();
    for (QPushButton* b : {Button1, Button2, Button4, Button5, Button8})
        b->setEnabled(false);
    Button3->setText(QStringLiteral("Ok"));
}

void TForm2::hideservice()
{
    // The cost is recomputed from the ticks; box i pairs with kServices[i]. For example, Chips
    // plus Test Joints gives 7 + 12 = 19. In debt there is no total message, and cancelServices
    // sets the cost back to 0.
    game.serviceCost = 0;
    for (int i = 0; i < 6; ++i)
        if (serviceBoxes[i]->isChecked())
            game.serviceCost += kServices[i].price;
    if (game.serviceCost > 0 && game.money >= 0) {
        autocentre();
        showmessage(QStringLiteral("Total per day : ") + num(game.serviceCost) + QStringLiteral(" Gulden"));
    }
    if (game.money < 0 && game.serviceCost > 0)
        cancelServices();
    servicePanel->hide();
    for (QPushButton* b : {Button1, Button2, Button4, Button5, Button8})
        b->setEnabled(true);
    Button3->setText(QStringLiteral("Service"));
    playVideo();
}
