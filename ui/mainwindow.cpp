// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow.h"
#include "core/gamefiles.h"
#include "core/gamestate.h"
#include "shop/shopwindow.h"
#include "supply/service.h"
#include "ui/chart.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/kit/restingclock.h"
#include "ui/kit/video.h"
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>

namespace {

Label* label(const QString& text)
{
    Label* l = new Label(text);
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

Field* valueField(int width)
{
    Field* f = new Field;
    f->setFixedWidth(width);
    f->setFocusPolicy(Qt::NoFocus);
    return f;
}

} // namespace

TForm2::TForm2() : GameWindow(QStringLiteral("GHV 2"))
{
    setNoCloseBox();
    setObjectName(QStringLiteral("mainWindow"));
    makeMenu();
    QLayout* logo = makeLogo();
    QLayout* pictures = makeLeftPictures();
    QLayout* stateFields = makeStateFields();
    QWidget* middle = makeMiddle();
    QLayout* buttons = makeButtons();
    // The logo across the top; under it the pictures and the day's state on
    // the left, the animation area with the two panels in the middle, and the
    // day's buttons on the right.
    auto* left = new QVBoxLayout;
    left->addLayout(pictures);
    left->addSpacing(6);
    left->addLayout(stateFields);
    left->addStretch(1);
    auto* body = new QHBoxLayout;
    body->setSpacing(10);
    body->addLayout(left);
    body->addWidget(middle, 0, Qt::AlignTop);
    body->addLayout(buttons);
    auto* top = new QVBoxLayout(this);
    top->setMenuBar(MainMenu1);
    top->setSizeConstraint(QLayout::SetFixedSize);
    top->addLayout(logo);
    top->addLayout(body);
    connectRules();
    keyboardTour();
    startClocks();
}

// The menus; each title and entry has its Alt letter, for the keyboard.
void TForm2::makeMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setNativeMenuBar(false);
    QMenu* gameMenu = MainMenu1->addMenu(QStringLiteral("-> &Game"));
    Pause1 = gameMenu->addAction(QStringLiteral("&Pause"));
    HighScore1 = gameMenu->addAction(QStringLiteral("&HighScore"));
    chartItem = gameMenu->addAction(QStringLiteral("&Chart"));
    PracticeJointContest1 = gameMenu->addAction(QStringLiteral("Practice &Joint Contest"));
    BonusBackgroundPicture1 = gameMenu->addAction(QStringLiteral("&Bonus Background Picture"));
    TrainingMode1 = gameMenu->addAction(QStringLiteral("&Training Mode"));
    gameMenu->addSeparator();
    Restart1 = gameMenu->addAction(QStringLiteral("&Restart"));
    Quit1 = gameMenu->addAction(QStringLiteral("&Quit"));
    QMenu* optionsMenu = MainMenu1->addMenu(QStringLiteral("-> &Options"));
    AutoCursoronoff1 = optionsMenu->addAction(QStringLiteral("&AutoCursor on/off"));
    FullScreenonoff1 = optionsMenu->addAction(QStringLiteral("&Full Screen on/off"));
    // Each option shows whether it is on: a tick, set from the game as the
    // menu opens (a new game switches the auto cursor on, the game shows and
    // hides the backdrop itself) and after each switch.
    for (QAction* option : {AutoCursoronoff1, FullScreenonoff1})
        option->setCheckable(true);
    connect(optionsMenu, &QMenu::aboutToShow, this, &TForm2::showOptionTicks);
    QMenu* helpMenu = MainMenu1->addMenu(QStringLiteral("-> &Help"));
    Shortgeneralintroduction1 = helpMenu->addAction(QStringLiteral("&Short general introduction"));
    Knownproblems1 = helpMenu->addAction(QStringLiteral("&Known problems"));
    ImportantRead1 = helpMenu->addAction(QStringLiteral("&Important: Read !"));
}

// The title logo: one spot for its five pictures, the plain logo first.
QLayout* TForm2::makeLogo()
{
    Image2 = new Picture(logoPictureName(Logo::Image2), QSize(385, 33));
    auto* logoCell = new QHBoxLayout;
    logoCell->addWidget(Image2, 0, Qt::AlignCenter);
    return logoCell;
}

