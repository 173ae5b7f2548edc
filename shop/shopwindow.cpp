// SPDX-License-Identifier: GPL-3.0-or-later
// The shop window: the group's wishes, the stock on both sides of the counter,
// the grams offered, and the deal.
#include "shop/shopwindow.h"
#include "core/gamestate.h"
#include "core/numbers.h"
#include "shop/grades.h"
#include "ui/forms.h"
#include "ui/help.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include "ui/mainwindow.h"
#include <QStyledItemDelegate>
#include <QPainter>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kGrassHeader = QStringLiteral("  Sort of Grass                            Quantity  Av.Price");
const QString kPieceHeader = QStringLiteral("  Sort of Piece                            Quantity  Av.Price");

QPushButton* button(QWidget* parent, const QString& text, QRect at)
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(at);
    b->setAutoDefault(false);
    return b;
}

// The header row stands over the three columns. Its text is the shop's own
// ("  Sort of Grass    ...    Quantity  Av.Price"); the runs of blanks in it
// only say where a column starts, so each part is drawn at the start of its
// column, whatever the width of a blank in the window's font.
class HeaderWords : public QStyledItemDelegate {
public:
    HeaderWords(QList<int> stops, QObject* parent) : QStyledItemDelegate(parent), stops(std::move(stops)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        const QWidget* list = option.widget;
        QStyle* style = list ? list->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, list);
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, list);
        const QStringList parts = columnsOf(text);
        painter->save();
        painter->setPen(item.palette.color(QPalette::Text));
        // Each part stands where its column's rows stand: the column's start
        // plus the margin the style gives a row's text.
        const int margin = room.left() - option.rect.left();
        for (qsizetype i = 0; i < parts.size() && i < stops.size(); ++i) {
            const int from = option.rect.left() + stops[i] + margin;
            const int to = i + 1 < stops.size() ? option.rect.left() + stops[i + 1] : room.right();
            painter->drawText(QRect(from, room.top(), to - from, room.height()), Qt::AlignLeft | Qt::AlignVCenter,
                              parts[i]);
        }
        painter->restore();
    }

private:
    // The parts of a header text between its runs of two or more blanks.
    static QStringList columnsOf(const QString& text)
    {
        QStringList parts;
        QString part;
        int blanks = 0;
        for (QChar c : text.trimmed()) {
            if (c == QLatin1Char(' ')) {
                ++blanks;
                continue;
            }
            if (blanks >= 2) {
                parts << part;
                part.clear();
            } else if (blanks == 1) {
                part += QLatin1Char(' ');
            }
            blanks = 0;
            part += c;
        }
        if (!part.isEmpty())
            parts << part;
        return parts;
    }
    QList<int> stops; // where each column starts, from the list's left edge
};

} // namespace

TForm7::TForm7() : GameWindow(QStringLiteral("Shop open!"))
{
    setNoCloseBox();
    setObjectName(QStringLiteral("shop"));
    makeMenu();
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->setMenuBar(MainMenu1);
    box->setSizeConstraint(QLayout::SetFixedSize);
    box->addWidget(makeStage());
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setInterval(200);
    keyboardTour();
    connectRules();
}

void TForm7::makeMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setNativeMenuBar(false);
    QMenu* help = MainMenu1->addMenu(QStringLiteral("--> &HELP"));
    QAction* howToSell = help->addAction(QStringLiteral("&How to sell the right way"));
    connect(howToSell, &QAction::triggered, this, &TForm7::Howtoselltherightway1Click);
}

// Everything stands on the 561 x 441 background, in fixed places: the group's
// lines and the tax hint at the top, the two sides of the counter, the grams
// under each side, and the deal's buttons at the bottom.
QWidget* TForm7::makeStage()
{
    auto* stage = new QWidget;
    stage->setFixedSize(561, 441);
    Image1 = new Picture(QStringLiteral("shop_background"), QSize(561, 441));
    Image1->setParent(stage);
    Image3 = new Picture(QStringLiteral("shop_banner"), QSize(261, 42));
    Image3->setParent(stage);
    Image3->move(150, 6);
    makeGroupLines(stage);

    // Grass on the left, Piece on the right.
    const SideShape shape = sideShape();
    const int left = 12, right = 561 - 12 - shape.width;
    makeSide(stage, shape, left, kGrassHeader, ListBox3, SideLists{&ListBox1, &ListBox5, &ListBox7, &ListBox9},
             QStringLiteral("Choose a grass"));
    makeSide(stage, shape, right, kPieceHeader, ListBox4, SideLists{&ListBox2, &ListBox6, &ListBox8, &ListBox10},
             QStringLiteral("Choose a piece"));
    makeGrams(stage, left, shape.width, Edit1, Edit5, Edit3, {&Button4, &Button6, &Button5, &Button11});
    makeGrams(stage, right, shape.width, Edit2, Edit6, Edit4, {&Button10, &Button8, &Button7, &Button9});

    Button12 = button(stage, QStringLiteral("Dope Facts"), QRect(12, 372, 120, 30));
    Button1 = button(stage, QStringLiteral("S E L L   I T"), QRect(180, 368, 201, 36));
    Button1->setObjectName(QStringLiteral("sell"));
    Button2 = button(stage, QStringLiteral("Sorry, I don't have what you want."), QRect(150, 408, 261, 28));
    Button2->setToolTip(QStringLiteral("it is better to be true with your customers"));
    ProgressBar1 = new QProgressBar(stage);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(561 - 12 - 131, 382, 131, 10);
    ProgressBar1->setToolTip(QStringLiteral("Do not forget your plants"));
    return stage;
}

