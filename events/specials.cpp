// SPDX-License-Identifier: GPL-3.0-or-later
// The day's special after the account: the draw and its outcomes, the time
// accident, the tips, the surprise joint, the gamble, the sheep deal and the
// intro before the joint building contest.
#include "events/specials.h"
#include "core/gamestate.h"
#include "core/numbers.h"
#include "core/random.h"
#include "events/areyouhigh.h"
#include "events/firestarter.h"
#include "events/jointcontest.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/kit/palette.h"
#include "ui/kit/platform.h"
#include "ui/mainwindow.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* textLabel(const QString& text, int pointSize = 0, bool bold = false)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    if (pointSize > 0 || bold) {
        QFont f = label->font();
        if (pointSize > 0)
            f.setPointSize(pointSize);
        f.setBold(bold);
        label->setFont(f);
    }
    return label;
}

} // namespace

// --- the draw

void TForm2::gotspecial()
{
    game.timerHold = 1;
    int32_t r = Random(60);
    // Three days can force their special: the contest of day 15 and the
    // firestarter of day 5 if they have not come yet, and the sale of a sheep
    // two days after the end.
    if (game.daysLeft == 15 && game.day15EventDone == 0)
        r = 1;
    if (game.daysLeft == 5 && game.day5EventDone == 0)
        r = 12;
    if (game.daysLeft == -2 && game.ownsSheep == 1)
        r = 17;

    if (r <= 3) {
        if (r >= 1)
            game.day15EventDone = 1;
        Form41->reset();
        Form41->centreOnScreen();
        showmodal(Form41);
        Form11->centreOnScreen();
        showmodal(Form11);
    } else if (r <= 5) {
        Form17->centreOnScreen();
        showmodal(Form17);
    } else if (r == 6) {
        showmessage(QStringLiteral("TIP: Check the history to see how many days your weed is blooming! Harvest the right time!"));
    } else if (r == 7) {
        showmessage(QStringLiteral("TIP: Mild New Zee is the best weed."));
    } else if (r == 8) {
        Form23->centreOnScreen();
        showmodal(Form23);
    } else if (r == 9) {
        showmessage(QStringLiteral("TIP: Highlander is a good piece and sometimes cheap to have."));
    } else if (r <= 11) {
        Form34->reset();
        Form34->centreOnScreen();
        showmodal(Form34);
    } else if (r <= 13) {
        game.day5EventDone = 1;
        Form35->reset();
        Form35->centreOnScreen();
        showmodal(Form35);
    } else if (r <= 16) {
        Form22->gambleStake = (Random(7) + 1) * 10;
        Form22->Label2->setText(QStringLiteral("It will only cost you ") + num(Form22->gambleStake) + QStringLiteral(" Gulden."));
        Form22->showStage(false);
        Form22->centreOnScreen();
        showmodal(Form22);
    } else if (r <= 30) {
        sheepa();
    }
    game.timerHold = 0;
}

// --- the sheep deal

void TForm2::sheepa()
{
    game.timerHold = 1;
    Form37->centreOnScreen();
    if (game.ownsSheep == 1) {
        Form37->sheepOffer = Int(Random(250) + 50);
        Form37->Memo1->setLines({QStringLiteral("Do you want to SELL your sheep"),
                                 QStringLiteral("for ") + num(Form37->sheepOffer) + QStringLiteral(" Gulden ?")});
        showmodal(Form37);
    } else if (Random(40) < 3) {
        Form37->Memo1->setLines({QStringLiteral("Do you want to BUY a sheep"), QStringLiteral("for 29 Gulden ?")});
        showmodal(Form37);
    }
    game.timerHold = 0;
}

TForm37::TForm37() : GameWindow(QStringLiteral("You got Sheep"))
{
    Image1 = new Picture(QStringLiteral("sheep"), QSize(240, 170));
    Memo1 = new Memo;
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont big = Memo1->font();
    big.setPointSize(big.pointSize() + 2);
    big.setBold(true);
    Memo1->setFont(big);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFontMetrics metrics(big);
    Memo1->setFixedSize(std::max(240, metrics.horizontalAdvance(QStringLiteral("Do you want to SELL your sheep")) + 24),
                        metrics.lineSpacing() * 2 + 16);
    Button1 = new QPushButton(QStringLiteral("Yes"));
    Button2 = new QPushButton(QStringLiteral("No"));
    // The deal comes right after the day's account, which closes on Return: a
    // Return pressed twice or held must not buy or sell. The keyboard starts
    // on "No", which changes nothing.
    Button2->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm37::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm37::Button2Click);
    auto* box = new QVBoxLayout(this);
    box->setSizeConstraint(QLayout::SetFixedSize);
    box->addWidget(Image1, 0, Qt::AlignHCenter);
    box->addWidget(Memo1, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    box->addLayout(buttons);
}

