// SPDX-License-Identifier: GPL-3.0-or-later
// The grow window: buying equipment, the crop's status and the harvest.
#include "supply/growwindow.h"
#include "core/gamestate.h"
#include "core/numbers.h"
#include "core/random.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/kit/palette.h"
#include "ui/kit/platform.h"
#include "ui/mainwindow.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace {

// The lines of the Grow Help window, which TForm31 copies into its memo one entry per line. Empty
// entries give blank lines, and the runs of blanks are kept exactly as written because that memo
// does not wrap.
const char* const kGrowHelp[] = {
    "4 Rules :",
    "",
    "1.Never forget to water your plants.",
    "",
    "2.Equipment : Grow Enhancers : faster Growing",
    "                       Sodium Lamp      : faster Growing, Effects on mass and quality",
    "                       Reflector             : faster Growing, Effects on mass and quality",
    "                                                    Useless without Sodium Lamp",
    "                       Aquasystem        : faster Growing, Effects on mass and quality",
    "                                                    Slower drying",
    "                       Hothouse            : faster Growing, Effects on mass and quality",
    "",
    "3.Harvest at the right time, not too soon, not too late.",
    "",
    "4.Luck is involved.",
};

// A crop is ripe from growth 50 on, with no upper limit. This matches the "< 50" branch of
// showGrowStatus and the "> 49" test in TForm2::dry, so at 49 the status says "Something grows"
// and at 50 it shows the yield and enables harvesting.
bool harvestable() { return game.plantGrowth > 49; }

} // namespace

// Every widget must exist before the grid places it and before connectRules wires its signals. The
// header spans both columns, the shop sits left of the side buttons, both memos span the full
// width, and harvest and leave share the bottom row.
TForm5::TForm5() : GameWindow(QStringLiteral("Here we go..."))
{
    setNoCloseBox();
    setObjectName(QStringLiteral("growWindow"));
    Image1 = new Picture(QStringLiteral("grow_header"), QSize(440, 110));
    QWidget* shop = makeEquipment();
    makeMemos();
    makeButtons();
    auto* side = new QVBoxLayout;
    side->addWidget(Button1);
    side->addStretch(1);
    side->addWidget(Button4);
    side->addWidget(Button5);

    auto* grid = new QGridLayout(this);
    // The window takes the size of its contents and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setVerticalSpacing(8);
    grid->addWidget(Image1, 0, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(shop, 1, 0);
    grid->addLayout(side, 1, 1);
    grid->addWidget(Memo1, 2, 0, 1, 2);
    grid->addWidget(Memo2, 3, 0, 1, 2);
    grid->addWidget(Button3, 4, 0);
    grid->addWidget(Button2, 4, 1);
    connectRules();
}

// The five pieces of equipment.
QWidget* TForm5::makeEquipment()
{
    // The boxes are created in a different order from the one on screen; the shop layout takes its
    // order from items().
    CheckBox3 = new QCheckBox;
    CheckBox1 = new QCheckBox;
    CheckBox5 = new QCheckBox;
    CheckBox2 = new QCheckBox;
    CheckBox4 = new QCheckBox;
    // Each box says its price, from the row a purchase charges.
    for (const Equipment& e : equipment())
        e.box->setText(QString::fromLatin1(e.name) + num(e.price) + QStringLiteral(" Gulden"));
    // The stylesheet's disabled colour is what dims owned items, which showEquipment and
    // Button1Click lock with setEnabled(false).
    auto* shop = new QGroupBox(QStringLiteral("Grow Equipment"));
    // Owned items stand ticked and dimmed: they cannot be given back.
    shop->setStyleSheet(QStringLiteral("QGroupBox { color: %1; border: 1px solid %2; border-radius: 3px;"
                                       " margin-top: 8px; padding-top: 6px; }"
                                       " QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }"
                                       " QCheckBox:disabled { color: %3; }")
                            .arg(palette::css(palette::kPaper), palette::css(palette::kInk),
                                 palette::css(palette::kDimPaper)));
    auto* boxes = new QVBoxLayout(shop);
    boxes->setSpacing(6);
    for (QCheckBox* item : items())
        boxes->addWidget(item);
    return shop;
}

// The hints and the crop's status.
void TForm5::makeMemos()
{
    // The hints memo is disabled because it is read-only, and neither memo scrolls, wraps or takes
    // focus.
    Memo1 = new Memo;
    Memo1->setEnabled(false);
    Memo1->add(QStringLiteral("Grow Enhancers expire after harvest."));
    Memo1->add(QStringLiteral("Sodium Lamps can blow."));
    Memo1->add(QStringLiteral("Read the Grow Help !"));
    Memo2 = new Memo;
    Memo2->add(QStringLiteral("Grow Status:"));
    for (Memo* m : {Memo1, Memo2}) {
        m->setFixedHeight(62);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m->setFocusPolicy(Qt::NoFocus);
    }
    // Gives statusInk a value before the first showGrowStatus call, so statusColour() is defined
    // from the start.
    setStatusColour(Qt::black);
}

// "Buy Equipment" starts disabled until somethingchecked finds an unowned tick, and "Harvest Time
// !" until showGrowStatus finds a ripe crop. Turning off autoDefault stops any of these buttons
// becoming the default that Enter presses.
void TForm5::makeButtons()
{
    Button1 = new QPushButton(QStringLiteral("Buy Equipment"));
    Button1->setEnabled(false);
    Button2 = new QPushButton(QStringLiteral("Leave your weed alone"));
    Button3 = new QPushButton(QStringLiteral("Harvest Time !"));
    Button3->setEnabled(false);
    Button3->setObjectName(QStringLiteral("harvest"));
    Button4 = new QPushButton(QStringLiteral("Grow History"));
    Button5 = new QPushButton(QStringLiteral("Grow Help"));
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5})
        b->setAutoDefault(false);
}

