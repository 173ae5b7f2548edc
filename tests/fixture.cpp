// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fixture.h"
#include "core/gamestate.h"
#include "core/launcher.h"
#include "core/random.h"
#include "ui/forms.h"
#include "ui/kit/platform.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

Fakes& fakes()
{
    static Fakes f;
    return f;
}

void installFakes()
{
    Platform& p = platform();
    p.showmessage = [](const QString& text) {
        fakes().messages << text;
        if (fakes().onMessage)
            fakes().onMessage(text);
    };
    p.showmodal = [](QDialog* window) {
        fakes().modals << window;
        window->setResult(0);
        window->show();
        const auto it = fakes().scripts.find(window);
        if (it == fakes().scripts.end()) {
            ADD_FAILURE() << "a window came up that the test did not script: " << window->windowTitle().toStdString();
        } else {
            const auto actions = it->second; // the script may replace itself
            actions();
        }
        if (window->isVisible()) {
            ADD_FAILURE() << "the window stayed open after its script: " << window->windowTitle().toStdString();
            window->hide();
        }
        return window->result();
    };
    p.centrecursor = [] { ++fakes().cursorCentred; };
    p.beep = [] { ++fakes().beeps; };
    p.pause = [](int ms) { fakes().pauses << ms; };
    p.timeofday = [] { return fakes().timeOfDay; };
    p.msSinceMidnight = [] { return fakes().msSinceMidnight; };
    p.shortdate = [] { return fakes().shortDate; };
    p.longtime = [] { return fakes().longTime; };
    // Answers as the real dialog does: a name typed without the suffix gets it.
    p.savefilename = [](const QString&, const QString&, const QString& suffix) {
        return withDefaultSuffix(fakes().saveAnswer, suffix);
    };
}

void GameTest::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    previousFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    // What earlier tests left in the event queue (a launcher's activation
    // starts a new game, writing its settings file) happens now, in this
    // test's folder, and not inside this test's own waits.
    QCoreApplication::processEvents();
    // Nothing of an earlier test reaches this one: a new set of windows (with
    // their timers, lists, ticks, sizes and whatever was queued for them), the
    // game record from its defaults, the desktop fakes installed anew.
    destroyWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    game = GameState{};
    for (StrainEntry& entry : StrainCatalogue)
        entry = StrainEntry{};
    randSeed = 0;
    createwindows();
    fakes() = Fakes{};
    installFakes();
    Form1->restarter();
    fakes().messages.clear();
    fakes().modals.clear();
}

void GameTest::TearDown()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QDir::setCurrent(previousFolder);
    fakes().scripts.clear();
    fakes().onMessage = nullptr;
}

void mouseClick(QWidget* target, QPoint at, Qt::MouseButton button)
{
    const QPointF global = target->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void mouseClick(QWidget* target, Qt::MouseButton button)
{
    mouseClick(target, target->rect().center(), button);
}

void clickRow(QListWidget* list, int row, Qt::MouseButton button)
{
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr) << "no row " << row;
    const QRect rect = list->visualItemRect(item);
    ASSERT_TRUE(list->viewport()->rect().contains(rect.center())) << "row " << row << " is out of sight";
    mouseClick(list->viewport(), rect.center(), button);
}

void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

void writeBytes(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(name);
    ASSERT_EQ(file.write(bytes), bytes.size()) << qPrintable(name);
}

QByteArray readBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void spinFor(int ms)
{
    // A nested loop that sleeps between events, as the game's own loop does.
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool spinUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= ms)
            return false;
        spinFor(5);
    }
    return true;
}

uint32_t seedWhere(const std::function<bool()>& draws, uint32_t from)
{
    for (uint32_t seed = from; seed < from + 2000000; ++seed) {
        randSeed = seed;
        if (draws()) {
            randSeed = seed;
            return seed;
        }
    }
    ADD_FAILURE() << "no seed gives those draws";
    return 0;
}

void quietSpecial()
{
    seedWhere([] { return Random(60) >= 31; });
}
