// SPDX-License-Identifier: GPL-3.0-or-later
// The shared test set-up: the platform fakes and a fixture that runs each
// test in a fresh working folder after a new game.
#pragma once
#include <QDialog>
#include <QListWidget>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QPoint& at, std::ostream* out) { *out << '(' << at.x() << ", " << at.y() << ')'; }
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << '(' << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}

// What the fake desktop recorded, and what it answers.
struct Fakes {
    QStringList messages;               // every message box, in order
    QList<QDialog*> modals;             // every window shown modally, in order
    std::map<QDialog*, std::function<void()>> scripts; // what the player does in a window
    std::function<void(const QString&)> onMessage;     // runs when a box comes up
    int cursorCentred = 0;
    int beeps = 0;
    QList<int> pauses;
    double timeOfDay = 0.5;
    qint64 msSinceMidnight = 4242;
    QString shortDate = QStringLiteral("12.12.2026");
    QString longTime = QStringLiteral("14:52:01");
    QString saveAnswer;                 // what the player types in the save dialog; empty = cancelled
};

Fakes& fakes();
void installFakes();

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The player's actions while `window` is shown modally. The script must
    // close the window with one of its own buttons, as a player would.
    void script(QDialog* window, std::function<void()> actions) { fakes().scripts[window] = std::move(actions); }

    QTemporaryDir folder;
    QString previousFolder;
};

// The player's hand: real input events, delivered the way Qt delivers them.
// A press and a release of `button` at `at` in `target`'s own coordinates.
void mouseClick(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton);
// The same in the middle of `target`.
void mouseClick(QWidget* target, Qt::MouseButton button = Qt::LeftButton);
// A click with `button` on row `row` of a list (the list must be shown).
void clickRow(QListWidget* list, int row, Qt::MouseButton button = Qt::LeftButton);
// A press and release of one key, sent to `target`.
void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});

// A file's bytes, written whole (the test fails if they are not), and read
// back (empty when there is no file to read).
void writeBytes(const QString& name, const QByteArray& bytes);
QByteArray readBytes(const QString& name);

// Lets the real event loop run for `ms`: timers tick, windows draw.
void spinFor(int ms);
// Runs the event loop until `done` holds, at most `ms`; whether it held.
bool spinUntil(const std::function<bool()>& done, int ms);

// The first seed from which `draws` (calling Random in the order the game will)
// returns true; the seed is left set. Lets a test pick the day's luck.
uint32_t seedWhere(const std::function<bool()>& draws, uint32_t from = 1);

// Sets the seed so that the day's special, drawn next, is a quiet day. For
// tests of a day that are not about its special (the forced days aside).
void quietSpecial();