void TForm5::connectRules()
{
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm5::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm5::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm5::Button5Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm5::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TForm5::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::clicked, this, &TForm5::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::clicked, this, &TForm5::CheckBox4Click);
    connect(CheckBox5, &QCheckBox::clicked, this, &TForm5::CheckBox5Click);
}

std::vector<QCheckBox*> TForm5::items() const
{
    return {CheckBox3, CheckBox1, CheckBox5, CheckBox2, CheckBox4};
}

std::array<Equipment, 5> TForm5::equipment() const
{
    // The array is rebuilt on each call. Through `owned`, a write to *e.owned changes the flag in
    // the game state itself. The blanks inside each name line up the prices that follow.
    return {{
        {CheckBox3, "Grow Enhancers                      ", 20, 19, "-You bought Grow Enhancers", &game.ownsGrowEnhancers},
        {CheckBox1, "Sodium-Lamp                           ", 50, 11, "-You bought a Sodium Lamp", &game.ownsSodiumLamp},
        {CheckBox5, "Reflector                                  ", 70, 11, "-You bought Reflectors", &game.ownsReflector},
        {CheckBox2, "Hydrophobic Aquasystem      ", 200, 16, "-You bought a Hydrophobic Aquasystem", &game.ownsAquasystem},
        {CheckBox4, "Indoor-Hothouse                    ", 400, 21, "-You bought an Indoor Hothouse", &game.ownsHothouse},
    }};
}

void TForm5::somethingchecked()
{
    // Owned items also stand ticked (see showEquipment), so only a tick on an unowned box counts.
    // For example, an owned lamp ticked with nothing else ticked leaves the button off.
    bool wanted = false;
    for (const Equipment& e : equipment())
        wanted = wanted || (e.box->isChecked() && *e.owned == 0);
    Button1->setEnabled(wanted);
}

// QCheckBox::clicked fires only on the player's clicks, not on setChecked. Code that changes
// ticks, such as FormCloseQuery and showEquipment, therefore calls somethingchecked itself.
void TForm5::CheckBox1Click() { somethingchecked(); }
void TForm5::CheckBox2Click() { somethingchecked(); }
void TForm5::CheckBox3Click() { somethingchecked(); }
void TForm5::CheckBox4Click() { somethingchecked(); }
void TForm5::CheckBox5Click() { somethingchecked(); }

void TForm5::Button1Click()
{
    // The total covers only ticked, unowned items. A lamp (50) plus a reflector (70) makes 120;
    // with 100 Gulden the message appears and nothing is bought.
    double total = 0;
    for (const Equipment& e : equipment())
        if (e.box->isChecked() && *e.owned == 0)
            total += e.price;
    if (total > game.money) {
        showmessage(QStringLiteral("Not enough money!"));
        return; // all or nothing: the ticks stay for the player to change
    }
    // Each purchase multiplies the potential by (Random(raise)+100)/100, so several purchases
    // compound in on-screen order. For example, potential 100 with a lamp draw of 7 gives
    // 107×100/100 = 107; a reflector draw of 3 then gives 103×107/100 = 110.21 before IntNear.
    for (const Equipment& e : equipment()) {
        if (!e.box->isChecked() || *e.owned != 0)
            continue;
        game.yieldPotential = IntNear((Int(Random(e.raise)) + 100) * game.yieldPotential / 100);
        Form8->Memo1->add(QString::fromLatin1(e.boughtLine));
        *e.owned = 1;
        e.box->setEnabled(false);
    }
    // The money is taken once, after the loop. The total was summed with the same filter, so it
    // matches what was bought.
    game.money -= total;
    Form2->setupscreen();
    // Every ticked item is now owned, so this turns the buy button off.
    somethingchecked();
}

void TForm5::Button2Click()
{
    closeForm(); // closing unticks everything that was not bought
}

bool TForm5::FormCloseQuery()
{
    // Only unowned boxes are unticked, so owned items keep their ticked and locked look for the
    // next opening.
    for (const Equipment& e : equipment())
        if (*e.owned == 0)
            e.box->setChecked(false);
    somethingchecked();
    return true;
}

