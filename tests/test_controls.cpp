// The controls' own behaviour that the game's rules lean on.
#include "ui/controls.h"
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {
// A left click at `at` in the list's viewport, as the mouse would give it.
void clickAt(ListBox& list, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &press);
    QApplication::sendEvent(list.viewport(), &release);
}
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
        clickAt(list, list.visualItemRect(list.item(1)).center());
        EXPECT_EQ(list.currentRow(), 1);
        EXPECT_EQ(clicks, 1);
        clickAt(list, QPoint(100, 180)); // below the last row
        EXPECT_EQ(clicks, 2);
        EXPECT_EQ(list.selectedItems().isEmpty(), clears) << clears;
    }
}

TEST(MemoLines, EmptyLinesCountWhereverTheyStand)
{
    Memo memo;
    memo.add(QString());
    memo.add(QStringLiteral("Give mass discount:"));
    memo.add(QString());
    EXPECT_EQ(memo.lines(), (QStringList{"", "Give mass discount:", ""}));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("\nGive mass discount:\n"));
    memo.deleteFirstLine();
    EXPECT_EQ(memo.lines(), (QStringList{"Give mass discount:", ""}));
    memo.clear();
    EXPECT_TRUE(memo.lines().isEmpty());
}
