// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/razzia.h"
#include "core/gamestate.h"
#include "ui/kit/controls.h"
#include <QGridLayout>
#include <QTimer>

// The three pictures share one grid cell, so only the one not hidden shows; Image1 opens the
// razzia.
TForm12::TForm12() : GameWindow(QStringLiteral("Oh,Oh."))
{
    setNoCloseBox();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Image1 = new Picture(QStringLiteral("razzia1"), QSize(480, 320));
    Image2 = new Picture(QStringLiteral("razzia2"), QSize(480, 320));
    Image3 = new Picture(QStringLiteral("razzia3"), QSize(480, 320));
    Image2->hide();
    Image3->hide();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(Image1, 0, 0);
    grid->addWidget(Image2, 0, 0);
    grid->addWidget(Image3, 0, 0);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm12::Timer1Timer);
}

// The animation only has work while the window is up: the idle game does not wake for it.
void TForm12::FormShow()
{
    Timer1->start();
}

void TForm12::FormHide()
{
    // A hidden window keeps razziaFrame where it stopped, and the next showing goes on from that
    // frame.
    Timer1->stop();
}

// Each 1 s tick counts razziaFrame up: Image2 replaces Image1 at 3, Image3 comes at 6, and at 12
// the window closes.
void TForm12::Timer1Timer()
{
    game.razziaFrame += 1;
    if (game.razziaFrame == 3) {
        Image1->hide();
        Image2->show();
    } else if (game.razziaFrame == 6) {
        Image2->hide();
        Image3->show();
    } else if (game.razziaFrame == 12) {
        Image3->hide();
        Image1->show();
        // With Image1 shown again and the counter at 0, the next razzia starts from its first
        // picture.
        game.razziaFrame = 0;
        closeForm();
    }
}