// The left picture area: fifteen pictures on one spot.
QLayout* TForm2::makeLeftPictures()
{
    for (int i = 0; i < 15; ++i) {
        const QString name = i == 0 ? QStringLiteral("left01") : QStringLiteral("left%1").arg(i + 3, 2, 10, QLatin1Char('0'));
        leftPictures[i] = new Picture(name, QSize(137, 185));
    }
    Image1 = leftPictures[0];
    Image4 = leftPictures[1];
    Image5 = leftPictures[2];
    Image6 = leftPictures[3];
    Image7 = leftPictures[4];
    Image8 = leftPictures[5];
    Image9 = leftPictures[6];
    Image10 = leftPictures[7];
    Image11 = leftPictures[8];
    Image12 = leftPictures[9];
    Image13 = leftPictures[10];
    Image14 = leftPictures[11];
    Image15 = leftPictures[12];
    Image16 = leftPictures[13];
    Image17 = leftPictures[14];
    auto* pictureCell = new QGridLayout;
    for (int i = 0; i < 15; ++i) {
        pictureCell->addWidget(leftPictures[i], 0, 0, Qt::AlignCenter);
        if (i > 0)
            leftPictures[i]->hide();
        leftPictures[i]->onClick = [this] { picturechanger(); };
    }
    return pictureCell;
}

// Money, the days left and the stock totals.
QLayout* TForm2::makeStateFields()
{
    Edit4 = label(QStringLiteral("Money:"));
    Edit5 = valueField(96);
    Edit5->setText(QStringLiteral("Edit5"));
    Edit6 = label(QStringLiteral("Days left:"));
    Edit7 = valueField(96);
    Edit7->setText(QStringLiteral("31"));
    QFont bold = Edit7->font();
    bold.setBold(true);
    Edit7->setFont(bold);
    Edit10 = label(QStringLiteral("Click for details"));
    Edit10->setEnabled(false);
    Edit9 = valueField(52);
    Edit9->setText(QStringLiteral("60"));
    Edit9->setToolTip(QStringLiteral("Grass in stock (g)"));
    Edit9->setCursor(Qt::PointingHandCursor);
    Edit8 = valueField(52);
    Edit8->setText(QStringLiteral("60"));
    Edit8->setToolTip(QStringLiteral("Piece in stock (g)"));
    Edit8->setCursor(Qt::PointingHandCursor);
    Edit9->setObjectName(QStringLiteral("grassTotal"));
    Edit8->setObjectName(QStringLiteral("pieceTotal"));

    auto* state = new QGridLayout;
    state->setVerticalSpacing(2);
    state->addWidget(Edit4, 0, 0, 1, 2);
    state->addWidget(Edit5, 1, 0, 1, 2);
    state->addWidget(Edit6, 2, 0, 1, 2);
    state->addWidget(Edit7, 3, 0, 1, 2);
    state->addWidget(Edit10, 4, 0, 1, 2);
    // which total is which: the shop's Grass and Piece marks beside them
    auto* totals = new QHBoxLayout;
    totals->setSpacing(3);
    totals->addWidget(new Picture(QStringLiteral("icon_grass"), QSize(18, 18)));
    totals->addWidget(Edit9);
    totals->addSpacing(6);
    totals->addWidget(new Picture(QStringLiteral("icon_piece"), QSize(18, 18)));
    totals->addWidget(Edit8);
    totals->addStretch(1);
    state->addLayout(totals, 5, 0, 1, 2);
    return state;
}

