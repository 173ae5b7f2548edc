// SPDX-License-Identifier: GPL-3.0-or-later
// The help and information windows, and the windows nothing opens.
#include "core/gamestate.h"
#include "scores/scoreentry.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/help.h"
#include "ui/idlewindows.h"
#include "ui/kit/controls.h"
#include "ui/mainwindow.h"
#include "ui/presentation.h"
#include <QAction>
#include <QPushButton>

class HelpTest : public GameTest {};

TEST_F(HelpTest, TheMenuOpensEachTextWindow)
{
    struct Case {
        QAction* entry;
        QDialog* window;
        const char* caption;
    };
    const Case cases[] = {
        {Form2->Knownproblems1, Form26, "Nobody is perfect"},
        {Form2->ImportantRead1, Form40, "Important !"},
        {Form2->Shortgeneralintroduction1, Form16, "General Introduction"},
    };
    for (const Case& c : cases) {
        // Clearing the list before each case makes the check below see only this case's opening,
        // not the windows opened by earlier cases.
        fakes().modals.clear();
        // The window is scripted to close itself when it comes up, so that triggering the menu
        // entry returns and the loop goes on to the next case.
        script(c.window, [w = c.window] { static_cast<GameWindow*>(w)->closeForm(); });
        c.entry->trigger();
        // The list must hold exactly one window, the case's own; the caption is streamed only to
        // name the failing case.
        EXPECT_EQ(fakes().modals, QList<QDialog*>{c.window}) << c.caption;
        EXPECT_EQ(c.window->windowTitle(), QString::fromLatin1(c.caption));
    }
}

TEST_F(HelpTest, TheKnownProblemsEndWithWhereToWrite)
{
    const QStringList lines = Form26->Memo1->lines();
    // At least five lines are needed because the checks below read the first line and the last two
    // lines by index.
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("GHV 2"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Known bugs:")));
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("That are all bugs I know. If there is any further"));
    EXPECT_EQ(lines.last(), QStringLiteral("problem please send a mail to scores@example.org"));
}

