// SPDX-License-Identifier: GPL-3.0-or-later
// The firestarter contest: every flame raises the bonus by more than the last,
// a strike without a flame loses it all.
#include "events/firestarter.h"
#include "core/gamestate.h"
#include "core/numbers.h"
#include "core/random.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include "ui/mainwindow.h"
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TForm35::TForm35() : GameWindow(QStringLiteral("Firestarter Contest"))
{
    setNoCloseBox();
    Label1 = new QLabel(QStringLiteral("Firestarter Contest"));
    QFont title = Label1->font();
    title.setPointSize(title.pointSize() + 6);
    title.setBold(true);
    Label1->setFont(title);
    Label1->setAlignment(Qt::AlignCenter);

    Memo1 = new Memo;
    Memo1->setLines({QStringLiteral("Flame      = money bonus rises"), QStringLiteral("no Flame = you lose all your bonus "),
                     QStringLiteral("money"), QString()});
    Memo2 = new Memo;
    QFont bold = Memo2->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    Memo2->setFont(bold);
    for (Memo* memo : {Memo1, Memo2}) {
        memo->setFocusPolicy(Qt::NoFocus);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setFixedWidth(250);
    }
    Memo1->setFixedHeight(QFontMetrics(Memo1->font()).lineSpacing() * 4 + 14);
    Memo2->setFixedHeight(QFontMetrics(bold).lineSpacing() + 14);

    Image1 = new Picture(QStringLiteral("lighter_rest"), QSize(160, 220));
    Image2 = new Picture(QStringLiteral("lighter_flame"), QSize(160, 220));
    Image3 = new Picture(QStringLiteral("lighter_noflame"), QSize(160, 220));
    Image2->hide();
    Image3->hide();

    Button1 = new QPushButton(QStringLiteral("Start the fire !"));
    Button2 = new QPushButton(QStringLiteral("Quit the contest, take the money."));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm35::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm35::Button2Click);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(16);
    grid->addWidget(Label1, 0, 0, 1, 2);
    for (Picture* lighter : {Image1, Image2, Image3})
        grid->addWidget(lighter, 1, 0, 4, 1);
    grid->addWidget(Memo1, 1, 1);
    grid->addWidget(Memo2, 2, 1);
    grid->addWidget(Button1, 3, 1);
    grid->addWidget(Button2, 4, 1);
    grid->setRowStretch(2, 1);
    setTabOrder(Button1, Button2);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(1500);
    connect(Timer1, &QTimer::timeout, this, &TForm35::Timer1Timer);
}

void TForm35::showLighter(Picture* which)
{
    for (Picture* lighter : {Image1, Image2, Image3})
        lighter->setVisible(lighter == which);
}

void TForm35::reset()
{
    Timer1->stop();
    showLighter(Image1);
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    fireBonus = 0;
    fireStrikes = 0;
    Memo2->clear();
    Button1->setFocus();
}

void TForm35::Button1Click()
{
    fireStrikes += 1;
    int32_t r = Random(9);
    if (fireBonus == 0)
        r = 5; // the first strike always lights
    if (r >= 3) {
        fireBonus += 5 * fireStrikes;
        Memo2->setLines({num(fireBonus) + QStringLiteral(" Gulden")});
        showLighter(Image2);
    } else {
        showLighter(Image3);
        fireBonus = 0;
    }
    // The lighter shows its luck for a second and a half; the window takes
    // no click meanwhile. The flame's own short wait of 20 ms lies inside
    // this pause: the player sees the same, and no second wait is needed.
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    Timer1->start();
}

void TForm35::Timer1Timer()
{
    Timer1->stop();
    showLighter(Image1);
    Button2->setEnabled(true);
    Button1->setEnabled(fireStrikes < 9);
    (Button1->isEnabled() ? Button1 : Button2)->setFocus();
    if (fireBonus == 0) {
        // No flame: the bonus is gone. The message comes once this slot has
        // returned, then the window closes.
        Button1->setEnabled(false);
        Button2->setEnabled(false);
        afterThisEvent(this, [this] {
            autocentre();
            showmessage(QStringLiteral("You lost all money. "));
            closeForm();
        });
    }
}

void TForm35::Button2Click()
{
    game.money += fireBonus;
    Form2->showMoney();
    autocentre();
    showmessage(QStringLiteral("You got ") + num(fireBonus) + QStringLiteral(" Gulden."));
    closeForm();
}

// The pause after a strike ends with the contest; behind a minimised window
// it runs out on time.
void TForm35::FormHide()
{
    Timer1->stop();
}
