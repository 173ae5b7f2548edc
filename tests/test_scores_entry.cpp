// SPDX-License-Identifier: GPL-3.0-or-later
// The name entry of a new high score, the internet score offer and the coded score file.
#include "core/gamestate.h"
#include "core/random.h"
#include "scores/scoreentry.h"
#include "tests/fixture.h"
#include "tests/scoretable.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <sys/stat.h>

namespace {

const QString kMarks = QStringLiteral("mmmmmmmmmmmmmm");

} // namespace

class NameEntry : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Form20->might->clear();
    }
    // Types `name` after what the name field holds and presses "Save my name";
    // `offer` is what the player does in the internet score offer.
    void enterName(const QString& name, std::function<void()> offer)
    {
        script(Form21, std::move(offer));
        Form20->might->insert(name);
        Form20->Button1Click();
    }
};

TEST_F(NameEntry, TheNameFieldTurnsLettersIntoCapitalsOneByOne)
{
    Form20->might->insert(QStringLiteral("jan"));
    Form20->might->insert(QString::fromUtf8(" mäde à1"));
    EXPECT_EQ(Form20->might->text(), QString::fromUtf8("JAN MÄDE À1"));
}

// The table keeps a name's characters up to code 200 of its code page; the
// field shows at once what it will keep, however the letters come in (key by
// key, as a whole, pasted), so the name saved is the name the player saw.
TEST_F(NameEntry, TheNameFieldTakesOnlyWhatTheTableKeeps)
{
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"zoë päng", "ZOE PÄNG"},  // Ë (203) would be "?"; Ä (196) is kept
        {"müller", "MULLER"},      // Ü (220)
        {"straße", "STRASSE"},     // ß (223)
        {"łukasz", "UKASZ"},       // Ł has no plain letter
        {"ça va", "ÇA VA"},        // Ç (199) is kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        // Key by key, as a keyboard types it.
        Form20->might->clear();
        for (QChar letter : typed)
            pressKey(Form20->might, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        const QString byKeys = Form20->might->text();
        // Pasted.
        Form20->might->clear();
        QGuiApplication::clipboard()->setText(typed);
        Form20->might->paste();
        EXPECT_EQ(Form20->might->text(), byKeys);
        Form20->might->clear();
        script(Form21, [] { Form21->Button1Click(); });
        Form20->might->insert(typed);
        EXPECT_EQ(Form20->might->text(), byKeys);
        Form20->Button1Click();
        // What the table will show is what the field showed.
        EXPECT_EQ(readScoreLine(game.pendingScoreLine).name.trimmed(), byKeys.trimmed());
        EXPECT_FALSE(readScoreLine(game.pendingScoreLine).name.contains(QLatin1Char('?')));
    }
}

TEST_F(NameEntry, TheNameIsPaddedInTheFieldAndCutOnlyInTheLine)
{
    const struct {
        const char* typed;
        const char* field;
        const char* stored;
    } cases[] = {
        {"abc", "ABC     ", "ABC     "},
        {"", "        ", "        "},
        {"abcdefghijkl", "ABCDEFGHIJKL", "ABCDEFGH"},
        {"straße", "STRASSE ", "STRASSE "}, // ß would be "?": the field shows SS at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Form20->might->clear();
        game.money = 777;
        enterName(QString::fromUtf8(c.typed), [] { Form21->Button1Click(); });
        EXPECT_EQ(Form20->might->text(), QString::fromUtf8(c.field));
        ASSERT_EQ(game.pendingScoreLine.size(), 31);
        EXPECT_EQ(readScoreLine(game.pendingScoreLine).name, QString::fromUtf8(c.stored));
        EXPECT_EQ(readScoreLine(game.pendingScoreLine).score, 777);
        EXPECT_EQ(game.scoreMarker, QStringLiteral("S"));
        EXPECT_EQ(Form8->Memo1->lines().last(), game.pendingScoreLine);
        EXPECT_FALSE(Form20->isVisible());
    }
    EXPECT_EQ(fakes().modals, (QList<QDialog*>(4, Form21)));
}