// The group's three lines and the tax hint under them.
void TForm7::makeGroupLines(QWidget* stage)
{
    Memo1 = new Memo(stage);
    Memo1->setObjectName(QStringLiteral("groupLines"));
    Memo1->setGeometry(110, 52, 341, 60);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFocusPolicy(Qt::NoFocus);
    QTextOption centred(Qt::AlignHCenter);
    Memo1->setDefaultTextOption(centred);

    Label1 = new Label(QStringLiteral("Don't forget the 50% Income Tax you will have to pay. Never ever dissapoint "
                                       "your customers. Click me to hide me."),
                        stage);
    Label1->setObjectName(QStringLiteral("taxHint"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(40, 114, 481, 32);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->onClick = [this] { Label1Click(); };
}

// The lists' font and columns. The lists have the window's own font, one size
// for all the shop's text. The quantities and prices are as wide as their
// header words need; the kinds take the rest of the side.
TForm7::SideShape TForm7::sideShape() const
{
    SideShape shape;
    shape.font = font();
    const QFontMetrics fm(shape.font);
    shape.rowHeight = fm.height();
    shape.stockWidth = fm.horizontalAdvance(QStringLiteral("Quantity  ")) + shape.pad;
    const int priceWidth = fm.horizontalAdvance(QStringLiteral("Av.Price  ")) + 2 * shape.pad;
    shape.nameWidth = shape.width - shape.stockWidth - priceWidth;
    return shape;
}

// One side of the counter: its header row over the kinds, their grams in
// stock and average prices, and the grades (never shown).
void TForm7::makeSide(QWidget* stage, const SideShape& shape, int x, const QString& header, ListBox*& head,
                      const SideLists& lists, const QString& what)
{
    head = new ListBox(stage);
    head->add(header);
    head->setGeometry(x, 150, shape.width, shape.rowHeight + 8);
    head->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    head->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    head->setObjectName(QStringLiteral("header"));
    head->setSelectionMode(QAbstractItemView::NoSelection);
    head->setFocusPolicy(Qt::NoFocus);
    ListBox*& names = *lists.names;
    ListBox*& stock = *lists.stock;
    ListBox*& price = *lists.price;
    ListBox*& grade = *lists.grade;
    names = new ListBox(stage);
    stock = new ListBox(stage);
    price = new ListBox(stage);
    grade = new ListBox(stage);
    grade->hide();
    const int top = 150 + shape.rowHeight + 8;
    names->setGeometry(x, top, shape.nameWidth, 128);
    stock->setGeometry(x + shape.nameWidth, top, shape.stockWidth, 128);
    price->setGeometry(x + shape.nameWidth + shape.stockWidth, top, shape.width - shape.nameWidth - shape.stockWidth, 128);
    names->setToolTip(what);
    stock->setToolTip(QStringLiteral("Availity"));
    price->setToolTip(QStringLiteral("Average price"));
    // Every row is one line in one font: the lists measure one row, not each.
    for (ListBox* l : {head, names, stock, price, grade})
        l->setUniformItemSizes(true);
    for (ListBox* l : {head, names, stock, price})
        l->setFont(shape.font);
    head->setItemDelegate(new HeaderWords({0, shape.nameWidth, shape.nameWidth + shape.stockWidth}, head));
    for (ListBox* l : {head, names, stock, price})
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (ListBox* l : {stock, price})
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox::scrollTogether({names, stock, price});
}

// The grams offered under one side, their four buttons (-10, -, +, +10) and
// the cost line.
void TForm7::makeGrams(QWidget* stage, int x, int width, Field*& grams, Label*& gram, Field*& cost,
                       const std::array<QPushButton**, 4>& steps)
{
    const int y = 306;
    *steps[0] = button(stage, QStringLiteral("-10"), QRect(x, y, 40, 26));
    *steps[1] = button(stage, QStringLiteral("-"), QRect(x + 42, y, 30, 26));
    grams = new Field(QStringLiteral("0"), stage);
    grams->setGeometry(x + 76, y + 1, 58, 24);
    grams->setAlignment(Qt::AlignRight);
    grams->setToolTip(QStringLiteral("in gramm"));
    gram = new Label(QStringLiteral("gram"), stage);
    gram->setGeometry(x + 136, y + 1, 40, 24);
    *steps[2] = button(stage, QStringLiteral("+"), QRect(x + 178, y, 30, 26));
    *steps[3] = button(stage, QStringLiteral("+10"), QRect(x + 210, y, 40, 26));
    cost = new Field(QString(), stage);
    cost->setGeometry(x, y + 32, width, 24);
}

// The keyboard's way through a visit: each side's kinds and its gram buttons,
// then the deal. The columns beside the kinds follow the kinds' list, and the
// read-only fields take no stop.
void TForm7::keyboardTour()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ListBox5, ListBox7, ListBox6, ListBox8, Edit1, Edit2, Edit3, Edit4})
        w->setFocusPolicy(Qt::ClickFocus);
    QWidget* const tour[] = {ListBox1, Button4, Button6, Button5, Button11, ListBox2, Button10, Button8,
                             Button7, Button9, Button1, Button2, Button12, Label1};
    for (size_t i = 1; i < std::size(tour); ++i)
        setTabOrder(tour[i - 1], tour[i]);
}

