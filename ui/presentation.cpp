// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's changing decoration: captions, the left picture, the title
// logo and the clip, the pause picture and the two options.
#include "ui/presentation.h"
#include "core/gamestate.h"
#include "core/launcher.h"
#include "core/random.h"
#include "supply/growwindow.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include "ui/kit/video.h"
#include "ui/kit/xdisplay.h"
#include "ui/mainwindow.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <iterator>

namespace {

// The ninety captions, row 1 first.
const char* const kCaptions[] = {
    /*  1 */ "Spend me money!",
    /*  2 */ "Made in Kesselberg/Lahn.",
    /*  3 */ "P e a c e",
    /*  4 */ "Go out when the sun shines.",
    /*  5 */ "www.example.org/herbhustle",
    /*  6 */ "Hits from the bong.",
    /*  7 */ "MUSIC is good for your health",
    /*  8 */ "Be careful with your lungs!",
    /*  9 */ "Keep your bong clean!",
    /* 10 */ "The harder they come...",
    /* 11 */ "", // no text: the caption stays as it was
    /* 12 */ "",
    /* 13 */ "Smoking can cause cancer!",
    /* 14 */ "D u V e K   2 0 0 2",
    /* 15 */ "Do not use chemical drugs!",
    /* 16 */ "Look somewhere else!",
    /* 17 */ "Grass smells nice!",
    /* 18 */ "Vergiss nicht abzuaschen!",
    /* 19 */ "Huh?",
    /* 20 */ "Yeah..!",
    /* 21 */ "Do never smoke crack!",
    /* 22 */ "Leave your hands from heroin or cocaine!",
    /* 23 */ "Dzzt.",
    /* 24 */ "I am the drunken master.",
    /* 25 */ "Grasshaven",
    /* 26 */ "Nich immer so viel rauchen.",
    /* 27 */ "Scheiss rauchen.",
    /* 28 */ "", // today's date
    /* 29 */ "If you are rich send me money!",
    /* 30 */ "No Violence.",
    /* 31 */ "I don´t want go to work tomorrow.",
    /* 32 */ "Lively Up Yourself",
    /* 33 */ "Tread the world right!",
    /* 34 */ "Suck my duck bush!",
    /* 35 */ "Thanks for playin!",
    /* 36 */ "Hope you enjoy the game!",
    /* 37 */ "www.example.org/herbhustle",
    /* 38 */ "Be a good guy.",
    /* 39 */ "Legalize Marihuana.",
    /* 40 */ "There are times you should not smoke.",
    /* 41 */ "Save the nature.",
    /* 42 */ "Do not think I am an idiot.",
    /* 43 */ "Do not forget to give back the firestarters.",
    /* 44 */ "What shall we do with the drunken sailor...",
    /* 45 */ "--> G H V <--",
    /* 46 */ "--->GHV<---",
    /* 47 */ "- - - >  G  H  V  < - - -",
    /* 48 */ "_.-:| GHV |:-._",
    /* 49 */ "_.-:| GHV 2 |:-._",
    /* 50 */ "_.-:| GHV |:-._",
    /* 51 */ "3° cool beer...yeeeah",
    /* 52 */ "Too high to write something |-\\ /-|",
    /* 53 */ "Whackie Tabaccie",
    /* 54 */ "Smoking tabacco only causes headaches.",
    /* 55 */ "Smoking can cause cancer.",
    /* 56 */ "Made in Germany.",
    /* 57 */ "Computers suck.",
    /* 58 */ "-) G ( H ) V (-",
    /* 59 */ "Grasshaven Part 2",
    /* 60 */ "Enjoy.",
    /* 61 */ "War is so damn stupid.",
    /* 62 */ "GHV No.2",
    /* 63 */ "Psychodelic Drugs are dangerous fun.",
    /* 64 */ "Could a saint heat a burrito so hot that even he could not eat it?",
    /* 65 */ "c=SQR(a²+b²+2ab*cos(gamma)) <=> gamma=arcos((c²-a²-b)/2ab)",
    /* 66 */ "Star Trek is not as bad as the people say.",
    /* 67 */ "Ren & Stimpy rule.",
    /* 68 */ "Oil Industry sucks.",
    /* 69 */ "Who said that?",
    /* 70 */ "TV can be so stupid.",
    /* 71 */ "Is Marihuana illegal in your country?",
    /* 72 */ "",
    /* 73 */ "...G:H:V...",
    /* 74 */ "Please be nice to your pet.",
    /* 75 */ ".~G~. .~H~. .~V~.",
    /* 76 */ "Eritrea is a country in africa. I do not know anything about it.",
    /* 77 */ "100000 Lightyears (diameter of the milky way) are 9460*10^14 km.",
    /* 78 */ "Water is the essence of life.",
    /* 79 */ "A ball is a funny toy.",
    /* 80 */ "You are playing Version 2.1.",
    /* 81 */ "2VHG|GHV2",
    /* 82 */ "Who said what?",
    /* 83 */ "The ocean is very deep!",
    /* 84 */ "Troja was destroyed around 1200 b.c.",
    /* 85 */ "1123581321?? - If you know what ?? should be you are very educated!",
    /* 86 */ "A tree is a nice thing.",
    /* 87 */ "Capitalism sucks!",
    /* 88 */ "Money is nothing.",
    /* 89 */ "Cold water is a fine thing.",
    /* 90 */ "On top of a mountain time runs faster than in the valley.",
};
// The table must hold exactly ninety rows, so that captionRow's 1..90 check and its number - 1
// index stay inside it. Adding or removing a row without changing both stops the build here.
static_assert(std::size(kCaptions) == 90);

} // namespace