// The buy panel: the regions' tabs, the kinds with their prices, the order.
QWidget* TForm2::makeBuyPanel()
{
    buyPanel = new QWidget;
    buyPanel->setObjectName(QStringLiteral("buyPanel"));
    TabControl1 = new QTabBar;
    TabControl1->setExpanding(false);
    TabControl1->setDrawBase(false);
    for (const char* caption : {"Asian", "Russian", "Dutch", "African", "Latin ", "Marroc", "Turk", "Arabian"})
        TabControl1->addTab(QString::fromLatin1(caption));
    ListBox1 = new ListBox;
    ListBox2 = new ListBox;
    ListBox3 = new ListBox;
    for (ListBox* list : {ListBox1, ListBox2, ListBox3}) {
        list->setObjectName(QStringLiteral("buyList"));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    ListBox::scrollTogether({ListBox1, ListBox2, ListBox3});
    ListBox2->setFixedWidth(56);
    ListBox3->setFixedWidth(56);
    Edit1 = label(QStringLiteral("You wanna buy (per 100g)"));
    SpinEdit1 = new StepBox;
    SpinEdit1->setRange(0, 500);
    SpinEdit1->setFixedWidth(80);
    Edit2 = label(QStringLiteral("This will cost you"));
    Edit3 = valueField(80);
    Button6 = new QPushButton(QStringLiteral("Buy that"));
    Button11 = new QPushButton(QStringLiteral("Dope Facts"));

    auto* lists = new QHBoxLayout;
    lists->setSpacing(2);
    lists->addLayout(makeBuyIcons());
    lists->addWidget(ListBox1, 1);
    lists->addWidget(ListBox2);
    lists->addWidget(ListBox3);
    auto* order = new QGridLayout;
    order->addWidget(Edit1, 0, 0);
    order->addWidget(SpinEdit1, 0, 1);
    order->addWidget(Button6, 0, 2);
    order->addWidget(Edit2, 1, 0);
    order->addWidget(Edit3, 1, 1);
    order->addWidget(Button11, 1, 2);
    auto* buy = new QVBoxLayout(buyPanel);
    buy->setContentsMargins(0, 0, 0, 0);
    buy->setSpacing(4);
    buy->addWidget(TabControl1);
    buy->addLayout(lists, 1);
    buy->addLayout(order);
    return buyPanel;
}

// The Grass and Piece marks beside the first four rows of the kinds.
QLayout* TForm2::makeBuyIcons()
{
    for (int i = 0; i < 4; ++i) {
        grassIcons[i] = new Picture(QStringLiteral("icon_grass"), QSize(18, 18));
        pieceIcons[i] = new Picture(QStringLiteral("icon_piece"), QSize(18, 18));
        grassIcons[i]->hide();
        pieceIcons[i]->hide();
    }
    Image20 = grassIcons[0];
    Image21 = grassIcons[1];
    Image22 = grassIcons[2];
    Image23 = grassIcons[3];
    Image24 = pieceIcons[0];
    Image25 = pieceIcons[1];
    Image26 = pieceIcons[2];
    Image27 = pieceIcons[3];
    auto* icons = new QGridLayout;
    icons->setSpacing(0);
    icons->setContentsMargins(0, 1, 0, 0); // level with the rows, under the lists' frame
    for (int i = 0; i < 4; ++i) {
        icons->addWidget(grassIcons[i], i, 0, Qt::AlignCenter);
        icons->addWidget(pieceIcons[i], i, 0, Qt::AlignCenter);
        icons->setRowMinimumHeight(i, 20);
    }
    icons->setRowStretch(4, 1);
    return icons;
}

// The service panel.
QWidget* TForm2::makeServicePanel()
{
    servicePanel = new QWidget;
    servicePanel->setObjectName(QStringLiteral("servicePanel"));
    servicePanel->setAutoFillBackground(true);
    // It covers the whole picture area; the six boxes stand in its middle,
    // their prices in one column.
    auto* services = new QVBoxLayout(servicePanel);
    services->setSpacing(8);
    services->addStretch(1);
    for (int i = 0; i < 6; ++i) {
        serviceBoxes[i] = new PriceBox(kServices[i].caption());
        serviceBoxes[i]->setFixedWidth(260);
        services->addWidget(serviceBoxes[i], 0, Qt::AlignHCenter);
        // The ticks are the set of active services; the game state follows them.
        connect(serviceBoxes[i], &QCheckBox::toggled, this,
                [i](bool on) { game.activeServices[i] = on ? 1 : 0; });
    }
    services->addStretch(1);
    CheckBox1 = serviceBoxes[0];
    CheckBox2 = serviceBoxes[1];
    CheckBox3 = serviceBoxes[2];
    CheckBox4 = serviceBoxes[3];
    CheckBox5 = serviceBoxes[4];
    CheckBox6 = serviceBoxes[5];
    return servicePanel;
}

// The animation area, with the two panels over it.
QWidget* TForm2::makeMiddle()
{
    Animate1 = new VideoArea;
    // The clip is opened once, from the game's folder, when the window is made;
    // without it the animation area keeps its still picture.
    Animate1->open(kClipFile);
    auto* middle = new QGridLayout;
    middle->addWidget(Animate1, 0, 0);
    middle->addWidget(makeBuyPanel(), 0, 0);
    middle->addWidget(makeServicePanel(), 0, 0);
    buyPanel->hide();
    servicePanel->hide();
    auto* middleBox = new QWidget;
    middleBox->setLayout(middle);
    middleBox->setFixedSize(470, 300);
    return middleBox;
}

// The day's buttons and the water bar.
QLayout* TForm2::makeButtons()
{
    Button2 = new QPushButton(QStringLiteral("Buy dope"));
    Button3 = new QPushButton(QStringLiteral("Service"));
    Button4 = new QPushButton(QStringLiteral("Water"));
    Button5 = new QPushButton(QStringLiteral("Growin"));
    Button8 = new QPushButton(QStringLiteral("History"));
    Button1 = new QPushButton(QStringLiteral("Begin Day"));
    Button1->setObjectName(QStringLiteral("beginDay"));
    Button10 = new QPushButton(QStringLiteral("Quit now!"));
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(8);
    ProgressBar1->setToolTip(QStringLiteral("Water for your plants"));
    // The empty bar blinks: hidden, it keeps its room, so that the column and
    // the window keep their size.
    QSizePolicy keep = ProgressBar1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    ProgressBar1->setSizePolicy(keep);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(4);
    for (QPushButton* b : {Button2, Button3, Button4, Button5, Button8})
        buttons->addWidget(b);
    buttons->addSpacing(4);
    buttons->addWidget(ProgressBar1);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button10);
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5, Button6, Button8, Button10, Button11})
        b->setAutoDefault(false);
    return buttons;
}

