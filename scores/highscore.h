// SPDX-License-Identifier: GPL-3.0-or-later
// The ten best scores on this computer: the file "dontdel.res" and the
// window "The highest scores on this CPU".
#pragma once
#include "scores/tablefile.h"
#include "ui/kit/gamewindow.h"
#include <algorithm>
#include <QStringList>

class ListBox;
class Picture;
class QHBoxLayout;
class QPushButton;

class TForm13 : public GameWindow {
public:
    TForm13();

    // Reads the table, merges the line waiting in pendingScoreLine, sorts,
    // writes the ten kept lines back and fills the lists with what the file
    // now holds. A damaged file is kept aside first and repaired; trouble is
    // told in one message.
    void hiloadin();
    // The merge message.
    void hisstory();
    void Button1Click();           // "Whow."

    // Self-sizing: on, the window takes the size of what it shows; off, it
    // keeps the size it is given (the narrow form of the menu's "HighScore").
    void setAutoSize(bool on);
    bool autoSize() const { return autoSizing; }

    // Trouble with the table file is told once while it lasts; a new look at
    // the table (the end of a game, the menu) tells it afresh.
    void forgetReportedTrouble() { lastProblem.clear(); }

    Picture* Image2;               // title picture, top left
    Picture* Image1;               // large picture right of the lists (end of a game only)
    ListBox* ListBox3;             // places "   1.", " ", "   2.", ...
    ListBox* ListBox1;             // names, best first, second row blank
    ListBox* ListBox2;             // scores, best first, second row blank
    QPushButton* Button1;          // "Whow."
    QPushButton* chartButton;      // "Chart", at the end of a game only (ui/chart.h)

    // The width of the left half: the title, the three lists and "Whow.".
    static constexpr int kNarrowWidth = 265;
    // The narrow form's width: the left half, or wider where the desktop
    // needs more for the caption in the title bar.
    int narrowWidth() const { return std::max(kNarrowWidth, captionRoom()); }

private:
    // Says what went wrong with the table file, once while the same trouble lasts.
    void report(const QString& problem);
    // Fills the lists, best first, from ten lines in ascending order; without
    // lines (a table that cannot be read) the rows stay blank.
    void showTable(const QStringList& lines);

    bool autoSizing = true;
    QString lastProblem;
};
