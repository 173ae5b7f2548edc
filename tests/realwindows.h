// SPDX-License-Identifier: GPL-3.0-or-later
// The real-window tour's fixture: a game in real windows on an X display (the
// tests run under Xvfb as their own CTest entry), with a way to photograph the
// screen into build/screenshots/ for people to look at. Elsewhere these tests
// skip. Every suite of the tour is named RealWindows..., so that CTest runs all
// of them, and only them, under Xvfb.
#pragma once
#include "core/launcher.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/mainwindow.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <functional>

class RealWindows : public GameTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs a real X display";
        GameTest::SetUp();
        Form24->showBackdrop();
        Form2->centreOnScreen();
        Form2->show();
    }

    static QString screenshotFolder()
    {
        // A run at twice the pixels keeps its photographs apart from the plain ones.
        const QString folder = QCoreApplication::applicationDirPath()
                               + (qApp->devicePixelRatio() > 1 ? QStringLiteral("/screenshots/2x")
                                                               : QStringLiteral("/screenshots"));
        QDir().mkpath(folder);
        return folder;
    }

    // Waits, with the windows running, until `ready` holds. After the deadline
    // the test fails with what was on the screen: a screenshot and the windows.
    static bool waitFor(const std::function<bool()>& ready, const char* what, int deadlineMs = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!ready()) {
            if (clock.elapsed() > deadlineMs) {
                const QString shot = screenshotFolder() + QStringLiteral("/failed-wait.png");
                QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
                std::string windows;
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (!w->isVisible())
                        continue;
                    const QRect g = w->frameGeometry();
                    windows += "\n  \"" + w->windowTitle().toStdString() + "\" at " + std::to_string(g.x()) + ","
                               + std::to_string(g.y()) + " " + std::to_string(g.width()) + "x"
                               + std::to_string(g.height()) + (w->isActiveWindow() ? " (active)" : "");
                }
                ADD_FAILURE() << "waited " << deadlineMs << " ms for " << what << "; the screen is in "
                              << shot.toStdString() << "; the windows up:" << windows;
                return false;
            }
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    // Every window that is up is on the screen and has drawn itself.
    static bool allDrawn()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !(w->windowHandle() && w->windowHandle()->isExposed()))
                return false;
        return true;
    }

    // Lets the windows draw, then photographs the whole screen.
    static void snap(const QString& name)
    {
        waitFor(allDrawn, "the windows to show");
        // what is shown has been painted: the paint events of this round are done
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(screenshotFolder() + QLatin1Char('/') + name
                                                             + QStringLiteral(".png"));
    }
};
