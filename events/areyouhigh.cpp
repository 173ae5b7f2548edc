// SPDX-License-Identifier: GPL-3.0-or-later
// The "Are you high" contest: remember seven digits for 40 Gulden.
#include "events/areyouhigh.h"
#include "core/gamestate.h"
#include "core/numbers.h"
#include "core/random.h"
#include "ui/forms.h"
#include "ui/kit/palette.h"
#include "ui/kit/platform.h"
#include "ui/mainwindow.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kBegin = QStringLiteral("Begin");
}

TForm34::TForm34() : GameWindow(QStringLiteral("Are you high"))
{
    setNoCloseBox();
    Label1 = new QLabel(QStringLiteral("\"Are you high?\" contest"));
    Label3 = new QLabel(QStringLiteral("Can you memorize 7 Numbers?"));
    Label2 = new QLabel;
    QFont title = Label1->font();
    title.setPointSize(title.pointSize() + 6);
    title.setBold(true);
    Label1->setFont(title);
    QFont digit = Label2->font();
    digit.setPointSize(64);
    digit.setBold(true);
    Label2->setFont(digit);
    Label2->setFixedSize(180, 120);
    Label2->setObjectName(QStringLiteral("bigDigit"));
    Label2->setStyleSheet(QStringLiteral("QLabel#bigDigit { background: %1; color: %2; border: 2px solid %3; border-radius: 8px; }")
                              .arg(palette::css(palette::kNight), palette::css(palette::kGold), palette::css(palette::kInk)));
    for (QLabel* label : {Label1, Label2, Label3})
        label->setAlignment(Qt::AlignCenter);
    Edit1 = new QLineEdit;
    Edit1->setMaxLength(40);
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setFont(title);
    Edit1->setFixedWidth(220);
    Edit1->setPlaceholderText(QStringLiteral("the 7 digits"));
    // The field keeps its room while hidden: the window does not jump when it comes.
    QSizePolicy keep = Edit1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Edit1->setSizePolicy(keep);
    Edit1->hide();
    Button1 = new QPushButton(kBegin);
    Button1->setDefault(true);
    Button1->setMinimumWidth(140);
    connect(Button1, &QPushButton::clicked, this, &TForm34::Button1Click);
    // Return in the answer field gives the answer.
    connect(Edit1, &QLineEdit::returnPressed, Button1, &QPushButton::click);

    auto* box = new QVBoxLayout(this);
    box->setSizeConstraint(QLayout::SetFixedSize);
    box->setSpacing(10);
    box->setContentsMargins(24, 16, 24, 18);
    box->addWidget(Label1);
    box->addWidget(Label3);
    box->addWidget(Label2, 0, Qt::AlignHCenter);
    box->addWidget(Edit1, 0, Qt::AlignHCenter);
    box->addWidget(Button1, 0, Qt::AlignHCenter);
    setTabOrder(Edit1, Button1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(800);
    connect(Timer1, &QTimer::timeout, this, &TForm34::Timer1Timer);
}

void TForm34::reset()
{
    Timer1->stop();
    digitSequence.clear();
    digitCount = 0;
    Label2->clear();
    Edit1->clear();
    // The field keeps its room while hidden: the window does not jump when it comes.
    QSizePolicy keep = Edit1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Edit1->setSizePolicy(keep);
    Edit1->hide();
    Button1->setText(kBegin);
    Button1->setEnabled(true);
    Button1->setFocus();
}

void TForm34::Button1Click()
{
    if (Button1->text() == kBegin) {
        Label2->clear();
        digitCount = 0;
        Button1->setEnabled(false);
        previousDigit = 99;
        // The first digit comes a whole tick after "Begin".
        Timer1->start();
        return;
    }
    autocentre();
    if (Edit1->text() == digitSequence) {
        showmessage(QStringLiteral("RIGHT! You got 40 Gulden."));
        game.money += 40;
        Form2->showMoney();
    } else {
        showmessage(QStringLiteral("WRONG! stupid."));
    }
    Form2->playVideo();
    closeForm();
}

void TForm34::Timer1Timer()
{
    if (!Button1->isEnabled()) {
        previousDigit = shownDigit;
        // Never the same digit twice in a row.
        do
            shownDigit = Random(10);
        while (shownDigit == previousDigit);
        Label2->setText(num(shownDigit));
        if (digitCount < 7)
            digitSequence += num(shownDigit);
        digitCount += 1;
        if (digitCount == 8)
            Button1->setEnabled(true);
    }
    if (digitCount == 8) {
        // The eighth digit is wiped at once: now the player answers.
        Label2->clear();
        Edit1->show();
        Button1->setText(QStringLiteral("This is it"));
        Edit1->setFocus();
        Timer1->stop();
    }
}

// The digits only come while the game shows the contest; behind a minimised
// window they come on time.
void TForm34::FormHide()
{
    Timer1->stop();
}
