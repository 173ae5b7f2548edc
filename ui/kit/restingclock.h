// SPDX-License-Identifier: GPL-3.0-or-later
// A decoration's clock that keeps its beat in real time without waking the
// game while its window is hidden.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <functional>

class QTimer;
class QWidget;

class RestingClock : public QObject {
public:
    // `timer` is the window's running clock and `beat` what it does at each
    // tick; after `cycle` ticks the decoration stands where it stood. Hidden,
    // the window's clock stops; the ticks it missed are played when the window
    // comes back, and it goes on ticking on its old beat.
    RestingClock(QWidget* window, QTimer* timer, int cycle, std::function<void()> beat);

    // The clock's interval: the one its timer had when the clock was made, the
    // rule's interval. It is never read back from the timer, which may hold a
    // one-off delay to the next tick after a rest. A new interval starts a new
    // beat from now.
    int beatInterval() const { return interval; }
    void setInterval(int ms);

    // Plays the ticks missed so far. A rule that sets the clock's counter calls
    // this first, so that the ticks before it count from the old value.
    void catchup();

    // Another clock of the window with the same interval. Coming back, this
    // clock moves its beat onto the partner's, if the partner runs: the two
    // then tick in one wake-up of the game instead of two. (The next tick
    // comes at most one interval later than on the old beat.)
    void keepStepWith(const QTimer* partner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rest();
    void wake();
    // A tick on the beat: the first after a rest sets the clock to its own
    // interval again; the count follows the real time, so a tick the busy
    // game let pass is not played later.
    void ticked();
    qint64 beatsSoFar() const;
    qint64 onTheBeat() const { return since.elapsed() - phase; } // ms since the first beat
    QWidget* window;
    QTimer* timer;
    const QTimer* partner = nullptr;
    int cycle;
    int interval;      // the rule's interval (ms), kept by the clock itself
    std::function<void()> beat;
    QElapsedTimer since;
    qint64 phase = 0;  // the beat falls on `since` + phase + k intervals (ms)
    qint64 played = 0; // the ticks done since the clock started
    bool resting = false;
    bool leading = false; // the first tick after the rest, on the old beat
    bool awaitingPartner = false; // that first tick is the partner's
};
