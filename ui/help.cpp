// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help.h"
#include "core/gamestate.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include "ui/mainwindow.h"
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <algorithm>
#include <iterator>

namespace {

// English text of the introduction, one memo line per entry; it fills Memo2, the memo shown first,
// and a rule too long for one line goes on in an entry indented by three spaces, since the memo
// does not wrap.
const char* const kEnglish[] = {
    "General Introduction:",
    "The main aim is simply to get a big sum of money in a short time.",
    "Means: You buy, sell & grow up marihuana!",
    "8 rules you should know:",
    "1. Always keep enough Grass and Piece in your shop.",
    "2. Mass discount is important in illegal coffee-shops.",
    "3. Never disappoint your customers.",
    "4. The better the dope, the more money you can demand.",
    "5. Water your plants: they dry out in a kind of real time.",
    "6. At the end of each day you pay 50% income tax to the mafia.",
    "7. The currency is \"Gulden\". 1 gram of average dope is worth about",
    "   10 Gulden; give about 20% discount at 100 grams and 50% at 1 kg.",
    "8. For 30 days you are safe from a police razzia. After that the risk",
    "   of getting busted rises every day, and if they get you, all is lost.",
    "",
    "That is it. If you read this, you should make a new highscore.",
    "There is also in-game help.",
    "enjoy.",
};

// The same introduction in German, for Memo1, which stays hidden until "Deutsch" is pressed; its
// letters outside ASCII are read through QString::fromUtf8 in fill().
const char* const kGerman[] = {
    "Generelle Einführung:",
    "Das Ziel ist einfach: in kurzer Zeit eine große Summe Geld verdienen.",
    "Das heißt: Du kaufst, verkaufst und ziehst Marihuana!",
    "8 Regeln, die du kennen solltest:",
    "1. Hab immer genug Grass und Piece im Laden.",
    "2. Mengenrabatt ist wichtig in illegalen Coffeeshops.",
    "3. Enttäusche nie deine Kunden.",
    "4. Je besser der Stoff, desto mehr Geld kannst du verlangen.",
    "5. Gieß deine Pflanzen: sie trocknen in einer Art Echtzeit aus.",
    "6. Am Ende jedes Tages zahlst du 50% Einkommensteuer an die Mafia.",
    "7. Die Währung ist \"Gulden\" (10 Gulden sind etwa 5 Dollar oder 5 Euro).",
    "   1 Gramm durchschnittlicher Stoff ist etwa 10 Gulden wert; gib bei",
    "   100 Gramm etwa 20% Rabatt und bei 1 kg etwa 50%.",
    "8. 30 Tage lang bist du vor einer Polizeirazzia sicher. Danach steigt das",
    "   Risiko jeden Tag, und wenn sie dich erwischen, ist alles verloren.",
    "",
    "Das war's. Wenn du das gelesen hast, solltest du einen neuen Highscore schaffen.",
    "Im Spiel gibt es auch Hilfe.",
    "Viel Spaß.",
};

// The credit lines; TForm3 puts kNotes straight after the last of them, with no empty line
// between, in one memo.
const char* const kCredits[] = {
    "Grasshaven 2",
    "HerbHustle, by the HerbHustle developers, 2026",
    "www.example.org/herbhustle",
    "",
    "Programming: the HerbHustle developers",
    "Graphics: the HerbHustle developers",
    "Thanks to the HerbHustle developers for the plant pictures,",
    "and for the smoke and the bonus pictures.",
    "",
    "other importancies:",
    " 1. Smoking can cause cancer.",
    " 2. GHV 2 does not want you to smoke marihuana.",
    " 3. Marihuana might be illegal in your country. Do not forget that.",
    " 4. Never ever abuse one of these drugs :",
    "     Heroin, Cocaine, Crack, chemical drugs, glue.",
    " 5. Do not smoke marihuana all day long.",
};

// The notes on money, health and age, in the credits and in "Important !".
const char* const kNotes[] = {
    "- GHV 2 is free: no add-ons, no advertising. The makers earn no money",
    "  from the game or from the web page.",
    "- GHV 2 does not want you to smoke marihuana.",
    "  Marihuana is not good for your health.",
    "- Because you could get drug addicted, you should be 18 to play this game.",
};

// Lines of "Nobody is perfect"; each empty entry is a blank line between two problems, and
// fittedMemo counts it in the memo's height like any other line.
const char* const kKnownProblems[] = {
    "GHV 2",
    "Known bugs:",
    "- A still picture instead of the animation in the main window means",
    "  that the file ghv.avi is missing from the game folder or damaged.",
    "  Put a good copy of ghv.avi back into the game folder.",
    "",
    "- On a Wayland desktop the game cannot move the mouse pointer,",
    "  so AutoCursor has no effect there.",
    "",
    "- Without a window manager (a bare X server) the windows have no",
    "  title bars, so they cannot be moved or closed with the mouse;",
    "  the Escape key closes a window that has a close box.",
    "",
    "That are all bugs I know. If there is any further",
    "problem please send a mail to scores@example.org",
};

// Adds the lines one by one with Memo::add; the count comes from the array's type, so only a real
// array binds. In a constructor the memo has no text field yet, so the lines wait in its store
// until it is first shown.
template <size_t N> void fill(Memo* memo, const char* const (&lines)[N])
{
    for (const char* line : lines)
        memo->add(QString::fromUtf8(line));
}

// A read-only memo just wide and tall enough for its lines.
Memo* fittedMemo(const QStringList& lines)
{
    Memo* memo = new Memo;
    memo->setLines(lines);
    // No wrapping and no scroll bars: the size worked out below has to show every line whole.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Measured with the memo's own font metrics, before any window is shown.
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, memo->fontMetrics().horizontalAdvance(line));
    // For example 16 lines with a line spacing of 15 give 15 * 16 + 24 = 264 pixels of height, and
    // a widest line of 400 pixels gives a width of 440; the fixed size then sets the window's size
    // through its layout.
    memo->setFixedSize(widest + 40, memo->fontMetrics().lineSpacing() * int(lines.size()) + 24);
    return memo;
}

