// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/restingclock.h"
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

RestingClock::RestingClock(QWidget* window, QTimer* timer, int cycle, std::function<void()> beat)
    : QObject(window), window(window), timer(timer), cycle(cycle), interval(std::max(1, timer->interval())),
      beat(std::move(beat))
{
    since.start();
    connect(timer, &QTimer::timeout, this, [this] { ticked(); });
    window->installEventFilter(this);
    if (!window->isVisible())
        rest();
}

void RestingClock::ticked()
{
    awaitingPartner = false; // a partner that never came: the clock goes on alone
    if (leading) {
        leading = false;
        timer->start(interval);
    }
    played = beatsSoFar();
}

qint64 RestingClock::beatsSoFar() const
{
    return (onTheBeat() + interval / 2) / interval;
}

void RestingClock::rest()
{
    if (resting)
        return;
    resting = true;
    leading = false;
    awaitingPartner = false;
    timer->stop();
}

void RestingClock::catchup()
{
    if (!resting)
        return;
    qint64 missed = onTheBeat() / interval - played;
    if (missed <= 0)
        return;
    played += missed;
    // After two cycles everything stands as a cycle earlier.
    if (missed > 2 * qint64(cycle))
        missed = 2 * qint64(cycle) + (missed - 2 * qint64(cycle)) % cycle;
    while (missed-- > 0)
        beat();
}

void RestingClock::wake()
{
    if (!resting)
        return;
    catchup();
    resting = false;
    const qint64 ms = interval;
    leading = true;
    if (partner && partner->isActive() && partner->interval() == interval) {
        // The next tick comes with the partner's: the beat moves there, and
        // the clock starts again from inside the partner's tick, so that from
        // then on Qt finds both due at the same moment. Should the partner
        // stop meanwhile, the clock's own tick comes half a beat later.
        const qint64 next = std::clamp<qint64>(partner->remainingTime(), 0, ms);
        phase = since.elapsed() + next - (played + 1) * ms;
        awaitingPartner = true;
        timer->start(int(next + ms / 2));
        return;
    }
    // The next tick comes when it would have come had the clock not rested.
    timer->start(int(std::max<qint64>(0, (played + 1) * ms - onTheBeat())));
}

void RestingClock::setInterval(int ms)
{
    catchup();
    played = 0;
    phase = since.elapsed();
    interval = std::max(1, ms);
    leading = false;
    awaitingPartner = false;
    if (!resting)
        timer->start(interval);
}

void RestingClock::keepStepWith(const QTimer* other)
{
    partner = other;
    connect(partner, &QTimer::timeout, this, [this] {
        if (!awaitingPartner)
            return;
        ticked(); // the clock's own first tick, come with the partner's
        beat();
    });
}

bool RestingClock::eventFilter(QObject* watched, QEvent* event)
{
    // Only the game puts the window away and brings it back. A minimise and a
    // restore by the desktop come as spontaneous events: the clock ticks on
    // behind a minimised window (its caption may show in a task bar).
    if (watched == window && !event->spontaneous()) {
        if (event->type() == QEvent::Show)
            wake();
        else if (event->type() == QEvent::Hide)
            rest();
    }
    return QObject::eventFilter(watched, event);
}