QString captionRow(int number)
{
    // Zero, negative and too-large numbers give an empty text instead of reading outside the
    // table.
    if (number < 1 || number > 90)
        return {};
    // Rows count from 1, so row 1 is kCaptions[0]. The bytes are read as UTF-8, which the rows
    // with ´, ° and ² depend on.
    return QString::fromUtf8(kCaptions[number - 1]);
}

void TForm2::captiones()
{
    // Every draw starts the generator afresh from the clock, as a new game does.
    Randomize();
    // The pick is kept in game.captionPick as well as used here.
    game.captionPick = Random(90) + 1;
    const int row = int(game.captionPick);
    // Row 28 takes the platform's short date. Row 11 leaves game.randomCaption untouched, so the
    // caption from before is shown again. The other empty rows (12 and 72) are not excluded, so
    // they set an empty caption.
    if (row == 28)
        game.randomCaption = shortdate();
    else if (row != 11)
        game.randomCaption = captionRow(row);
}

void TForm2::captionchanger()
{
    // Two draws right after each other from the same clock usually agree, so
    // both windows mostly wear the same caption.
    captiones();
    showCaption(this, game.randomCaption);
    captiones();
    showCaption(Form5, game.randomCaption);
}

void TForm2::picturechanger()
{
    // Every left picture is hidden first, so only the picked one is visible afterwards.
    for (Picture* p : leftPictures)
        p->hide();
    // One of Image4..Image17; Image1 only comes back on a game's first day.
    const int pick = Random(14) + 1;
    leftPictures[pick]->show();
}

void TForm2::playVideo()
{
    Animate1->play();
}

// --- the title logo: the plain logo for a while, then a swing through the
// other four pictures and back

QString TForm2::logoPictureName(Logo picture)
{
    // The picture name is "logo" followed by the enum's integer value; a Logo whose value is 2
    // gives "logo2".
    return QStringLiteral("logo%1").arg(int(picture));
}

void TForm2::showLogo(Logo shown)
{
    // The shown picture is remembered so that Image2Click can tell the plain logo from the swing's
    // frames.
    logoShown = shown;
    Image2->setPictureName(logoPictureName(shown));
}

void TForm2::logonr0() { showLogo(Logo::Image31); }
void TForm2::logonr1() { showLogo(Logo::Image2); }
void TForm2::logonr2() { showLogo(Logo::Image28); }
void TForm2::logonr3() { showLogo(Logo::Image29); }
void TForm2::logonr4() { showLogo(Logo::Image30); }

