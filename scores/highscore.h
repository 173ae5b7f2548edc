// The ten best scores on this computer: the file "dontdel.res" and the
// window "The highest scores on this CPU".
#pragma once
#include "ui/gamewindow.h"
#include <QStringList>

class ListBox;
class Picture;
class QHBoxLayout;
class QPushButton;

// The table file, in the working folder.
extern const QString kScoreTableFile;

// How reading the table file went.
enum class TableRead { Read, Missing, Unreadable };

// Reads the table file's ten lines, each tidied to 31 letters. Lines the file
// does not have are placeholder lines, and so are all ten when the file is
// missing or cannot be read (then `problem` says why).
TableRead readScoreTable(QStringList& lines, QString& problem);

// Writes a file whole: into a temporary file beside it, then renamed over it,
// so that a crash or a full disk leaves the old file as it was. On failure
// `error` says why.
bool saveWhole(const QString& name, const QByteArray& bytes, QString& error);

class TForm13 : public GameWindow {
public:
    TForm13();

    // Reads the table, merges the line waiting in pendingScoreLine, sorts,
    // fills the lists and writes the ten kept lines back.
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

    // The width of the left half: the title, the three lists and "Whow.".
    static constexpr int kNarrowWidth = 265;

private:
    // Says what went wrong with the table file, once while the same trouble lasts.
    void report(const QString& problem);

    bool autoSizing = true;
    QString lastProblem;
};
