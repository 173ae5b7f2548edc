#include "events/jointcontest.h"
#include "ui/controls.h"
#include <QGridLayout>
#include <QLabel>
#include <QTimer>

TForm11::TForm11() : GameWindow(QStringLiteral("Joint Building Contest"))
{
    setNoCloseBox();
    Label1 = new QLabel(QStringLiteral(
        "Joint building contest.     Click the dope, then click the joint.     You have 20 Seconds!"));
    Label2 = new QLabel(QStringLiteral("Time : 20"));
    Label3 = new QLabel(QStringLiteral("Price : 0"));
    Label4 = new QLabel(QStringLiteral("Best Build today  : 0"));
    Image1 = new Picture(QStringLiteral("contest_joint"), QSize(113, 17));
    Image2 = new Picture(QStringLiteral("contest_dope"), QSize(100, 86));
    Image3 = new Picture(QStringLiteral("contest_start"), QSize(593, 300));
    Image1->hide();
    Image2->hide();
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 3);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Label3, 1, 1);
    grid->addWidget(Label4, 1, 2);
    grid->addWidget(Image3, 2, 0, 1, 3);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
}
