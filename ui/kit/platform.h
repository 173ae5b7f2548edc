// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the rules need from the desktop goes through these replaceable
// functions, so that every rule runs in a test without a screen or a person.
// The defaults use Qt; the test fixture installs recording fakes.
#pragma once
#include <QString>
#include <functional>

class QDialog;
class QLocale;
class QTime;
class QObject;

struct Platform {
    std::function<void(const QString&)> showmessage;   // modal box with one OK button
    std::function<int(QDialog*)> showmodal;            // runs a window modally
    std::function<void()> centrecursor;                // pointer onto the OK button of a centred box
    std::function<void()> beep;
    std::function<void(int)> pause;                    // a wait that repaints but takes no input
    std::function<double()> timeofday;                 // fraction of the day, 0 = midnight (local)
    std::function<qint64()> msSinceMidnight;           // UTC, seeds the random generator
    std::function<QString()> shortdate;
    std::function<QString()> longtime;
    // The save dialog: a suggested name, the file types, and the suffix a
    // typed name without one gets (withDefaultSuffix) before the dialog asks
    // whether to replace a file of that name. Empty = cancelled.
    std::function<QString(const QString&, const QString&, const QString&)> savefilename;
};

// The functions in use now; tests replace members of it.
Platform& platform();
// The Qt implementations.
Platform qtPlatform();

inline void showmessage(const QString& text) { platform().showmessage(text); }
inline int showmodal(QDialog* dialog) { return platform().showmodal(dialog); }
inline void centrecursor() { platform().centrecursor(); }
inline void beep() { platform().beep(); }
inline void pause(int ms) { platform().pause(ms); }
inline double timeofday() { return platform().timeofday(); }
inline qint64 msSinceMidnight() { return platform().msSinceMidnight(); }
inline QString shortdate() { return platform().shortdate(); }
inline QString longtime() { return platform().longtime(); }
inline QString savefilename(const QString& suggested, const QString& filter, const QString& suffix = QString())
{
    return platform().savefilename(suggested, filter, suffix);
}

// The name a save dialog gives for the name typed, where the files it saves
// have the suffix `suffix` ("jpg"): dots at the end go ("dot." is "dot"), and
// a name without a suffix then gets it. Without `suffix` the name stays as typed.
QString withDefaultSuffix(const QString& name, const QString& suffix);

// The time in the locale's long time format, without the time zone and
// without the brackets or separators that stood around it.
QString longTimeText(const QLocale& locale, const QTime& time);

// Runs `show` as soon as the event handler now running has returned, unless
// `owner` is gone by then. A timer's slot puts the game in order and leaves
// its message boxes to this: Qt does not call a timer's slot again while that
// slot is still waiting for OK, so a box shown inside it would stop its timer.
void afterThisEvent(QObject* owner, std::function<void()> show);