void TForm2::Timer2Timer()
{
    // game.logoTick lives in the shared game state, not in the window. One cycle takes 28 calls:
    // the counter runs 1..10, jumps to 20, runs 21..38 and drops to 0. The plain logo therefore
    // shows from tick 37 through the next cycle's tick 29, and the swing fills ticks 30..36.
    ++game.logoTick;
    switch (game.logoTick) {
    case 1: logonr1(); break;
    case 10: game.logoTick = 20; break; // the plain logo stays on for ten ticks
    case 30: logonr2(); break;
    case 31: logonr3(); break;
    case 32: logonr4(); break;
    case 33: logonr0(); break;
    case 34: logonr4(); break;
    case 35: logonr3(); break;
    case 36: logonr2(); break;
    case 37: logonr1(); break;
    // The next call makes the counter 1 again, which reshows the plain logo set at tick 37.
    case 38: game.logoTick = 0; break;
    default: break;
    }
}

void TForm2::Image2Click()
{
    if (logoShown != Logo::Image2)
        return; // the swing's frames open nothing
    // The window is centred before every opening, not only the first.
    Form38->centreOnScreen();
    showmodal(Form38);
}

// --- the "-> Game" and "-> Options" menus

void TForm2::Pause1Click()
{
    // timerHold is raised for the whole pause. It is lowered only after the pause window has
    // closed and the main window is shown again.
    game.timerHold = 1;
    hide();
    Form18->centreOnScreen();
    showmodal(Form18);
    show();
    game.timerHold = 0;
}

void TForm2::AutoCursoronoff1Click()
{
    // Switching off still puts the pointer on the box that says so.
    if (game.autoCursor == 1)
        centrecursor();
    // Only 1 counts as on. Any other stored value takes the else branch and becomes 1, so
    // autoCursor leaves here as 0 or 1. In both branches the pointer is centred before the message
    // box opens.
    if (game.autoCursor == 1) {
        game.autoCursor = 0;
        showmessage(QStringLiteral("Autocursor off"));
    } else {
        game.autoCursor = 1;
        centrecursor();
        showmessage(QStringLiteral("Autocursor on"));
    }
}

void TForm2::showOptionTicks()
{
    // The ticks mirror the current state: Full Screen is ticked whenever the backdrop window
    // Form24 is not hidden.
    AutoCursoronoff1->setChecked(game.autoCursor == 1);
    FullScreenonoff1->setChecked(!Form24->isHidden());
}

void TForm2::FullScreenonoff1Click()
{
    // The option toggles. A visible backdrop is hidden; otherwise it is shown.
    if (Form24->isVisible()) {
        Form24->hide();
        return;
    }
    Form24->showBackdrop();
    // The main window stands in front of the background again.
    show();
    raise();
    activateWindow();
}

// --- the windows

TForm18::TForm18() : GameWindow(QStringLiteral("This is NOT GOOD for your health!"))
{
    // The 400x300 pause picture fills the window with no margins, and the fixed size constraint
    // makes the window exactly that size.
    Image1 = new Picture(QStringLiteral("pause"), QSize(400, 300));
    auto* box = new QGridLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSizeConstraint(QLayout::SetFixedSize);
    box->addWidget(Image1, 0, 0);
}

TForm25::TForm25() : GameWindow(QStringLiteral("Display Options"))
{
    CheckBox1 = new QCheckBox(QStringLiteral("Full Screen"));
    CheckBox2 = new QCheckBox(QStringLiteral("Animation"));
    // Both options start ticked, so pressing Ok unchanged shows the backdrop and the animation.
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    Button1 = new QPushButton(QStringLiteral("Ok"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(CheckBox1, 0, 0);
    grid->addWidget(CheckBox2, 1, 0);
    grid->addWidget(Button1, 2, 0, Qt::AlignRight);
    // Wide enough for its caption in the title bar.
    grid->setColumnMinimumWidth(0, captionRoom() - grid->contentsMargins().left() - grid->contentsMargins().right());
    connect(Button1, &QPushButton::clicked, this, &TForm25::Button1Click);
}

void TForm25::Button1Click()
{
    // Full Screen decides the backdrop and Animation decides whether the main window's clip
    // Animate1 is visible. The window closes only after both are applied.
    if (CheckBox1->isChecked())
        Form24->showBackdrop();
    else
        Form24->hide();
    Form2->Animate1->setVisible(CheckBox2->isChecked());
    closeForm();
}

TForm38::TForm38() : GameWindow(QStringLiteral("G H V 2"))
{
    // The window holds no controls, so its fixed 320x160 size alone decides how it looks.
    setFixedSize(320, 160);
}
