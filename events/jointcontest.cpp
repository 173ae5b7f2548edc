// SPDX-License-Identifier: GPL-3.0-or-later
// The joint building contest: twenty seconds of dope and joint, each pair
// worth one more than the last; the result is paid out in Gulden.
#include "events/jointcontest.h"
#include "core/gamestate.h"
#include "core/numbers.h"
#include "core/random.h"
#include "ui/bonus.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include "ui/mainwindow.h"
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

TForm11::TForm11() : GameWindow(QStringLiteral("Joint Building Contest"))
{
    setNoCloseBox();
    setFixedSize(593, 401);
    Image4 = new Picture(QStringLiteral("contest_header"), QSize(593, 56), this);
    Image5 = new Picture(QStringLiteral("contest_table"), QSize(593, 345), this);
    Image5->move(0, 56);

    auto line = [this](const QString& text, QRect where, Qt::Alignment align) {
        auto* label = new QLabel(text, this);
        label->setGeometry(where);
        label->setAlignment(align | Qt::AlignVCenter);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        return label;
    };
    Label1 = line(QStringLiteral("Joint building contest.     Click the dope, then click the joint.     You have 20 Seconds!"),
                  QRect(6, 4, 581, 22), Qt::AlignHCenter);
    Label2 = line(QStringLiteral("Time : 20"), QRect(14, 30, 170, 22), Qt::AlignLeft);
    Label3 = line(QStringLiteral("Price : 0"), QRect(200, 30, 170, 22), Qt::AlignHCenter);
    Label4 = line(QStringLiteral("Best Build today  : 0"), QRect(373, 30, 206, 22), Qt::AlignRight);
    QFont big = Label2->font();
    big.setPointSize(big.pointSize() + 2);
    Label2->setFont(big);
    Label3->setFont(big);

    Image1 = new Picture(QStringLiteral("contest_joint"), startJoint.size(), this);
    Image1->move(startJoint.topLeft());
    Image2 = new Picture(QStringLiteral("contest_dope"), QSize(100, 86), this);
    Image2->move(60, 250);
    Image2->setCursor(Qt::OpenHandCursor);
    Image2->setToolTip(QStringLiteral("The dope"));
    Image3 = new Picture(QStringLiteral("contest_start"), QSize(593, 345), this);
    Image3->move(0, 56);
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setToolTip(QStringLiteral("Click to start (or press Space)"));
    Image1->hide();
    Image2->hide();
    Image1->onClick = [this] { Image1Click(); };
    Image2->onClick = [this] { Image2Click(); };
    Image3->onClick = [this] { Image3Click(); };
    // The keyboard plays too: the dope and the joint take the focus in turn,
    // and Space or Return picks the dope and builds the joint by the same rule
    // as a click. The start picture takes Space or Return as well.

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm11::Timer1Timer);
}

// The clock only runs while the game shows the contest. It stands still while
// the window is away, so it is set back here: a run started before the first
// tick has its twenty seconds too. A restore after a minimise is not a new
// showing: the run and its clock go on.
void TForm11::FormShow()
{
    jointTimeLeft = 20;
    Label2->setText(QStringLiteral("Time : 20"));
    Label3->setText(QStringLiteral("Price : 0"));
    Timer1->start();
}

void TForm11::FormHide()
{
    Timer1->stop();
}

// Space or Return starts the run too, so a player without a mouse is not stuck here.
void TForm11::keyPressEvent(QKeyEvent* event)
{
    if (isClickKey(event) && !Image3->isHidden()) {
        Image3Click();
        return;
    }
    GameWindow::keyPressEvent(event);
}

void TForm11::Image3Click()
{
    jointRunning = 1;
    jointCount = 0;
    jointPoints = 0;
    // A dope picked as the last run's time ran out does not carry over.
    dopePicked = 0;
    Image1->setCursor(Qt::ForbiddenCursor);
    Image3->hide();
    Image1->show();
    Image2->show();
    Image2->setFocus(Qt::OtherFocusReason);
}

void TForm11::Image2Click()
{
    if (jointRunning != 1)
        return;
    dopePicked = 1;
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setFocus(Qt::OtherFocusReason); // now the joint
}

void TForm11::Image1Click()
{
    // Only a run scores, and only a joint with the dope picked first.
    if (dopePicked != 1 || jointRunning != 1)
        return;
    dopePicked = 0;
    jointCount += 1;
    jointPoints += jointCount + 1;
    Label3->setText(QStringLiteral("Price : ") + num(jointPoints / 2));

    const int left = Random(480) + 8;
    const int top = Random(104) + 200;
    Image2->move(left, top);

    // The joint grows to both sides, more with every three pairs.
    const int g = jointCount / 3;
    const QRect was = Image1->geometry();
    Image1->setFixedSize(was.width() + 4 * g, was.height() + g);
    Image1->move(was.left() - 2 * g, was.top());
    Image1->setCursor(Qt::ForbiddenCursor);
    Image2->setFocus(Qt::OtherFocusReason); // the dope again
}

void TForm11::Timer1Timer()
{
    if (jointRunning == 0) {
        jointTimeLeft = 20;
        return;
    }
    jointTimeLeft -= 1;
    Label2->setText(QStringLiteral("Time : ") + num(jointTimeLeft));
    if (jointTimeLeft > 0)
        return;
    // Time is up: the run stops here; its messages come once this tick is
    // over, so the clock goes on ticking while the player reads them.
    jointRunning = 0;
    afterThisEvent(this, [this] { endOfRun(); });
}

void TForm11::endOfRun()
{
    const int32_t R = jointPoints / 2;
    const QString gulden = num(R) + QStringLiteral(" Gulden! ");
    if (R < 20) {
        showmessage(QStringLiteral("You just got ") + gulden + QStringLiteral("I hope you do not think that slow!"));
    } else if (R < 55) {
        showmessage(QStringLiteral("You just got ") + gulden + QStringLiteral("You need more practice!"));
    } else if (R < 80) {
        showmessage(QStringLiteral("You got ") + gulden + QStringLiteral("That is not more than average!"));
    } else if (R < 105) {
        showmessage(QStringLiteral("You got ") + gulden + QStringLiteral("That was quite good!"));
    } else if (R < 130) {
        showmessage(QStringLiteral("You got ") + gulden + QStringLiteral("Congratulations. That was good!"));
    } else {
        showmessage(QStringLiteral("You got ") + gulden + QStringLiteral("You are a Mouse-Master!"));
        showmessage(QStringLiteral("You deserve the Bonus Background Picture Key : ") + kBonusKey);
    }

    // The first result is the best without a word; later ones must beat it.
    if (bestBuild == 0)
        bestBuild = R;
    if (R > bestBuild) {
        showmessage(num(R) + QStringLiteral(" was the Best Build today"));
        bestBuild = R;
    }
    Label4->setText(QStringLiteral("Best Build today : ") + num(bestBuild));

    if (jointPractice == 0)
        game.money += R;
    jointPractice = 0;

    // Ready for the next run.
    Image1->setFixedSize(startJoint.size());
    Image1->move(startJoint.topLeft());
    Image1->hide();
    Image2->hide();
    Label2->setText(QStringLiteral("Time : 20"));
    Label3->setText(QStringLiteral("Price : 0"));
    Image3->show();
    Form2->setupscreen();
    closeForm();
}