void TForm37::Button1Click()
{
    autocentre();
    if (game.ownsSheep == 1) {
        game.money += sheepOffer;
        Form2->showMoney();
        showmessage(QStringLiteral("You sold the sheep for ") + num(sheepOffer) + QStringLiteral(" !"));
        game.ownsSheep = 0;
    } else {
        // The price is taken even from a player in debt.
        game.money -= 29;
        Form2->showMoney();
        game.ownsSheep = 1;
        showmessage(QStringLiteral("You bought a sheep."));
    }
    closeForm();
}

void TForm37::Button2Click()
{
    closeForm();
}

// --- the time accident

TForm17::TForm17() : GameWindow(QStringLiteral("Time Accident. If you get trouble ask Dr.Who for help."))
{
    setNoCloseBox();
    Label1 = textLabel(QStringLiteral("You smoked so much weed that three time holes opened!"), 12, true);
    Label2 = textLabel(QStringLiteral("Which one do you enter?"), 11);
    Image1 = new Picture(QStringLiteral("timehole1"), QSize(150, 150));
    Image2 = new Picture(QStringLiteral("timehole2"), QSize(150, 150));
    Image3 = new Picture(QStringLiteral("timehole3"), QSize(150, 150));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(14);
    grid->addWidget(Label1, 0, 0, 1, 3);
    grid->addWidget(Label2, 1, 0, 1, 3);
    int column = 0;
    for (Picture* hole : {Image1, Image2, Image3}) {
        hole->setToolTip(QStringLiteral("Enter this time hole"));
        hole->setCursor(Qt::PointingHandCursor);
        hole->onClick = [this] { whatnow(); };
        grid->addWidget(hole, 2, column++);
    }
    setTabOrder(Image1, Image2);
    setTabOrder(Image2, Image3);
}

void TForm17::whatnow()
{
    // Whichever hole the player enters, one draw decides.
    const int32_t x = Random(3) + 1;
    if (x == 1) {
        game.daysLeft -= 1;
        showmessage(QStringLiteral("Your shop got sucked one day to the future."));
    } else if (x == 2) {
        game.daysLeft += 1;
        showmessage(QStringLiteral("Your shop got sucked one day to the past."));
    } else {
        showmessage(QStringLiteral("Nothing happend."));
    }
    Form2->setupscreen();
    closeForm();
}

// --- the surprise joint

TForm23::TForm23() : GameWindow(QStringLiteral("Surprise, Surprise"))
{
    Label1 = textLabel(QStringLiteral("A friend presents you a 30cm Joint!"), 12, true);
    Image1 = new Picture(QStringLiteral("surprise_joint"), QSize(300, 130));
    Button1 = new QPushButton(QStringLiteral("Smoke it"));
    Button2 = new QPushButton(QStringLiteral("Sell it"));
    // Both answers change the game (a day lost, or 30 g more in stock), and
    // the joint comes right after the day's account, which closes on Return.
    // So neither is the default and the keyboard starts on no button: Return
    // does nothing here, the player picks one with Tab or the mouse, and
    // Escape lets the joint go with nothing changed.
    for (QPushButton* answer : {Button1, Button2})
        answer->setAutoDefault(false);
    keyboardStart = this;
    connect(Button1, &QPushButton::clicked, this, &TForm23::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm23::Button2Click);
    auto* box = new QVBoxLayout(this);
    box->setSizeConstraint(QLayout::SetFixedSize);
    box->addWidget(Label1);
    box->addWidget(Image1, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    box->addLayout(buttons);
}

void TForm23::Button1Click()
{
    showmessage(QStringLiteral("You fall in a one day coma."));
    game.daysLeft -= 1;
    closeForm();
}

void TForm23::Button2Click()
{
    showmessage(QStringLiteral("You got 30g White Widow out of it!"));
    StrainCatalogue[1].stock += 30;
    closeForm();
}

// --- the gamble

TForm22::TForm22() : GameWindow(QStringLiteral("Gamble"))
{
    setNoCloseBox();
    Label1 = textLabel(QStringLiteral("Do you want a 1:3 chance to win a day?"), 12, true);
    Label2 = textLabel(QStringLiteral("It will only cost you 10 Gulden."));
    Label3 = textLabel(QStringLiteral("If you win, you will get a bonus day + the money back!"));
    Label4 = textLabel(QStringLiteral("2 are tabacco, 1 is pure weed. Choose."), 12, true);
    Button1 = new QPushButton(QStringLiteral("Yes, gamble"));
    Button2 = new QPushButton(QStringLiteral("No gambling"));
    // The question comes right after the day's account, which closes on
    // Return: a Return pressed twice or held must not take the stake. The
    // keyboard starts on "No gambling". Once the player has said yes, the
    // first joint has the keyboard: there is no way back then, and every
    // joint has the same chance.
    Button2->setDefault(true);
    Image1 = new Picture(QStringLiteral("gamble_joint"), QSize(150, 110));
    Image2 = new Picture(QStringLiteral("gamble_joint"), QSize(150, 110));
    Image3 = new Picture(QStringLiteral("gamble_joint"), QSize(150, 110));
    connect(Button1, &QPushButton::clicked, this, &TForm22::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm22::Button2Click);
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(14);
    grid->addWidget(Label1, 0, 0, 1, 3);
    grid->addWidget(Label2, 1, 0, 1, 3);
    grid->addWidget(Label3, 2, 0, 1, 3);
    grid->addWidget(Label4, 3, 0, 1, 3);
    int column = 0;
    for (Picture* joint : {Image1, Image2, Image3}) {
        joint->setToolTip(QStringLiteral("Smoke this one"));
        joint->setCursor(Qt::PointingHandCursor);
        joint->onClick = [this] { gamble(); };
        joint->hide();
        grid->addWidget(joint, 4, column++);
    }
    Label4->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    grid->addLayout(buttons, 5, 0, 1, 3);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Image1);
    setTabOrder(Image1, Image2);
    setTabOrder(Image2, Image3);
}