// The same arrays as a QStringList, so that two of them can be joined with << before being fitted.
template <size_t N> QStringList linesOf(const char* const (&lines)[N])
{
    QStringList out;
    for (const char* line : lines)
        out << QString::fromUtf8(line);
    return out;
}

} // namespace

TForm3::TForm3() : GameWindow(QStringLiteral("Credits"))
{
    // Credits and notes in one list, so one memo is fitted to both.
    Memo1 = fittedMemo(linesOf(kCredits) << linesOf(kNotes));
    Image1 = new Picture(QStringLiteral("credits"), QSize(140, 140));
    auto* grid = new QGridLayout(this);
    // With SetFixedSize the window takes its layout's size and cannot be resized; the picture and
    // the memo both have fixed sizes.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(12);
    // Aligned to the top, as the memo is taller than the 140 pixels of the picture.
    grid->addWidget(Image1, 0, 0, Qt::AlignTop);
    grid->addWidget(Memo1, 0, 1);
}

// However the credits close, a box says goodbye. Ours carries the game's own
// freeware notice instead of standing there empty.
void TForm3::FormClose()
{
    // GameWindow calls this from closeForm() and from closeEvent() once FormCloseQuery() has
    // allowed the close, and before done(), so the box comes while the credits are still up.
    showmessage(QStringLiteral("HerbHustle is freeware: free to play and to give away, without add-ons or advertising.\n"
                               "Thanks for playing! News and updates: www.example.org/herbhustle"));
}

TForm16::TForm16() : GameWindow(QStringLiteral("General Introduction"))
{
    Memo1 = new Memo;
    Memo2 = new Memo;
    fill(Memo1, kGerman);
    fill(Memo2, kEnglish);
    // Both memos get the same minimum size, so swapping them leaves the window's size as it was.
    for (Memo* m : {Memo1, Memo2}) {
        m->setMinimumSize(560, 400);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    // Hidden, so the English memo is the one shown first.
    Memo1->hide();
    Button1 = new QPushButton(QStringLiteral("English"));
    Button2 = new QPushButton(QStringLiteral("Deutsch"));
    auto* grid = new QGridLayout(this);
    // Both memos take the same cell, spanning the three columns; only the visible one is seen
    // there.
    grid->addWidget(Memo1, 0, 0, 1, 3);
    grid->addWidget(Memo2, 0, 0, 1, 3);
    grid->addWidget(Button1, 1, 0);
    grid->addWidget(Button2, 1, 1);
    // The stretching third column keeps the two buttons together at the left.
    grid->setColumnStretch(2, 1);
    connect(Button1, &QPushButton::clicked, this, &TForm16::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm16::Button2Click);
}

void TForm16::Button1Click()
{
    // The new memo is shown before the other is hidden, so the shared cell never stands empty.
    Memo2->show();
    Memo1->hide();
}

void TForm16::Button2Click()
{
    Memo1->show();
    Memo2->hide();
}

TForm36::TForm36() : GameWindow(QStringLiteral("How to sell"))
{
    Image1 = new Picture(QStringLiteral("howtosell"), QSize(180, 220));
    Memo1 = new Memo;
    for (const char* line : {"All dopes have different qualities.", "Click DOPE FACTS to ", "get an approximate value.",
                             "", "Give mass discount:", "for example", "10     Gulden  :=  ca. 1g average dope",
                             "100   Gulden  :=  ca. 14g average dope", "1000 Gulden  :=  ca. 200g average dope"})
        Memo1->add(QString::fromLatin1(line));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFixedSize(290, 220);
    auto* box = new QHBoxLayout(this);
    box->setSizeConstraint(QLayout::SetFixedSize);
    box->addWidget(Image1);
    box->addWidget(Memo1);
}

void TForm2::Shortgeneralintroduction1Click()
{
    // game.timerHold is 1 for as long as the modal introduction is open, and showmodal() returns
    // only when it closes; afterwards it is set to 0, not to the value it had before.
    game.timerHold = 1;
    // Before showing: a window not yet visible is first adjusted to its size hint, so it is
    // centred at the size it will have.
    Form16->centreOnScreen();
    showmodal(Form16);
    game.timerHold = 0;
}

TForm26::TForm26() : GameWindow(QStringLiteral("Nobody is perfect"))
{
    Memo1 = fittedMemo(linesOf(kKnownProblems));
    auto* box = new QVBoxLayout(this);
    box->setSizeConstraint(QLayout::SetFixedSize);
    box->addWidget(Memo1);
}

TForm40::TForm40() : GameWindow(QStringLiteral("Important !"))
{
    // A heading and an empty line go in front of the notes shared with the credits.
    Memo1 = fittedMemo(QStringList{QStringLiteral("Important :"), QString()} << linesOf(kNotes));
    auto* box = new QVBoxLayout(this);
    box->setSizeConstraint(QLayout::SetFixedSize);
    box->addWidget(Memo1);
}

void TForm2::Knownproblems1Click()
{
    // Unlike the introduction, this window leaves game.timerHold as it is.
    Form26->centreOnScreen();
    showmodal(Form26);
}

void TForm2::ImportantRead1Click()
{
    // Where the window was designed to stand: towards the top left of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        Form40->move(screen->availableGeometry().topLeft() + QPoint(160, 120));
    // Without a primary screen the window is still shown, wherever it stood before.
    showmodal(Form40);
}