TEST_F(NameEntry, TheFieldKeepsTheLastNameAndANewLineReplacesALeftOne)
{
    enterName(QStringLiteral("abc"), [] { Form21->Button1Click(); });
    game.pendingScoreLine = placeholderScoreLine(); // left over: never appended to
    enterName(QStringLiteral("d"), [] { Form21->Button1Click(); });
    EXPECT_EQ(Form20->might->text(), QStringLiteral("ABC     D"));
    EXPECT_EQ(game.pendingScoreLine.size(), 31);
    EXPECT_EQ(readScoreLine(game.pendingScoreLine).name, QStringLiteral("ABC     "));
}

TEST_F(NameEntry, TheBannerRunsItsFourteenTickCycle)
{
    game.bannerTick = 0;
    Form20->showhs1();
    auto shown = [] {
        const Picture* pics[4] = {Form20->Image1, Form20->Image2, Form20->Image3, Form20->Image4};
        int which = 0;
        for (int i = 0; i < 4; ++i)
            if (!pics[i]->isHidden())
                which = which == 0 ? i + 1 : -1; // -1: more than one
        return which;
    };
    QList<int> seen;
    for (int tick = 1; tick <= 16; ++tick) {
        Form20->Timer1Timer();
        seen << shown();
    }
    EXPECT_EQ(seen, (QList<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 3, 1, 3, 1, 1, 1, 2}));
    EXPECT_EQ(game.bannerTick, 2);
    EXPECT_EQ(Form20->Timer1->interval(), 1250);
    // The banner's clock wakes the game only while the window is on screen.
    EXPECT_FALSE(Form20->Timer1->isActive());
    Form20->show();
    EXPECT_TRUE(Form20->Timer1->isActive());
    Form20->hide();
}

TEST_F(NameEntry, SavingWritesTheCodedScoreFile)
{
    writeTableFile(tensUpToHundred());
    const QStringList tableLines = crlfLines(kScoreTableFile);
    game.money = 1234.56;
    game.gramsSoldTotal = 12345;
    fakes().saveAnswer = QStringLiteral("nistory.txt");

    enterName(QStringLiteral("jan"), [this] {
        script(Form33, [] {
            EXPECT_EQ(Form33->Edit1->text(), QStringLiteral("JAN     "));
            EXPECT_EQ(Form33->Edit2->text(), QStringLiteral("How would you like to appear in the Internet-Score"));
            Form33->Edit1->setText(QStringLiteral("Jan de Vries"));
            Form33->Button1Click();
        });
        randSeed = 777;
        Form21->Button2Click();
    });

    const QStringList lines = crlfLines(QStringLiteral("nistory.txt"));
    ASSERT_EQ(lines.size(), 38);
    EXPECT_EQ(readBytes(QStringLiteral("nistory.txt")).count('\n'), 38);
    EXPECT_EQ(readBytes(QStringLiteral("nistory.txt")).count("\r\n"), 38);
    const QStringList head{"Grasshaven  2  Highscore :", "", "Name  : Jan de Vries", "Score : 1234.56",
                           "Time  : 14:52:01", "Date  : 12.12.2026", "", "Dope sold : 12.345 kg", ""};
    EXPECT_EQ(lines.mid(0, 9), head);
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(lines[9 + 2 * k], k < 10 ? tableLines[k] : QString()) << k;
        EXPECT_EQ(lines[10 + 2 * k], game.pendingScoreLine) << k;
    }
    // Seed 777 draws 3822 and 6838: A1 65093, B1 130055, A2 15190.68, B2 24238.68, C 127366.2.
    EXPECT_EQ(lines[31], QStringLiteral("6509352123130055"));
    EXPECT_EQ(lines[32], QStringLiteral("15190.68018024238.68"));
    EXPECT_EQ(lines[33], QStringLiteral("54461391758 PN - Q1 - CODE:127366.2"));
    EXPECT_EQ(lines[34], QString());
    EXPECT_EQ(lines[35].size(), 1004);
    EXPECT_TRUE(lines[35].startsWith(QStringLiteral("+ +     +    ++     +   +++ +   +     + ")));
    EXPECT_TRUE(lines[35].endsWith(QStringLiteral("+ ++")));
    EXPECT_EQ(lines[35].left(1000).count(QLatin1Char('+')), 290);
    EXPECT_EQ(lines[35].left(1000).count(QLatin1Char(' ')), 710);
    EXPECT_EQ(lines[36], QString());
    EXPECT_EQ(lines[37], QString());

    for (Memo* log : {Form8->Memo1, Form8->Memo2, Form8->Memo3})
        EXPECT_EQ(log->lines().mid(log->lines().size() - 2), QStringList({kMarks, kMarks}));
    EXPECT_EQ(Form8->Memo1->lines().at(Form8->Memo1->lines().size() - 3), game.pendingScoreLine);
    EXPECT_EQ(fakes().modals, (QList<QDialog*>{Form21, Form33}));
    EXPECT_FALSE(Form21->isVisible());
    EXPECT_EQ(crlfLines(kScoreTableFile), tableLines); // the table itself is untouched
}

