// SPDX-License-Identifier: GPL-3.0-or-later
// The clock of a decoration that rests while its window is hidden: on a real
// timer, hidden it does not tick, and shown again it stands where it would
// have stood had it ticked all along, then goes on ticking.
#include "ui/kit/restingclock.h"
#include "tests/fixture.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
} // namespace

TEST(RestingClock, AHiddenWindowsClockRestsAndCatchesUpOnItsBeat)
{
    QWidget window;
    QTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(40);
    QElapsedTimer since;
    since.start();
    // A long cycle, so that every missed tick is played.
    RestingClock clock(&window, &timer, 1000, [&ticks] { ++ticks; });

    EXPECT_FALSE(timer.isActive());
    spinFor(400);
    EXPECT_EQ(ticks, 0) << "a hidden window's clock woke the game";

    window.show();
    const int due = int(since.elapsed() / 40);
    EXPECT_NEAR(ticks, due, 1) << "the missed ticks are played when the window comes back";
    EXPECT_TRUE(timer.isActive());
    spinFor(400);
    // Shown, it ticks on the old beat. A busy machine may let a tick pass,
    // and a passed tick is not played later, so the count may fall behind
    // the real time, but never run ahead of it.
    const int beats = int(since.elapsed() / 40);
    EXPECT_LE(ticks, beats + 1) << "shown, it ticks no faster than its beat";
    EXPECT_GE(ticks, due + 5) << "shown, it goes on ticking";
    EXPECT_EQ(timer.interval(), 40);

    window.hide();
    EXPECT_FALSE(timer.isActive());
    const int beforeRest = ticks;
    const qint64 restedAt = since.elapsed();
    spinFor(200);
    const int whileHidden = ticks;
    clock.catchup(); // a rule about to set the counter brings the clock up to date first
    EXPECT_EQ(whileHidden, beforeRest) << "hidden again, it rests";
    EXPECT_GE(ticks - beforeRest, int((since.elapsed() - restedAt) / 40) - 1)
        << "the beats of the rest are played when the clock catches up";
    EXPECT_LE(ticks, int(since.elapsed() / 40) + 1);
}

// A clock that keeps step with a partner of the same interval moves its beat
// onto the partner's when its window comes back: its first tick is the
// partner's, and from then on both are due at the same moment and tick in the
// same turn of the event loop, one wake-up of the game for the two. They are compared by when each is due next, which
// late ticks on a busy machine blur by a few milliseconds at most; the beats
// lay half an interval (100 ms) apart before.
TEST(RestingClock, ComingBackItTicksWithItsPartner)
{
    constexpr int beat = 200;
    QWidget window;
    QTimer timer, partner;
    for (QTimer* t : {&timer, &partner})
        t->setTimerType(Qt::PreciseTimer);
    QElapsedTimer since;
    since.start();
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(beat);
    RestingClock clock(&window, &timer, 1000, [&ticks] { ++ticks; });
    clock.keepStepWith(&partner);

    spinFor(beat / 2);
    partner.start(beat);
    spinFor(2 * beat);
    EXPECT_EQ(ticks, 0) << "hidden, the clock rests";

    window.show();
    EXPECT_NEAR(ticks, int(since.elapsed() / beat), 1) << "the missed ticks are played when the window comes back";
    const int shownAt = ticks;
    auto apart = [&] { // how far apart the two are due, on the beat
        const int d = std::abs(timer.remainingTime() - partner.remainingTime()) % beat;
        return std::min(d, beat - d);
    };
    spinFor(beat + beat / 4); // the partner has ticked, and the clock with it
    for (int look = 0; look < 5; ++look) {
        spinFor(beat * 2 / 3);
        EXPECT_LE(apart(), 30) << "after " << since.elapsed() << " ms";
    }
    EXPECT_GE(ticks, shownAt + 2) << "shown, it goes on ticking";
    EXPECT_EQ(timer.interval(), beat);
    EXPECT_LE(ticks, int(since.elapsed() / beat) + 2) << "it ticks no faster than its beat";
}

// "Begin Day" hides the main window for each visit and shows it again after
// it: many short showings, most of them over before the clock's first tick
// after its rest. The clock's interval is the rule's after a whole day of
// them, alone and in step with a partner, and it ticks at the rule's rate.
TEST(RestingClock, ADayOfManyVisitsLeavesItsIntervalAsTheRuleSays)
{
    constexpr int beat = 150;
    for (const bool withPartner : {false, true}) {
        SCOPED_TRACE(withPartner ? "in step with a partner" : "alone");
        QWidget window;
        QTimer timer, partner;
        int ticks = 0;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(beat);
        partner.start(beat);
        RestingClock clock(&window, &timer, 1000, [&ticks] { ++ticks; });
        if (withPartner)
            clock.keepStepWith(&partner);
        window.show();
        // Eighteen visits: the shop up for a moment, the main window shown
        // between two groups for less than a beat.
        for (int visit = 0; visit < 18; ++visit) {
            window.hide();
            spinFor(20 + visit % 3 * 15);
            window.show();
            spinFor(10 + visit % 4 * 20);
        }
        EXPECT_EQ(clock.beatInterval(), beat);
        spinFor(2 * beat); // past the first tick after the last showing
        EXPECT_EQ(timer.interval(), beat) << "a one-off delay became the clock's interval";
        const int before = ticks;
        QElapsedTimer since;
        since.start();
        spinFor(6 * beat);
        const int expected = int(since.elapsed() / beat);
        EXPECT_LE(ticks - before, expected + 1) << "the clock ticks faster than its rule";
        EXPECT_GE(ticks - before, expected - 2) << "the clock ticks slower than its rule";
    }
}

// A minimise and a restore are the desktop's, not the game's: the clock goes
// on ticking behind the minimised window, on its beat, and nothing is played
// twice when it comes back.
TEST(RestingClock, AMinimisedWindowsClockTicksOn)
{
    constexpr int beat = 40;
    QWidget window;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(beat);
    RestingClock clock(&window, &timer, 1000, [&ticks] { ++ticks; });
    window.show();
    QElapsedTimer since;
    since.start();
    window.setWindowState(Qt::WindowMinimized); // Qt sends the window a spontaneous hide
    EXPECT_TRUE(timer.isActive()) << "a minimise stopped the clock";
    spinFor(10 * beat);
    // A busy machine may let ticks pass; a stopped clock gives none at all.
    EXPECT_GE(ticks, 2) << "minimised, the clock stood still";
    window.setWindowState(Qt::WindowNoState); // and a spontaneous show
    const int restored = ticks;
    EXPECT_LE(restored, int(since.elapsed() / beat) + 1) << "a restore played ticks twice";
    EXPECT_EQ(timer.interval(), beat);
    EXPECT_EQ(timer.remainingTime() <= beat, true);
}