// The lines each window quotes stand together, in their order, with no blank
// line between them, and the text after them goes on at once.
TEST_F(HelpTest, QuotedLinesFollowEachOther)
{
    // Start needs the run at index 0, End needs it to end on the last line, Whole needs both, and
    // Anywhere needs only the lines to stand together.
    enum Where { Start, End, Anywhere, Whole };
    struct Case {
        const char* window;
        Memo* memo;
        Where where;
        QStringList run;
    };
    const Case cases[] = {
        {"introduction", Form16->Memo2, Start,
         {"General Introduction:", "The main aim is simply to get a big sum of money in a short time.",
          "Means: You buy, sell & grow up marihuana!", "8 rules you should know:"}},
        {"introduction", Form16->Memo2, End,
         {"That is it. If you read this, you should make a new highscore.", "There is also in-game help.", "enjoy."}},
        {"Einführung", Form16->Memo1, Start, {"Generelle Einführung:"}},
        {"known problems", Form26->Memo1, Start, {"GHV 2", "Known bugs:"}},
        {"known problems", Form26->Memo1, End,
         {"That are all bugs I know. If there is any further", "problem please send a mail to scores@example.org"}},
        {"important", Form40->Memo1, Start, {"Important :", ""}},
        {"credits", Form3->Memo1, Start, {"Grasshaven 2"}},
        {"credits", Form3->Memo1, Anywhere,
         {"other importancies:", " 1. Smoking can cause cancer.", " 2. GHV 2 does not want you to smoke marihuana.",
          " 3. Marihuana might be illegal in your country. Do not forget that.",
          " 4. Never ever abuse one of these drugs :", "     Heroin, Cocaine, Crack, chemical drugs, glue.",
          " 5. Do not smoke marihuana all day long."}},
        {"how to sell", Form36->Memo1, Whole,
         {"All dopes have different qualities.", "Click DOPE FACTS to ", "get an approximate value.", "",
          "Give mass discount:", "for example", "10     Gulden  :=  ca. 1g average dope",
          "100   Gulden  :=  ca. 14g average dope", "1000 Gulden  :=  ca. 200g average dope"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window << ": " << c.run.first().toStdString());
        const QStringList lines = c.memo->lines();
        qsizetype at = -1;
        // This slides a window of the run's length over the memo, and the bound keeps each slice
        // full. For example, with 5 lines and a run of 2, i goes from 0 to 3. The loop stops at
        // the first match, so a repeated run is judged where it first appears.
        for (qsizetype i = 0; i + c.run.size() <= lines.size() && at < 0; ++i)
            if (lines.mid(i, c.run.size()) == c.run)
                at = i;
        // Without a match the memo is dumped whole and the case is skipped, because the position
        // checks below would mean nothing with at still at -1.
        if (at < 0) {
            ADD_FAILURE() << "not together in:\n" << lines.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        // This is the index just past the run; for a run ending the memo it equals lines.size().
        const qsizetype after = at + c.run.size();
        if (c.where == Start || c.where == Whole) {
            EXPECT_EQ(at, 0);
        }
        if (c.where == End || c.where == Whole) {
            EXPECT_EQ(after, lines.size());
        } else {
            // QStringList::value gives an empty string past the end. So a run that is not marked
            // End or Whole but closes the memo also fails here, as if a blank line followed it.
            EXPECT_FALSE(lines.value(after).trimmed().isEmpty()) << "a blank line follows";
        }
    }
}

TEST_F(HelpTest, ImportantSaysWhatTheGameIsNot)
{
    const QStringList lines = Form40->Memo1->lines();
    ASSERT_GE(lines.size(), 2);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(lines.mid(0, 2), (QStringList{QStringLiteral("Important :"), QString()}));
    const QStringList notes = {QStringLiteral("- GHV 2 does not want you to smoke marihuana."),
                               QStringLiteral("  Marihuana is not good for your health."),
                               QStringLiteral("- Because you could get drug addicted, you should be 18 to play this game.")};
    EXPECT_EQ(lines.mid(lines.size() - 3), notes);
    // The credits end with the same notes.
    const QStringList credits = Form3->Memo1->lines();
    EXPECT_EQ(credits.mid(credits.size() - 3), notes);
}

TEST_F(HelpTest, TheIntroductionHoldsTheWaterAndKeepsItsLanguage)
{
    // Zeroing the hold first means the 1 seen inside the script can only come from the opening
    // itself.
    game.timerHold = 0;
    Form16->Button1Click(); // English, as on the first opening
    QList<bool> englishShown;
    QString choose = QStringLiteral("Deutsch");
    // The script captures choose by reference, so changing choose between openings changes which
    // language button the next opening clicks. The first opening shows English and clicks Deutsch.
    // The second shows German, kept from that click, and, with choose now English, clicks English.
    // The third shows English. This gives {true, false, true}.
    script(Form16, [&] {
        EXPECT_EQ(game.timerHold, 1);
        englishShown << !Form16->Memo2->isHidden();
        // Exactly one of the two memos is shown at a time.
        EXPECT_NE(Form16->Memo1->isHidden(), Form16->Memo2->isHidden());
        (choose == QStringLiteral("Deutsch") ? Form16->Button2 : Form16->Button1)->click();
        Form16->closeForm();
    });
    Form2->Shortgeneralintroduction1Click();
    // Once the window has closed, the hold is back to 0.
    EXPECT_EQ(game.timerHold, 0);
    choose = QStringLiteral("English");
    Form2->Shortgeneralintroduction1Click();
    Form2->Shortgeneralintroduction1Click();
    EXPECT_EQ(englishShown, (QList<bool>{true, false, true}));
    // Switching languages only hides and shows the memos; each keeps its own text.
    EXPECT_EQ(Form16->Memo2->lines().first(), QStringLiteral("General Introduction:"));
    EXPECT_EQ(Form16->Memo1->lines().first(), QStringLiteral("Generelle Einführung:"));
}

TEST_F(HelpTest, TheWindowsNothingOpensAreThereAndQuiet)
{
    // Each window is paired with the title it must carry, which is also the name used in failure
    // messages.
    const std::pair<QDialog*, const char*> windows[] = {
        {Form6, "Notepad"}, {Form9, "Form9"},   {Form10, "Form10"}, {Form19, "Form19"}, {Form25, "Display Options"},
        {Form28, "Form28"}, {Form29, "Form29"}, {Form38, "G H V 2"}, {Form39, "Form39"}, {Form42, "Form42"},
    };
    for (const auto& [window, caption] : windows) {
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(caption));
        // None of these windows is open when the game starts.
        EXPECT_FALSE(window->isVisible()) << caption;
    }
    EXPECT_TRUE(Form28->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(Form29->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(Form6->Memo1->isReadOnly());
    EXPECT_EQ(Form6->Memo1->lines(), QStringList{QStringLiteral("Notes")});
    EXPECT_TRUE(Form9->Memo1->lines().isEmpty());
    // Joining the lines lets one contains() search the whole text as a single string.
    EXPECT_TRUE(Form42->Memo1->lines().join(' ').contains(QStringLiteral("nistory.txt")));
    EXPECT_TRUE(Form42->Memo1->lines().join(' ').contains(QStringLiteral("scores@example.org")));

    // Their buttons do nothing: "Close this window" and the internet score's "What?".
    for (auto [window, button] : {std::pair<QDialog*, QPushButton*>{Form42, Form42->Button1}, {Form21, Form21->Button3}}) {
        // The window is shown first, so a click that closed it would leave it hidden.
        window->show();
        button->click();
        EXPECT_TRUE(window->isVisible()) << qPrintable(button->text());
    }
    EXPECT_EQ(Form42->Button1->text(), QStringLiteral("Close this window"));
    EXPECT_EQ(Form21->Button3->text(), QStringLiteral("What?"));
    // Neither the clicks nor the checks above may raise a message box or open any modal window.
    EXPECT_TRUE(fakes().messages.isEmpty());
    EXPECT_TRUE(fakes().modals.isEmpty());
}