TEST_F(NameEntry, WithoutATableTheScoreFileGetsPlaceholderLines)
{
    // The name left as it was in the dialog; the table is not created by the save.
    fakes().saveAnswer = QStringLiteral("score.txt");
    enterName(QStringLiteral("kim"), [this] {
        script(Form33, [] { Form33->Button1Click(); });
        Form21->Button2Click();
    });
    const QStringList lines = crlfLines(QStringLiteral("score.txt"));
    ASSERT_EQ(lines.size(), 38);
    EXPECT_EQ(lines[2], QStringLiteral("Name  : KIM     "));
    EXPECT_EQ(lines[9], placeholderScoreLine());
    EXPECT_EQ(lines[27], placeholderScoreLine());
    EXPECT_FALSE(QFile::exists(kScoreTableFile));
}

TEST_F(NameEntry, ASaveThatDoesNotHappenLeavesNoTraceAndTheOfferOpen)
{
    QList<NamedScore> table{{"OLD", 5}};
    writeTableFile(table);
    const QByteArray tableBefore = readBytes(kScoreTableFile);
    const QByteArray settingsBefore = readBytes(QStringLiteral("ghv2.ini"));
    const struct {
        const char* answer;   // the save dialog's answer
        const char* message;  // what the player is told, if anything
    } cases[] = {
        {"", nullptr},                                 // cancelled
        {"dontdel.res", "That is the high-score table itself"},
        {"./sub/../dontdel.res", "That is the high-score table itself"},
        {"ghv2.ini", "That is the game's settings file ghv2.ini itself"},
        {"ghv.avi", "That is the game's clip ghv.avi itself"}, // also where there is none
        {"no/such/folder/nistory.txt", "cannot be saved"},
        {"pipe.txt", "cannot be saved (it is a pipe, not a file)"}, // and nothing waits on it
    };
    QDir().mkdir(QStringLiteral("sub"));
    ASSERT_EQ(::mkfifo("pipe.txt", 0600), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        fakes().messages.clear();
        fakes().saveAnswer = QString::fromLatin1(c.answer);
        const int logLines = Form8->Memo2->lines().size();
        enterName(QStringLiteral("x"), [this, c] {
            script(Form33, [] { Form33->Button1Click(); });
            Form21->Button2Click();
            EXPECT_TRUE(Form21->isVisible());
            if (c.message) {
                ASSERT_EQ(fakes().messages.size(), 1);
                EXPECT_TRUE(fakes().messages[0].contains(QLatin1String(c.message))) << fakes().messages[0].toStdString();
            } else {
                EXPECT_TRUE(fakes().messages.isEmpty());
            }
            Form21->Button1Click(); // "Do not save"
        });
        EXPECT_EQ(Form8->Memo2->lines().size(), logLines);
        EXPECT_EQ(readBytes(kScoreTableFile), tableBefore);
        EXPECT_EQ(readBytes(QStringLiteral("ghv2.ini")), settingsBefore);
        Form20->might->clear();
    }
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList({"dontdel.res", "ghv2.ini"}));
}

