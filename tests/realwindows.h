// The real-window tour's fixture: a game in real windows on an X display (the
// tests run under Xvfb as their own CTest entry), with a way to photograph the
// screen into build/screenshots/ for people to look at. Elsewhere these tests
// skip. Every suite of the tour is named RealWindows..., so that CTest runs all
// of them, and only them, under Xvfb.
#pragma once
#include "tests/fixture.h"
#include "core/launcher.h"
#include "ui/forms.h"
#include "ui/mainwindow.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>

class RealWindows : public GameTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs a real X display";
        GameTest::SetUp();
        Form24->showbackdrop();
        Form2->centreOnScreen();
        Form2->show();
    }
    // Lets the windows draw, then photographs the whole screen.
    static void snap(const QString& name)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 400) {
            QApplication::processEvents();
            QThread::msleep(20);
        }
        // A run at twice the pixels keeps its photographs apart from the plain ones.
        const QString folder = QCoreApplication::applicationDirPath()
                               + (qApp->devicePixelRatio() > 1 ? QStringLiteral("/screenshots/2x")
                                                               : QStringLiteral("/screenshots"));
        QDir().mkpath(folder);
        QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};

