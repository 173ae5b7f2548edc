#include "events/specials.h"
#include "ui/mainwindow.h"
#include <QTimer>

TForm41::TForm41() : GameWindow(QStringLiteral("Form41"))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(300, 214);
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
}

void TForm2::gotspecial() {}

void TForm2::sheepa() {}

void TForm2::PracticeJointContest1Click() {}
