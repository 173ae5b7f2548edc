// SPDX-License-Identifier: GPL-3.0-or-later
// The name entry of a new high score, the internet score offer with the coded
// score file, and the name shown in it.
#include "scores/scoreentry.h"
#include "core/gamefiles.h"
#include "core/gamestate.h"
#include "core/numbers.h"
#include "core/random.h"
#include "scores/highscore.h"
#include "scores/scorefile.h"
#include "scores/scoreline.h"
#include "scores/tablefile.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/kit/palette.h"
#include "ui/kit/platform.h"
#include "ui/kit/restingclock.h"
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

const QString kScoreFileName = QStringLiteral("nistory.txt");

namespace {

// The banner pictures at the ticks 1..13 of its 14-tick cycle.
constexpr int kBannerOrder[14] = {0, 1, 2, 3, 4, 1, 2, 3, 4, 1, 3, 1, 3, 1};

const char* const kInternetNotice[] = {
    "Congratulations on your high score!",
    "",
    "Your score can also enter the all-time",
    "GHV2 INTERNET TOP 100:",
    "",
    "1. Press \"Save\" to save your history",
    "   (the file nistory.txt).",
    "2. Mail the file as an attachment to",
    "   scores@example.org",
    "",
    "Every score is checked before it is",
    "uploaded to the internet score.",
    "",
    "The latest updates are on",
    "www.example.org/herbhustle",
};

// Every letter becomes its capital, one character at a time, so that a
// letter without a one-character capital ("ß") stays as it is.
QString capitals(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        c = c.toUpper();
    return out;
}

// The name field turns every letter into a capital and shows at once what the
// table will keep: a letter it would turn into "?" becomes its plain letter
// ("Ë" "E", "Ü" "U", "ß" "SS"), and one without a plain letter ("Ł") does not
// enter the field. So the name saved is the name the player saw.
QString storableCapitals(const QString& text)
{
    QString out;
    for (char32_t c : capitals(text).toUcs4()) {
        const QString letter = QString::fromUcs4(&c, 1);
        if (storedAsItIs(c)) {
            out += letter;
        } else if (c == U'ß' || c == U'ẞ') {
            out += QStringLiteral("SS");
        } else {
            for (char32_t part : letter.normalized(QString::NormalizationForm_D).toUcs4())
                if (part < 0x80 && storedAsItIs(part))
                    out += QString::fromUcs4(&part, 1);
        }
    }
    return out;
}

// A name is one line: control characters (line breaks, tabs, escapes) and
// line or paragraph separators never stay in it.
QString oneLine(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const QChar::Category kind = c.category();
        if (kind != QChar::Other_Control && kind != QChar::Separator_Line && kind != QChar::Separator_Paragraph)
            out += c;
    }
    return out;
}

// Holds a name field to one line, however its text comes in: typed, pasted,
// dropped or set by the game. `shape` is the field's own rule on top of it.
void keepToOneLine(QLineEdit* field, QString (*shape)(const QString&))
{
    QObject::connect(field, &QLineEdit::textChanged, field, [field, shape](const QString& text) {
        const QString wanted = shape(oneLine(text));
        if (wanted != text) {
            // The cursor stays behind the same character.
            const qsizetype at = shape(oneLine(text.left(field->cursorPosition()))).size();
            field->setText(wanted);
            field->setCursorPosition(int(at));
        }
    });
}

QString asTyped(const QString& text)
{
    return text;
}

qsizetype characters(const QString& text)
{
    return text.toUcs4().size();
}

// The 38 lines of the coded score file for this game: the score in clear, the
// table's ten lines each followed by the new line, three check lines and a
// line of noise (the format itself lives with the score line, shared with the
// internet ranking that reads it).
QStringList scoreFileLines(const QString& name, const QStringList& table)
{
    ScoreFileFacts facts;
    facts.name = name;
    facts.money = game.money;
    facts.time = longtime();
    facts.date = shortdate();
    facts.gramsSold = game.gramsSoldTotal;
    facts.table = table;
    facts.scoreLine = game.pendingScoreLine;
    return codedScoreFileLines(facts);
}

} // namespace

// --- "That was good."

TForm20::TForm20() : GameWindow(QStringLiteral("That was good."))
{
    setNoCloseBox();
    setObjectName(QStringLiteral("nameEntry"));
    for (int i = 0; i < 4; ++i)
        banners[i] = new Picture(QStringLiteral("hs_banner%1").arg(i + 1), QSize(400, 100));
    Image1 = banners[0];
    Image2 = banners[1];
    Image3 = banners[2];
    Image4 = banners[3];

    Label1 = new QLabel(QStringLiteral("CONGRATULATIONS, YOU GOT A HIGH SCORE"));
    Label1->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(palette::css(palette::kBrightLeaf)));
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(QStringLiteral("Please enter your Name :"));
    might = new QLineEdit;
    might->setMinimumWidth(200);
    Button1 = new QPushButton(QStringLiteral("Save my name"));
    Button1->setDefault(true);
    Label2->setBuddy(might);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(14, 14, 14, 14);
    grid->setVerticalSpacing(10);
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(banners[i], 0, 0, 1, 2, Qt::AlignHCenter);
        if (i > 0)
            banners[i]->hide();
    }
    grid->addWidget(Label1, 1, 0, 1, 2);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(might, 2, 1);
    grid->addWidget(Button1, 3, 0, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    setFocusProxy(might);

    keepToOneLine(might, storableCapitals);
    connect(Button1, &QPushButton::clicked, this, &TForm20::Button1Click);

    // The banner runs from the start, also while the window is hidden; one
    // cycle is 14 ticks.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1250);
    connect(Timer1, &QTimer::timeout, this, &TForm20::Timer1Timer);
    Timer1->start();
    bannerClock = new RestingClock(this, Timer1, 14, [this] { Timer1Timer(); });
}