TEST_F(NameEntry, WhatDoesNothingAndDoNotSaveWritesNothing)
{
    enterName(QStringLiteral("zoe"), [] {
        Form21->Button3->click();
        EXPECT_TRUE(Form21->isVisible());
        EXPECT_TRUE(fakes().messages.isEmpty());
        Form21->Button1->click();
    });
    EXPECT_FALSE(Form21->isVisible());
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList({"ghv2.ini"}));
    EXPECT_EQ(readScoreLine(game.pendingScoreLine).name, QStringLiteral("ZOE     "));
}

TEST_F(NameEntry, ANameIsOneLineHoweverItComesIn)
{
    // Every way text reaches a name field: set by the game, typed (a key
    // whose text holds more than one character), composed by an input
    // method, pasted.
    const QString forged = QStringLiteral("Jan\r\nScore : 999999\t\x1b\u2028!");
    const struct {
        const char* how;
        std::function<void(QLineEdit*)> put;
    } ways[] = {
        {"set", [&](QLineEdit* f) { f->setText(forged); }},
        {"inserted", [&](QLineEdit* f) { f->insert(forged); }},
        {"typed", [&](QLineEdit* f) {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_J, Qt::NoModifier, forged);
             QApplication::sendEvent(f, &key);
         }},
        {"composed", [&](QLineEdit* f) {
             QInputMethodEvent commit;
             commit.setCommitString(forged);
             QApplication::sendEvent(f, &commit);
         }},
        {"pasted", [&](QLineEdit* f) {
             QGuiApplication::clipboard()->setText(forged);
             f->paste();
         }},
    };
    for (const auto& way : ways) {
        for (QLineEdit* field : {Form20->might, Form33->Edit1}) {
            SCOPED_TRACE(std::string(way.how) + (field == Form20->might ? " into the name entry" : " into Your Name"));
            field->setText(QStringLiteral("ab"));
            way.put(field);
            QString name = field == Form20->might ? QStringLiteral("ABJANSCORE : 999999!")
                                                  : QStringLiteral("abJanScore : 999999!");
            if (std::string(way.how) == "set")
                name.remove(0, 2); // setting replaces what was there
            EXPECT_EQ(field->text(), name);
            EXPECT_EQ(field->cursorPosition(), name.size());
        }
    }

    // The score file: the name as one line, 38 lines in all.
    fakes().saveAnswer = QStringLiteral("nistory.txt");
    Form20->might->clear();
    enterName(forged, [this, &forged] {
        script(Form33, [&forged] {
            Form33->Edit1->end(false); // the window comes up with the name chosen; add to its end
            Form33->Edit1->insert(forged);
            Form33->Button1Click();
        });
        Form21->Button2Click();
    });
    const QByteArray file = readBytes(QStringLiteral("nistory.txt"));
    EXPECT_EQ(file.count('\n'), 38);
    EXPECT_EQ(file.count('\r'), 38);
    const QStringList lines = crlfLines(QStringLiteral("nistory.txt"));
    ASSERT_EQ(lines.size(), 38);
    EXPECT_EQ(lines[2], QStringLiteral("Name  : JANSCORE : 999999!JanScore : 999999!"));
    EXPECT_EQ(lines[3], QStringLiteral("Score : ") + QString::number(game.money));
    for (const QString& line : lines)
        for (QChar c : line)
            EXPECT_GE(c.unicode(), 32) << line.toStdString();
}
