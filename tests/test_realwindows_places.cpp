// Where the game's windows stand when they come up again, with the real modal
// showing. On bare Xvfb every window stands where it was put; CTest also runs
// this suite under a window manager (where one is installed), which draws
// frames and places windows the way a player's desktop does.
#include "core/gamestate.h"
#include "core/launcher.h"
#include "shop/shopwindow.h"
#include "supply/growwindow.h"
#include "tests/realwindows.h"
#include "ui/history.h"
#include "ui/platform.h"
#include <QPushButton>
#include <QTimer>

class RealWindowsPlaces : public RealWindows {
protected:
    // New windows that have never been shown, as at the program's start, and
    // the real modal showing.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs a real X display";
        GameTest::SetUp();
        platform().showmodal = qtPlatform().showmodal;
    }

    // Where the window's frame stands once the desktop has put it down: it is
    // up, drawn, and has not moved for a while.
    static QPoint placed(QWidget* window)
    {
        QRect last;
        QElapsedTimer still;
        still.start();
        waitFor([&] {
            if (!window->isVisible() || !window->windowHandle()->isExposed())
                return false;
            if (window->frameGeometry() != last) {
                last = window->frameGeometry();
                still.restart();
            }
            return still.elapsed() > 300;
        }, "the window to settle");
        return window->frameGeometry().topLeft();
    }
};

TEST_F(RealWindowsPlaces, TheMainWindowStandsWhereItStoodWhenItsGameBegins)
{
    showlauncher();
    QPoint duringQuestion, whilePlaying;
    QTimer::singleShot(0, [&] {
        waitFor([] { return Form15->isVisible(); }, "the first-time question");
        duringQuestion = placed(Form2);
        Form15->Button2->click(); // "No, thanks."
        QTimer::singleShot(0, [&] {
            waitFor([] { return Form2->isVisible(); }, "the game's main window");
            whilePlaying = placed(Form2);
            game.allowClose = 1;
            Form2->closeForm();
        });
    });
    Form1->Button1Click();
    EXPECT_EQ(whilePlaying, duringQuestion);
    Form24->hide();
}

TEST_F(RealWindowsPlaces, EachWindowOpensWhereItOpenedBefore)
{
    struct Window {
        const char* name;
        GameWindow* window;
        std::function<void()> close;
    };
    const Window windows[] = {
        {"shop", Form7, [] {
             Form7->shopMayClose = true;
             Form7->closeForm();
         }},
        {"grow window", Form5, [] { Form5->Button2->click(); }},
        {"history", Form8, [] { Form8->closeForm(); }},
    };
    for (const Window& w : windows) {
        QList<QPoint> places;
        for (int time = 0; time < 3; ++time) {
            w.window->centreOnScreen();
            QTimer::singleShot(0, [&] {
                places << placed(w.window);
                w.close();
            });
            showmodal(w.window);
        }
        EXPECT_EQ(places.value(1), places.value(0)) << w.name;
        EXPECT_EQ(places.value(2), places.value(0)) << w.name;
    }
}

// A window put away gives back its memory on the X side and ours (its native
// window and the pixels behind it), and comes up again whole, where it stood.
TEST_F(RealWindowsPlaces, AHiddenWindowLetsGoOfItsPixelsAndComesBackWhole)
{
    Form8->centreOnScreen();
    Form8->show();
    const QPoint before = placed(Form8);
    const QImage drawn = Form8->grab().toImage();
    Form8->hide();
    waitFor([] { return !Form8->testAttribute(Qt::WA_WState_Created); }, "the hidden window to let go");
    EXPECT_EQ(Form8->windowHandle(), nullptr);

    Form8->show();
    EXPECT_EQ(placed(Form8), before);
    EXPECT_EQ(Form8->grab().toImage(), drawn);
    // Shown again at once, before the window could let go, it stays as it is.
    Form8->hide();
    Form8->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form8->testAttribute(Qt::WA_WState_Created));
    EXPECT_TRUE(Form8->isVisible());
    Form8->hide();
}
