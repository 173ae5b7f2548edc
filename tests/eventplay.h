// SPDX-License-Identifier: GPL-3.0-or-later
// What a player does in the specials' and contests' windows, shared by their
// tests, the whole game and the real-window tour.
#pragma once
#include "core/random.h"
#include "events/areyouhigh.h"
#include "events/firestarter.h"
#include "events/jointcontest.h"
#include "events/specials.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

// Runs what the windows queued for "after this slot" (messages of a timer
// slot), and nothing else: no timers, no window-system events.
inline void settle()
{
    QCoreApplication::sendPostedEvents();
}

// The seed from which the day's draw Random(60) gives `r`; `more` may go on
// drawing what the special draws next, in the game's order.
inline uint32_t seedForDraw(int r, const std::function<bool()>& more = [] { return true; }, uint32_t from = 1)
{
    return seedWhere([&] { return Random(60) == r && more(); }, from);
}

// The intro runs by itself: its start tick, 33 steps out and back, the tick
// that ends it, then the half second before it closes.
inline void watchIntro()
{
    Form41->Timer2Timer();
    for (int tick = 0; tick < 34; ++tick)
        Form41->Timer1Timer();
    EXPECT_TRUE(Form41->closeDelay->isActive());
    Form41->introEnd();
}

// A run of the joint building contest with `pairs` pairs, to its end.
inline void buildJoints(int pairs)
{
    Form11->Image3Click();
    for (int k = 0; k < pairs; ++k) {
        Form11->Image2Click();
        Form11->Image1Click();
    }
    for (int tick = 0; tick < 20; ++tick)
        Form11->Timer1Timer();
    settle();
}

// "Are you high": Begin, the eight ticks, then the answer typed in.
inline void rememberDigits(const std::function<QString(const QString&)>& answer)
{
    Form34->Button1->click();
    for (int tick = 0; tick < 8; ++tick)
        Form34->Timer1Timer();
    Form34->Edit1->setText(answer(Form34->digitSequence));
    Form34->Button1->click();
}

// One strike of the lighter and the pause after it.
inline void strike()
{
    Form35->Button1->click();
    Form35->Timer1Timer();
    settle();
}