void TForm22::Button1Click()
{
    showStage(true);
    layout()->activate(); // the joints take other room than the question
    centreOnScreen();
}

// The question with its two buttons, or the three joints to choose from.
void TForm22::showStage(bool joints)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Button1, Button2})
        w->setVisible(!joints);
    for (QWidget* w : std::initializer_list<QWidget*>{Image1, Image2, Image3, Label4})
        w->setVisible(joints);
    if (joints)
        Image1->setFocus();
    else
        Button2->setFocus();
}

void TForm22::Button2Click()
{
    closeForm();
}

void TForm22::gamble()
{
    if (Random(3) == 1) {
        showmessage(QStringLiteral("You got the right one! You won a extra day."));
        game.daysLeft += 1;
    } else {
        // The stake is taken even when it drives the money below 0.
        showmessage(QStringLiteral("Bah, tobacco! This did cost you ") + num(gambleStake) + QStringLiteral(" Gulden."));
        game.money -= gambleStake;
    }
    closeForm();
}

// --- the joint contest's intro

TForm41::TForm41() : GameWindow(QStringLiteral("Form41"))
{
    setNoCloseBox();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("intro"));
    setStyleSheet(QStringLiteral("QDialog#intro { background: %1; }").arg(palette::css(palette::kNight)));
    setFixedSize(300, 214);
    Image1 = new Picture(QStringLiteral("intro_top"), QSize(300, 70), this);
    Image2 = new Picture(QStringLiteral("intro_middle"), QSize(300, 74), this);
    Image3 = new Picture(QStringLiteral("intro_bottom"), QSize(300, 70), this);
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    closeDelay = new QTimer(this);
    closeDelay->setSingleShot(true);
    closeDelay->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TForm41::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm41::Timer2Timer);
    connect(closeDelay, &QTimer::timeout, this, &TForm41::introEnd);
    placePictures(0);
}

// The pictures after `step` steps: the bands 5 higher, the banner 20 wider a step.
void TForm41::placePictures(int step)
{
    const int band = 5 * step, banner = 20 + 20 * step;
    Image1->setFixedSize(300, band);
    Image1->move(0, 0);
    Image3->setFixedSize(300, band);
    Image3->move(0, 214 - band);
    Image2->setFixedSize(banner, 74);
    Image2->move((300 - banner) / 2, 70);
}

void TForm41::reset()
{
    closeDelay->stop();
    Timer1->stop();
    introTicks = 0;
    introRunning = 0;
    placePictures(0);
    Timer2->start();
}

void TForm41::introEnd()
{
    closeDelay->stop();
    closeForm();
}

void TForm41::Timer2Timer()
{
    introRunning = 1;
    Timer2->stop();
}

void TForm41::Timer1Timer()
{
    if (introTicks == 33) {
        introRunning = 0;
        introTicks = 0;
        // Half a second on the empty picture, then the contest.
        closeDelay->start();
    }
    if (introRunning == 0) {
        placePictures(0);
        return;
    }
    introTicks += 1;
    // Fourteen steps out, five held, fourteen back in: 33 ticks.
    const int step = introTicks <= 14 ? introTicks : introTicks <= 19 ? 14 : 33 - introTicks;
    placePictures(step);
}

// The intro's clock only runs while the game shows it; minimised, it plays on
// and closes on time.
void TForm41::FormShow()
{
    Timer1->start();
}

void TForm41::FormHide()
{
    Timer1->stop();
    Timer2->stop();
    closeDelay->stop();
}

// --- the practice run from the menu

void TForm2::PracticeJointContest1Click()
{
    Form11->jointPractice = 1;
    game.timerHold = 1;
    Form11->centreOnScreen();
    showmodal(Form11);
    game.timerHold = 0;
}