void TForm20::showBanner(int number)
{
    for (int i = 0; i < 4; ++i)
        banners[i]->setVisible(i == number - 1);
}

void TForm20::showhs1() { showBanner(1); }
void TForm20::showhs2() { showBanner(2); }
void TForm20::showhs3() { showBanner(3); }
void TForm20::showhs4() { showBanner(4); }

void TForm20::Timer1Timer()
{
    game.bannerTick += 1;
    if (game.bannerTick >= 14 || game.bannerTick < 1) {
        game.bannerTick = 0; // the picture stays as it was
        return;
    }
    void (TForm20::*const show[5])() = {nullptr, &TForm20::showhs1, &TForm20::showhs2, &TForm20::showhs3,
                                        &TForm20::showhs4};
    // The picture's number in a local of its own: GCC 12 at -O0 with bounds
    // checking misreads the index when it is looked up inside the call.
    const int picture = kBannerOrder[game.bannerTick];
    (this->*show[picture])();
}

void TForm20::encodeScoreLine()
{
    // Short names are padded in the field itself; long ones are not cut there.
    QString name = might->text();
    if (characters(name) < kNameLength) {
        while (characters(name) < kNameLength)
            name += QLatin1Char(' ');
        might->setText(name);
    }
    // The line replaces whatever was waiting: it is always exactly 31 letters.
    game.pendingScoreLine = makeScoreLine(name, game.money, game.scoreMarker);
}

void TForm20::Button1Click()
{
    encodeScoreLine();
    Form8->Memo1->add(game.pendingScoreLine);
    Form21->centreOnScreen();
    showmodal(Form21);
    closeForm();
}

// --- "GHV2 INTERNET TOP 100"

TForm21::TForm21() : GameWindow(QStringLiteral("GHV2 INTERNET TOP 100"))
{
    setNoCloseBox();
    setObjectName(QStringLiteral("internetScore"));
    Image1 = new Picture(QStringLiteral("internet_score"), QSize(170, 250));
    Memo1 = new Memo;
    for (const char* line : kInternetNotice)
        Memo1->add(QString::fromLatin1(line));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFocusPolicy(Qt::NoFocus);
    int widest = 0;
    for (const char* line : kInternetNotice)
        widest = std::max(widest, Memo1->fontMetrics().horizontalAdvance(QString::fromLatin1(line)));
    Memo1->setFixedSize(widest + 30, 250);
    Button2 = new QPushButton(QStringLiteral("Save"));
    Button1 = new QPushButton(QStringLiteral("Do not save"));
    Button3 = new QPushButton(QStringLiteral("What?"));
    Button2->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(12);
    grid->addWidget(Image1, 0, 0);
    grid->addWidget(Memo1, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8); // "Save" and "Do not save" stand apart
    buttons->addWidget(Button3);
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    setFocusProxy(Button2);

    connect(Button2, &QPushButton::clicked, this, &TForm21::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm21::Button1Click);
}

void TForm21::Button2Click()
{
    Form33->Edit1->setText(Form20->might->text());
    Form33->centreOnScreen();
    showmodal(Form33);

    // Read the table before the dialog: whatever folder the dialog visits, the
    // table is the one beside the game, and the game goes back there afterwards.
    const QString home = QDir::currentPath();
    // Never waits on the table, whatever it is; one that cannot be read was
    // reported by the table itself, and the file gets placeholders.
    const QStringList table = parseScoreTable(readTableFile().bytes).lines;
    const QString target = savefilename(kScoreFileName, QStringLiteral("Text files (*.txt);;All files (*)"));
    QDir::setCurrent(home);
    if (target.isEmpty())
        return; // cancelled: no file, and the offer stays open

    const QString own = gameFileNamed(target);
    if (!own.isEmpty()) {
        showmessage(QStringLiteral("That is %1 itself. Please choose another name for the score file.").arg(own));
        return;
    }
    QByteArray bytes;
    for (const QString& line : scoreFileLines(oneLine(Form33->Edit1->text()), table))
        bytes += line.toUtf8() + "\r\n";
    QString error;
    if (!saveWhole(target, bytes, error, SaveTo::AsNamed)) {
        showmessage(QStringLiteral("The score file %1 cannot be saved (%2).").arg(QDir::toNativeSeparators(target), error));
        return;
    }

    for (int round = 0; round < 2; ++round)
        for (Memo* log : {Form8->Memo1, Form8->Memo2, Form8->Memo3})
            log->add(QStringLiteral("mmmmmmmmmmmmmm"));
    closeForm();
}

void TForm21::Button1Click()
{
    closeForm();
}

// --- "Your Name"

TForm33::TForm33() : GameWindow(QStringLiteral("Your Name"))
{
    setNoCloseBox();
    Edit2 = new Field(QStringLiteral("How would you like to appear in the Internet-Score"));
    Edit2->setFocusPolicy(Qt::NoFocus);
    Edit2->setMinimumWidth(Edit2->fontMetrics().horizontalAdvance(Edit2->text()) + 24);
    Edit1 = new QLineEdit;
    Button1 = new QPushButton(QStringLiteral("That Name"));
    Button1->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(14, 14, 14, 14);
    grid->setVerticalSpacing(10);
    grid->addWidget(Edit2, 0, 0, 1, 2);
    grid->addWidget(Edit1, 1, 0);
    grid->addWidget(Button1, 1, 1);
    setFocusProxy(Edit1);
    keepToOneLine(Edit1, asTyped);

    connect(Button1, &QPushButton::clicked, this, &TForm33::Button1Click);
}

void TForm33::Button1Click()
{
    closeForm();
}
