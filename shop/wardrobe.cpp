// SPDX-License-Identifier: GPL-3.0-or-later
// The wardrobe: the player's stock by kind, opened from the main window's totals.
#include "shop/wardrobe.h"
#include "core/gamestate.h"
#include "core/numbers.h"
#include "shop/grades.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/kit/palette.h"
#include "ui/mainwindow.h"
#include <QGridLayout>
#include <QPushButton>

TForm4::TForm4() : GameWindow(QStringLiteral("In ya wardrobe"))
{
    setObjectName(QStringLiteral("wardrobe"));
    Edit1 = new Field(QStringLiteral(" Name"));
    Edit2 = new Field(QStringLiteral(" gramms"));
    Edit3 = new Field(QStringLiteral("price 100g"));
    ListBox1 = new ListBox;
    ListBox2 = new ListBox;
    ListBox3 = new ListBox;
    // A click on an empty part of the name list clears its selection; together with ListBox1Click,
    // no name stays selected.
    ListBox1->clearOnEmptyClick = true;
    // The three lists are the columns of the same rows, so they scroll as one and their rows stay
    // side by side.
    ListBox::scrollTogether({ListBox1, ListBox2, ListBox3});
    ListBox1->setFixedSize(190, 260);
    ListBox2->setFixedSize(80, 260);
    ListBox3->setFixedSize(80, 260);
    // Only the name list takes focus or clicks; the grams and price columns are for reading.
    for (ListBox* l : {ListBox2, ListBox3}) {
        l->setFocusPolicy(Qt::NoFocus);
        l->setSelectionMode(QAbstractItemView::NoSelection);
    }
    Edit1->setFixedWidth(190);
    Edit2->setFixedWidth(80);
    Edit3->setFixedWidth(80);
    Button1 = new QPushButton(QStringLiteral("Ok"));
    Button2 = new QPushButton(QStringLiteral("Change"));
    auto* grid = new QGridLayout(this);
    // The window takes the size of its fixed-size widgets and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(2);
    grid->addWidget(Edit1, 0, 0);
    grid->addWidget(Edit2, 0, 1);
    grid->addWidget(Edit3, 0, 2);
    grid->addWidget(ListBox1, 1, 0);
    grid->addWidget(ListBox2, 1, 1);
    grid->addWidget(ListBox3, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    grid->addLayout(buttons, 2, 0, 1, 3);
    // Enter presses "Ok", which closes the wardrobe.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    ListBox1->onClick = [this] { ListBox1Click(); };
}

void TForm4::colour(const QString& colour)
{
    // The headers and all three lists get the same text colour: green for the Grass view, maroon
    // for the Piece view.
    const QString sheet = QStringLiteral("color: %1;").arg(colour);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, ListBox1, ListBox2, ListBox3})
        w->setStyleSheet(sheet);
}

void TForm4::clearall()
{
    ListBox1->clear();
    ListBox2->clear();
    ListBox3->clear();
}

void TForm4::addRow(const StrainEntry& e)
{
    ListBox1->add(QStringLiteral(" ") + e.name);
    ListBox2->add(QStringLiteral(" ") + num(e.stock));
    ListBox3->add(QStringLiteral(" ") + num(e.avgBuyPrice));
}

void TForm4::dograss()
{
    colour(palette::css(palette::kGrassText));
    // Grass kinds are listed only while their stock is non-zero, so a sold-out Grass kind drops
    // out, unlike Piece.
    for (int k = 1; k <= kBuyableKinds; ++k)
        if (StrainCatalogue[k].kind == 0 && StrainCatalogue[k].stock != 0)
            addRow(StrainCatalogue[k]);
    const StrainEntry& home = StrainCatalogue[kHomegrown];
    // Homegrown gets three name rows: a blank, "Homegrown:" and its grade. The grams column gets
    // two blank rows first so its stock, cut to whole grams, sits beside the grade. The price
    // column gets nothing.
    if (home.stock > 0) {
        ListBox1->add(QString());
        ListBox1->add(QStringLiteral("Homegrown:"));
        ListBox1->add(wardrobeGradeLabel(home.qualityGrade));
        ListBox2->add(QStringLiteral(" "));
        ListBox2->add(QStringLiteral(" "));
        ListBox2->add(QStringLiteral(" ") + num(Int(home.stock)));
    }
}

void TForm4::dopiece()
{
    colour(palette::css(palette::kPieceText));
    // A Piece kind once bought stays listed, with " 0" when sold out.
    for (int k = 1; k <= kBuyableKinds; ++k)
        if (StrainCatalogue[k].kind == 1 && StrainCatalogue[k].avgBuyPrice != 0)
            addRow(StrainCatalogue[k]);
}

void TForm4::Button1Click()
{
    closeForm();
}

void TForm4::showView(bool grass)
{
    // The title also records which view is shown; Button2Click reads it back.
    setWindowTitle(grass ? QStringLiteral("Grass in ya wardrobe") : QStringLiteral("Piece in ya wardrobe"));
    Edit1->setText(grass ? QStringLiteral(" Grass") : QStringLiteral(" Piece"));
    clearall();
    if (grass)
        dograss();
    else
        dopiece();
}

void TForm4::Button2Click()
{
    // Any title other than the Grass one opens the Grass view, so before any view is chosen,
    // "Change" shows Grass. Otherwise it switches Grass to Piece.
    showView(windowTitle() != QStringLiteral("Grass in ya wardrobe"));
}

void TForm4::ListBox1Click()
{
    // Clicking a name drops the selection at once, since rows are only for reading.
    ListBox1->setCurrentRow(-1);
}

void TForm4::FormDeactivate()
{
    // This closes the wardrobe only while it is on screen, so a deactivation after it is hidden
    // does nothing.
    if (isVisible())
        closeForm();
}

void TForm4::FormClose()
{
    Form2->playVideo();
}

namespace {
// The wardrobe opens over the main window while the main window runs its
// game; as the main window's own dialog it takes clicks, and a click back
// on the main window closes it.
void openWardrobe(TForm2* owner)
{
    // Passing its current flags keeps the wardrobe a separate window while it is reparented to the
    // main window. The reparenting is done only on the first opening.
    if (Form4->parentWidget() != owner)
        Form4->setParent(owner, Form4->windowFlags());
    Form4->centreOnScreen();
}
} // namespace

void TForm2::Edit9Click()
{
    openWardrobe(this);
    // The view is filled before the window is shown, so it never appears empty.
    Form4->showView(true);
    Form4->show();
}

void TForm2::Edit8Click()
{
    openWardrobe(this);
    Form4->showView(false);
    Form4->show();
}