void TForm7::connectRules()
{
    ListBox1->onClick = [this] { ListBox1Click(); };
    ListBox2->onClick = [this] { ListBox2Click(); };
    ListBox3->onClick = [this] { ListBox3Click(); };
    ListBox4->onClick = [this] { ListBox4Click(); };
    ListBox5->onClick = [this] { ListBox5Click(); };
    ListBox6->onClick = [this] { ListBox6Click(); };
    ListBox7->onClick = [this] { ListBox7Click(); };
    ListBox8->onClick = [this] { ListBox8Click(); };
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &TForm7::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm7::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm7::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm7::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm7::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm7::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &TForm7::Button10Click);
    connect(Button11, &QPushButton::clicked, this, &TForm7::Button11Click);
    connect(Button12, &QPushButton::clicked, this, &TForm7::Button12Click);
    connect(Timer1, &QTimer::timeout, this, &TForm7::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm7::Timer2Timer);
}

// The two timers only have work while a group is in the shop, and the hint's
// clock only while it can still change the hint.
void TForm7::FormShow()
{
    // Each visit starts at the first kind list the group can be served from,
    // not on the button the last visit ended with.
    if (ListBox1->isEnabled())
        ListBox1->setFocus();
    else if (ListBox2->isEnabled())
        ListBox2->setFocus();
    else
        Button2->setFocus();
    Timer1->start();
    if (hintCanChange())
        Timer2->start();
}

void TForm7::FormHide()
{
    Timer1->stop();
    Timer2->stop();
}

TForm7::Side TForm7::grassSide() const
{
    return {ListBox1, ListBox5, ListBox7, ListBox9, Edit1, Edit3, true, &grassKinds};
}

TForm7::Side TForm7::pieceSide() const
{
    return {ListBox2, ListBox6, ListBox8, ListBox10, Edit2, Edit4, false, &pieceKinds};
}

// --- filling the lists

void TForm7::clearall()
{
    // Each group finds no kind chosen; the rows themselves are written anew
    // by dopiece and dograss, which keep the items of a list whose rows are
    // as many as before.
    for (ListBox* l : {ListBox1, ListBox2, ListBox5, ListBox6, ListBox7, ListBox8, ListBox9, ListBox10}) {
        l->setCurrentRow(-1);
        l->clearSelection();
    }
    grassKinds.clear();
    pieceKinds.clear();
    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("0"));
    Edit3->clear();
    Edit4->clear();
}

TForm7::Rows TForm7::rowsOf(double kind, std::vector<int>& kinds)
{
    Rows rows;
    for (int k = 1; k <= kBuyableKinds; ++k) {
        const StrainEntry& e = StrainCatalogue[k];
        if (e.kind != kind || e.stock == 0)
            continue;
        rows.names << e.name;
        rows.stock << num(e.stock);
        rows.price << num(e.avgBuyPrice);
        rows.grade << num(e.qualityGrade);
        kinds.push_back(k);
    }
    return rows;
}

void TForm7::fill(const Side& side, const Rows& rows)
{
    side.names->setRows(rows.names);
    side.stock->setRows(rows.stock);
    side.price->setRows(rows.price);
    side.grade->setRows(rows.grade);
}

void TForm7::dopiece()
{
    pieceKinds.clear();
    fill(pieceSide(), rowsOf(1, pieceKinds));
}