// Every control and clock to the rule it runs.
void TForm2::connectRules()
{
    Timer1 = new QTimer(this);
    Timer1->setInterval(1500);
    Timer2 = new QTimer(this);
    Timer2->setInterval(1500);

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    // The shop's background is decoded while the player reaches for "Begin
    // Day", so that the first group's shop comes up at once.
    onReachFor(Button1, [] { Form7->Image1->prepare(); });
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm2::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm2::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm2::Button6Click);
    connect(Button8, &QPushButton::clicked, this, &TForm2::Button8Click);
    connect(Button10, &QPushButton::clicked, this, &TForm2::Button10Click);
    connect(Button11, &QPushButton::clicked, this, &TForm2::Button11Click);
    connect(TabControl1, &QTabBar::currentChanged, this, &TForm2::TabControl1Change);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &TForm2::SpinEdit1Change);
    ListBox1->onClick = [this] { ListBox1Click(); };
    ListBox2->onClick = [this] { ListBox2Click(); };
    ListBox3->onClick = [this] { ListBox3Click(); };
    Edit9->onClick = [this] { Edit9Click(); };
    Edit8->onClick = [this] { Edit8Click(); };
    Image2->onClick = [this] { Image2Click(); };
    connect(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm2::Timer2Timer);
    connect(Restart1, &QAction::triggered, this, &TForm2::Restart1Click);
    connect(Quit1, &QAction::triggered, this, &TForm2::Quit1Click);
    connect(HighScore1, &QAction::triggered, this, &TForm2::HighScore1Click);
    connect(chartItem, &QAction::triggered, this, [] { showChart(); });
    connect(Pause1, &QAction::triggered, this, &TForm2::Pause1Click);
    connect(PracticeJointContest1, &QAction::triggered, this, &TForm2::PracticeJointContest1Click);
    connect(BonusBackgroundPicture1, &QAction::triggered, this, &TForm2::BonusBackgroundPicture1Click);
    connect(TrainingMode1, &QAction::triggered, this, &TForm2::TrainingMode1Click);
    connect(AutoCursoronoff1, &QAction::triggered, this, [this] {
        AutoCursoronoff1Click();
        showOptionTicks();
    });
    connect(FullScreenonoff1, &QAction::triggered, this, [this] {
        FullScreenonoff1Click();
        showOptionTicks();
    });
    connect(Shortgeneralintroduction1, &QAction::triggered, this, &TForm2::Shortgeneralintroduction1Click);
    connect(Knownproblems1, &QAction::triggered, this, &TForm2::Knownproblems1Click);
    connect(ImportantRead1, &QAction::triggered, this, &TForm2::ImportantRead1Click);
}

// The keyboard's way through the window: the day's actions from top to
// bottom, each panel's controls right after the button that opens it, then
// the stock totals (they open the wardrobe), the picture and the logo. The
// price columns beside the kinds follow the kinds' list and take no stop.
void TForm2::keyboardTour()
{
    for (ListBox* column : {ListBox2, ListBox3})
        column->setFocusPolicy(Qt::ClickFocus);
    QList<QWidget*> tour{Button2, TabControl1, ListBox1, SpinEdit1, Button6, Button11, Button3};
    for (QCheckBox* box : serviceBoxes)
        tour << box;
    tour << Button4 << Button5 << Button8 << Button1 << Button10 << Edit9 << Edit8;
    for (Picture* p : leftPictures)
        tour << p;
    tour << Image2;
    for (qsizetype i = 1; i < tour.size(); ++i)
        setTabOrder(tour[i - 1], tour[i]);
    keyboardStart = Button2; // "Buy", the day's first step
    Button2->setFocus();
}

// The water bar's clock, and the logo's in step with it.
void TForm2::startClocks()
{
    Timer1->start();
    Timer2->start();
    // One logo cycle is 28 ticks.
    logoClock = new RestingClock(this, Timer2, 28, [this] { Timer2Timer(); });
    // The logo ticks with the water bar's clock: one wake-up of the game for both.
    logoClock->keepStepWith(Timer1);
}
