// SPDX-License-Identifier: GPL-3.0-or-later
// The controls' own behaviour that the game's rules lean on.
#include "tests/fixture.h"
#include "ui/kit/controls.h"
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QScrollBar>
#include <QTextDocument>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {
} // namespace

TEST(ListBoxClicks, AClickOnTheEmptyPartKeepsTheRowButStillCounts)
{
    for (bool clears : {false, true}) {
        ListBox list;
        list.clearOnEmptyClick = clears;
        list.resize(200, 200);
        list.show();
        list.add(QStringLiteral("White Widow"));
        list.add(QStringLiteral("Sweet Jane"));
        int clicks = 0;
        list.onClick = [&] { ++clicks; };
        mouseClick(list.viewport(), list.visualItemRect(list.item(1)).center());
        EXPECT_EQ(list.currentRow(), 1);
        EXPECT_EQ(clicks, 1);
        mouseClick(list.viewport(), QPoint(100, 180)); // below the last row
        EXPECT_EQ(clicks, 2);
        EXPECT_EQ(list.selectedItems().isEmpty(), clears) << clears;
    }
}

// Whatever the player does to a list, its row changes only through the list's
// rule, which then sees the new row; or the row stays as it was.
TEST(ListBoxClicks, EveryChangeOfRowGoesThroughTheRule)
{
    struct Case {
        const char* what;
        std::function<void(ListBox&)> act;
        int row;   // where the list ends
        int rules; // how often its rule ran
    };
    auto rowCentre = [](ListBox& l, int row) { return l.visualItemRect(l.item(row)).center(); };
    auto mouse = [](ListBox& l, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), l.viewport()->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(l.viewport(), &e);
    };
    const Case cases[] = {
        {"left click", [&](ListBox& l) { clickRow(&l, 3, Qt::LeftButton); }, 3, 1},
        {"left click on the chosen row", [&](ListBox& l) { clickRow(&l, 1, Qt::LeftButton); }, 1, 1},
        {"right click", [&](ListBox& l) { clickRow(&l, 3, Qt::RightButton); }, 1, 0},
        {"middle click", [&](ListBox& l) { clickRow(&l, 3, Qt::MiddleButton); }, 1, 0},
        {"right double click",
         [&](ListBox& l) {
             mouse(l, QEvent::MouseButtonPress, rowCentre(l, 3), Qt::RightButton, Qt::RightButton);
             mouse(l, QEvent::MouseButtonRelease, rowCentre(l, 3), Qt::RightButton, Qt::NoButton);
             mouse(l, QEvent::MouseButtonDblClick, rowCentre(l, 3), Qt::RightButton, Qt::RightButton);
             mouse(l, QEvent::MouseButtonRelease, rowCentre(l, 3), Qt::RightButton, Qt::NoButton);
         },
         1, 0},
        {"a drag with the left button held",
         [&](ListBox& l) {
             mouse(l, QEvent::MouseButtonPress, rowCentre(l, 1), Qt::LeftButton, Qt::LeftButton);
             mouse(l, QEvent::MouseMove, rowCentre(l, 3), Qt::NoButton, Qt::LeftButton);
             mouse(l, QEvent::MouseButtonRelease, rowCentre(l, 3), Qt::LeftButton, Qt::NoButton);
         },
         3, 1},
        {"down key", [](ListBox& l) { pressKey(&l, Qt::Key_Down); }, 2, 1},
        {"end key", [](ListBox& l) { pressKey(&l, Qt::Key_End); }, 4, 1},
        {"typing a name's first letter", [](ListBox& l) { pressKey(&l, Qt::Key_D, Qt::NoModifier, QStringLiteral("d")); }, 4, 1},
        {"wheel",
         [](ListBox& l) {
             QWheelEvent e(QPointF(20, 20), l.viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -360),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(l.viewport(), &e);
         },
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListBox list;
        list.resize(200, 60); // room for three rows: the wheel has something to scroll
        for (const char* name : {"White Widow", "Sweet Jane", "Northern Lights", "K2", "Durban Poison"})
            list.add(QString::fromLatin1(name));
        list.show();
        list.setCurrentRow(1); // the game's own choice, not the player's
        int rules = 0;
        QList<int> seen;
        list.onClick = [&] {
            ++rules;
            seen << list.currentRow();
        };
        c.act(list);
        EXPECT_EQ(list.currentRow(), c.row);
        EXPECT_EQ(rules, c.rules);
        if (!seen.isEmpty()) {
            EXPECT_EQ(seen.last(), c.row) << "the rule saw an old row";
        }
        if (rules == 0) {
            EXPECT_EQ(list.selectedItems().value(0), list.item(1));
        }
    }
}

