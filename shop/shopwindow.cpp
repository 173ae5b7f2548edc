#include "shop/shopwindow.h"
#include "ui/controls.h"
#include <QGridLayout>

TForm7::TForm7() : GameWindow(QStringLiteral("Shop open!"))
{
    setNoCloseBox();
    Edit1 = new Field(QStringLiteral("0"));
    Edit2 = new Field(QStringLiteral("0"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(Edit1, 0, 0);
    grid->addWidget(Edit2, 0, 1);
}
