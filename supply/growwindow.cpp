#include "supply/growwindow.h"
#include "ui/controls.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

TForm5::TForm5() : GameWindow(QStringLiteral("Here we go..."))
{
    setNoCloseBox();
    Image1 = new Picture(QStringLiteral("grow_header"), QSize(420, 90));
    CheckBox3 = new QCheckBox(QStringLiteral("Grow Enhancers                      20 Gulden"));
    CheckBox1 = new QCheckBox(QStringLiteral("Sodium-Lamp                           50 Gulden"));
    CheckBox5 = new QCheckBox(QStringLiteral("Reflector                                  70 Gulden"));
    CheckBox2 = new QCheckBox(QStringLiteral("Hydrophobic Aquasystem      200 Gulden"));
    CheckBox4 = new QCheckBox(QStringLiteral("Indoor-Hothouse                    400 Gulden"));
    Memo1 = new Memo;
    Memo1->setEnabled(false);
    Memo1->add(QStringLiteral("Grow Enhancers expire after harvest."));
    Memo1->add(QStringLiteral("Sodium Lamps can blow."));
    Memo1->add(QStringLiteral("Read the Grow Help !"));
    Memo1->setFixedHeight(64);
    Memo2 = new Memo;
    Memo2->add(QStringLiteral("Grow Status:"));
    Memo2->setFixedHeight(64);
    Button1 = new QPushButton(QStringLiteral("Buy Equipment"));
    Button1->setEnabled(false);
    Button2 = new QPushButton(QStringLiteral("Leave your weed alone"));
    Button3 = new QPushButton(QStringLiteral("Harvest Time !"));
    Button3->setEnabled(false);
    Button4 = new QPushButton(QStringLiteral("Grow History"));
    Button5 = new QPushButton(QStringLiteral("Grow Help"));

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(Image1, 0, 0, 1, 2);
    int row = 1;
    for (QCheckBox* item : items())
        grid->addWidget(item, row++, 0);
    grid->addWidget(Button1, 1, 1);
    grid->addWidget(Button4, 2, 1);
    grid->addWidget(Button5, 3, 1);
    grid->addWidget(Memo1, row++, 0, 1, 2);
    grid->addWidget(Memo2, row++, 0, 1, 2);
    grid->addWidget(Button3, row, 0);
    grid->addWidget(Button2, row, 1);
}

std::vector<QCheckBox*> TForm5::items() const
{
    return {CheckBox3, CheckBox1, CheckBox5, CheckBox2, CheckBox4};
}

TForm30::TForm30() : GameWindow(QStringLiteral("Short Grow History"))
{
    ListBox1 = new ListBox;
    ListBox1->setMinimumSize(320, 240);
    Button1 = new QPushButton(QStringLiteral("Close"));
    auto* box = new QVBoxLayout(this);
    box->addWidget(ListBox1);
    box->addWidget(Button1, 0, Qt::AlignRight);
}

TForm31::TForm31() : GameWindow(QStringLiteral("Grow Help"))
{
    Memo1 = new Memo;
    Memo1->setMinimumSize(520, 300);
    auto* box = new QVBoxLayout(this);
    box->addWidget(Memo1);
}