void TForm5::showEquipment()
{
    // Called before the window is shown so the ticks follow the game state. For example,
    // newharvest clears the Grow Enhancers flag and frees that box. Unowned boxes keep their
    // current tick.
    for (const Equipment& e : equipment()) {
        if (*e.owned != 0)
            e.box->setChecked(true);
        e.box->setEnabled(*e.owned == 0);
    }
    somethingchecked();
}

void TForm5::setStatusColour(const QColor& ink)
{
    // The colour is stored so statusColour() can report it; the memo's stylesheet applies it.
    statusInk = ink;
    Memo2->setStyleSheet(QStringLiteral("QPlainTextEdit { color: %1; }").arg(ink.name()));
}

void TForm5::showGrowStatus()
{
    // Growth under 20 reads "Nothing grows" and 20 to 49 reads "Something grows", both in black.
    // At 50 or more only the green yield and quality lines appear, with the quality indented 22
    // blanks. TForm2::dry calls this while the window is open, so a crop that dries below 50 loses
    // the harvest button.
    Memo2->clear();
    setStatusColour(Qt::black);
    if (game.plantGrowth < 20)
        Memo2->add(QStringLiteral("Grow Status: Nothing grows"));
    else if (game.plantGrowth < 50)
        Memo2->add(QStringLiteral("Grow Status: Something grows"));
    Button3->setEnabled(false);
    if (harvestable()) {
        setStatusColour(QColor(palette::kRipeGreen));
        Memo2->add(QStringLiteral("Grow Status: ca.") + num(game.harvestYield) + QStringLiteral(" gramms"));
        Memo2->add(QString(22, QLatin1Char(' ')) + game.cropQualityText);
        Button3->setEnabled(true);
    }
}

void TForm5::Button3Click()
{
    // The water timer runs while this window is open: the crop may have dried
    // out and been replaced since the status was shown.
    if (!harvestable()) {
        Button3->setEnabled(false);
        return;
    }
    // Luck moves the yield by Random(10) percent of itself, up or down on a coin flip. For
    // example, yield 200 with a draw of 7 gives 14, so the yield becomes 214 or 186.
    const double luck = IntNear(Int(Random(10)) * game.harvestYield / 100);
    if (Random(2) == 1)
        game.harvestYield += luck;
    else
        game.harvestYield -= luck;
    const double grams = game.harvestYield;

    // Everything is booked and the next crop started before the first message
    // box: the water timer keeps ticking inside the box and must find the
    // harvested crop gone, not dry it out a second time.
    StrainEntry& home = StrainCatalogue[kHomegrown];
    // With stock already at hand, the grades are averaged by weight. For example, 100 g at grade
    // 10 plus 50 g at grade 16 gives (1000+800)/150 = 12.
    const bool mixing = !(home.stock < 1);
    if (mixing)
        home.qualityGrade = IntNear((home.qualityGrade * home.stock + game.plantQualityGrade * grams) / (home.stock + grams));
    else
        home.qualityGrade = game.plantQualityGrade;
    home.stock += grams;
    const QString report = QStringLiteral("Harvest Time: You got ") + num(grams) + QStringLiteral("g of ") + game.cropQualityText;
    Form8->Memo1->add(QStringLiteral("-") + report);
    // The new crop starts at growth 1, so the following showGrowStatus reads "Nothing grows" and
    // disables the harvest button.
    Form2->newharvest();
    showGrowStatus();
    Form2->setupscreen();

    if (mixing)
        showmessage(QStringLiteral("You mix it up with what you still have of Homegrown dope."));
    beep();
    showmessage(report);
}

void TForm5::Button4Click()
{
    // New lines are appended at the bottom by TForm2::setthedaysnewborn, so scrolling there shows
    // the latest day.
    Form30->centreOnScreen();
    Form30->ListBox1->scrollToBottom();
    showmodal(Form30);
}

void TForm5::Button5Click()
{
    Form31->centreOnScreen();
    showmodal(Form31);
}

// TForm2::setthedaysnewborn fills this list and drops its top line once fewer than 16 days are
// left.
TForm30::TForm30() : GameWindow(QStringLiteral("Short Grow History"))
{
    ListBox1 = new ListBox;
    ListBox1->setMinimumSize(340, 290);
    Button1 = new QPushButton(QStringLiteral("Close"));
    Button1->setAutoDefault(false);
    auto* box = new QVBoxLayout(this);
    box->addWidget(ListBox1);
    box->addWidget(Button1, 0, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &TForm30::Button1Click);
}

void TForm30::Button1Click()
{
    closeForm();
}

// The text is set once here from kGrowHelp; NoWrap keeps the blank-aligned continuation lines in
// place.
TForm31::TForm31() : GameWindow(QStringLiteral("Grow Help"))
{
    Memo1 = new Memo;
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList lines;
    for (const char* line : kGrowHelp)
        lines << QString::fromLatin1(line);
    Memo1->setLines(lines);
    Memo1->setMinimumSize(560, 230);
    auto* box = new QVBoxLayout(this);
    box->addWidget(Memo1);
}