void TForm7::dograss()
{
    grassKinds.clear();
    Rows rows = rowsOf(0, grassKinds);
    const StrainEntry& home = StrainCatalogue[kHomegrown];
    if (home.stock > 0) {
        rows.names << shopGradeLabel(home.qualityGrade);
        rows.stock << num(Int(home.stock));
        rows.price << QStringLiteral("0");
        rows.grade << num(home.qualityGrade);
        grassKinds.push_back(kHomegrown);
    }
    fill(grassSide(), rows);
}

void TForm7::closegrass()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Button4, Button5, Button6, Button11, Edit1, Edit3})
        w->setEnabled(false);
}

void TForm7::activegrass()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Button4, Button5, Button6, Button11, Edit1, Edit3})
        w->setEnabled(true);
}

// --- choosing a kind

void TForm7::chooseRow(const Side& side, int row)
{
    for (ListBox* l : {side.names, side.stock, side.price, side.grade})
        l->setCurrentRow(row);
    side.grams->setText(QStringLiteral("0"));
    side.cost->clear();
}

void TForm7::ListBox1Click()
{
    chooseRow(grassSide(), ListBox1->currentRow());
    if (ListBox1->currentRow() != -1)
        activegrass();
    else
        closegrass();
}

void TForm7::ListBox5Click() { chooseRow(grassSide(), ListBox5->currentRow()); }
void TForm7::ListBox7Click() { chooseRow(grassSide(), ListBox7->currentRow()); }
void TForm7::ListBox2Click() { chooseRow(pieceSide(), ListBox2->currentRow()); }
void TForm7::ListBox6Click() { chooseRow(pieceSide(), ListBox6->currentRow()); }
void TForm7::ListBox8Click() { chooseRow(pieceSide(), ListBox8->currentRow()); }

// The header rows are not for choosing.
void TForm7::ListBox3Click() { ListBox3->setCurrentRow(-1); }
void TForm7::ListBox4Click() { ListBox4->setCurrentRow(-1); }

// --- the grams

void TForm7::changeGrams(const Side& side, double step, const QString& ending)
{
    const int row = side.names->currentRow();
    if (row == -1)
        return;
    const double stock = side.stock->row(row).toDouble();
    const double grams = side.grams->text().toDouble();
    // Never more than the kind holds, never below nothing.
    const double now = step > 0 ? std::max(grams, std::min(grams + step, stock)) : std::max(grams + step, 0.0);
    side.grams->setText(num(now));
    const double price = side.price->row(row).toDouble();
    side.cost->setText(QStringLiteral("You payed ") + num(now * price / 100) + ending);
}

namespace {
const QString kForThat = QStringLiteral(" Gulden for that.");
}

void TForm7::Button5Click() { changeGrams(grassSide(), 1, kForThat); }
void TForm7::Button6Click() { changeGrams(grassSide(), -1, kForThat); }
void TForm7::Button11Click() { changeGrams(grassSide(), 10, kForThat); }
void TForm7::Button4Click() { changeGrams(grassSide(), -10, QStringLiteral(" Gulden.")); }
void TForm7::Button7Click() { changeGrams(pieceSide(), 1, kForThat); }
void TForm7::Button8Click() { changeGrams(pieceSide(), -1, kForThat); }
void TForm7::Button9Click() { changeGrams(pieceSide(), 10, kForThat); }
void TForm7::Button10Click() { changeGrams(pieceSide(), -10, kForThat); }

void TForm7::Button12Click()
{
    // The home-grown row is named by its grade label and matches no kind.
    auto tell = [](const ListBox* names, double kind) {
        if (names->currentRow() == -1)
            return;
        const QString name = names->row(names->currentRow());
        for (int k = 1; k <= kHomegrown; ++k) {
            const StrainEntry& e = StrainCatalogue[k];
            if (e.name != name || e.kind != kind)
                continue;
            autocentre();
            const QString facts = dopeFacts(e.name, e.kind, e.qualityGrade);
            if (!facts.isEmpty())
                showmessage(facts);
        }
    };
    tell(ListBox1, 0);
    tell(ListBox2, 1);
}

// --- housekeeping

bool TForm7::FormCloseQuery()
{
    return shopMayClose;
}

void TForm7::Label1Click()
{
    Label1->hide();
}

void TForm7::Howtoselltherightway1Click()
{
    Form36->centreOnScreen();
    showmodal(Form36);
}

void TForm7::Timer1Timer()
{
    ProgressBar1->setValue(Form2->ProgressBar1->value());
}

void TForm7::Timer2Timer()
{
    if (!isVisible())
        return;
    hintTicks += 1;
    if (hintTicks > 30)
        hintTicks = 22;
    // On the first day the hint blinks for its first 18 ticks, then stays.
    if (game.daysLeft == 30 && hintTicks < 19)
        Label1->setVisible(Label1->isHidden());
    if (hintTicks == 21)
        Label1->show();
    // From here on the ticks would only count; the next reset starts the clock again.
    if (!hintCanChange())
        Timer2->stop();
}