// Coming into a list with the Tab key chooses nothing: a kind is chosen by
// the player, not by the focus.
TEST(ListBoxClicks, FocusAloneChoosesNoRow)
{
    ListBox list;
    list.add(QStringLiteral("White Widow"));
    list.add(QStringLiteral("Sweet Jane"));
    list.show();
    int rules = 0;
    list.onClick = [&] { ++rules; };
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&list, &in);
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_EQ(rules, 0);
    pressKey(&list, Qt::Key_Down); // the first key down chooses the first row
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(rules, 1);
}

TEST(MemoLines, EmptyLinesCountWhereverTheyStand)
{
    Memo memo;
    memo.add(QString());
    memo.add(QStringLiteral("Give mass discount:"));
    memo.add(QString());
    EXPECT_EQ(memo.lines(), (QStringList{"", "Give mass discount:", ""}));
    memo.deleteFirstLine();
    EXPECT_EQ(memo.lines(), (QStringList{"Give mass discount:", ""}));
    memo.clear();
    EXPECT_TRUE(memo.lines().isEmpty());
}

// What a memo shows is its lines, however they were written while it was
// hidden or in view; a hidden memo leaves its text alone until it is shown.
TEST(MemoLines, TheTextOnScreenCatchesUpWhenShown)
{
    using Step = std::function<void(Memo&)>;
    const Step addEmpty = [](Memo& m) { m.add(QString()); };
    const Step addDay = [](Memo& m) { m.add(QStringLiteral("-Day 29:")); };
    const Step addMoney = [](Memo& m) { m.add(QStringLiteral("-Money: 550")); };
    const Step dropFirst = [](Memo& m) { m.deleteFirstLine(); };
    const Step wipe = [](Memo& m) { m.clear(); };
    const Step replace = [](Memo& m) { m.setLines({QStringLiteral("Notes"), QString()}); };
    struct Case {
        const char* name;
        std::vector<Step> hidden, shown, hiddenAgain;
    };
    const Case cases[] = {
        {"lines added while hidden", {addDay, addMoney}, {}, {}},
        {"an empty first line before the others", {addEmpty}, {addDay}, {addMoney}},
        {"added in view, then more while hidden", {}, {addDay, addMoney}, {addEmpty, addDay}},
        {"the first line dropped while hidden", {addDay}, {addMoney}, {dropFirst, addEmpty}},
        {"cleared while hidden", {addDay}, {addMoney}, {wipe, addMoney}},
        {"cleared to nothing", {addDay}, {}, {wipe}},
        {"all lines replaced", {addDay}, {addMoney, replace}, {replace, addDay}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Memo memo;
        memo.resize(200, 60);
        for (const Step& step : c.hidden)
            step(memo);
        EXPECT_FALSE(memo.textField()) << "a hidden memo's text field is made for nothing";
        memo.show();
        ASSERT_TRUE(memo.textField());
        for (const Step& step : c.shown)
            step(memo);
        EXPECT_EQ(memo.textField()->toPlainText(), memo.lines().join(QLatin1Char('\n')));
        memo.hide();
        const QString before = memo.textField()->toPlainText();
        for (const Step& step : c.hiddenAgain)
            step(memo);
        EXPECT_EQ(memo.textField()->toPlainText(), before) << "a hidden memo's text is laid out for nothing";
        memo.show();
        EXPECT_EQ(memo.textField()->toPlainText(), memo.lines().join(QLatin1Char('\n')));
        EXPECT_EQ(memo.textField()->document()->blockCount(), std::max<qsizetype>(1, memo.lines().size()));
    }
}

// The settings given to a memo before its text field is made are the field's
// once it is, and the field fills the memo, takes the keyboard in its place
// and runs its rule.
TEST(MemoLines, TheTextFieldTakesTheMemosSettingsWhenItIsMade)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QPushButton(QStringLiteral("before"));
    auto* memo = new Memo;
    auto* after = new QPushButton(QStringLiteral("after"));
    for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(memo), static_cast<QWidget*>(after)})
        layout->addWidget(w);
    memo->setObjectName(QStringLiteral("account"));
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    memo->setPointer(Qt::PointingHandCursor);
    int clicks = 0;
    memo->onClick = [&clicks] { ++clicks; };
    memo->add(QStringLiteral("PROFIT TODAY:"));
    const QSize wished = memo->sizeHint();
    window.show();
    window.activateWindow();
    QApplication::processEvents();

    QPlainTextEdit* field = memo->textField();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(field->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(field->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(field->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(field->viewport()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_EQ(field->objectName(), QStringLiteral("account"));
    EXPECT_EQ(field->geometry(), memo->rect());
    EXPECT_EQ(memo->sizeHint(), wished) << "the layout is the same before and after";
    EXPECT_EQ(field->toPlainText(), QStringLiteral("PROFIT TODAY:"));

    // The Tab order runs through the memo's place to its field.
    before->setFocus();
    pressKey(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_TRUE(memo->hasFocus());
    pressKey(field, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);

    // Keys and the left button on the field run the memo's rule.
    memo->setFocus();
    pressKey(field, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    const QPoint at = field->viewport()->rect().center();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QMouseEvent press(QEvent::MouseButtonPress, at, field->viewport()->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, field->viewport()->mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(field->viewport(), &press);
        QApplication::sendEvent(field->viewport(), &release);
    }
    EXPECT_EQ(clicks, 2) << "only the left button clicks";
}

// The notepad's memo is typed into: from its first showing on, what the game
// writes there is in its text at once, shown or not.
TEST(MemoLines, AMemoToTypeIntoHoldsItsTextAtOnce)
{
    Memo memo;
    memo.setReadOnly(false);
    memo.setLines({QStringLiteral("Notes")});
    EXPECT_FALSE(memo.textField());
    memo.show();
    ASSERT_TRUE(memo.textField());
    EXPECT_FALSE(memo.textField()->isReadOnly());
    memo.hide();
    memo.add(QStringLiteral("buy more Haze"));
    EXPECT_EQ(memo.textField()->toPlainText(), QStringLiteral("Notes\nbuy more Haze"));
}

// New rows leave a list as clear() and add() leave it: those rows, no row
// chosen, the same scroll position once laid out, and the game's own refill
// runs no rule.
TEST(ListBoxRows, NewRowsLeaveTheListAsClearingAndAddingWould)
{
    const QStringList kinds{"Haze", "Skunk", "Afghan", "Nepal", "Kush", "Thai", "Jamaica", "Colombia"};
    const struct {
        const char* name;
        QStringList rows;
    } cases[] = {
        {"as many rows, one changed", QStringList(kinds).replaceInStrings("Thai", "Malawi")},
        {"the same rows", kinds},
        {"fewer rows", kinds.mid(0, 3)},
        {"more rows", kinds + QStringList{"Durban"}},
        {"no rows", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListBox refilled, cleared; // the way under test, and clear() and add()
        int rules = 0;
        for (ListBox* list : {&refilled, &cleared}) {
            list->resize(120, 60); // a few rows in view, the rest below
            list->show();
            list->setRows(kinds);
            list->onClick = [&] { ++rules; };
            list->setCurrentRow(7);
            list->scrollToBottom();
        }
        QCoreApplication::processEvents();
        ASSERT_GT(cleared.verticalScrollBar()->value(), 0);
        refilled.setRows(c.rows);
        cleared.clear();
        for (const QString& row : c.rows)
            cleared.add(row);
        QCoreApplication::processEvents();
        EXPECT_EQ(refilled.rows(), c.rows);
        EXPECT_EQ(refilled.currentRow(), -1);
        EXPECT_TRUE(refilled.selectedItems().isEmpty());
        EXPECT_EQ(refilled.verticalScrollBar()->value(), cleared.verticalScrollBar()->value());
        EXPECT_EQ(rules, 0);
    }
}
