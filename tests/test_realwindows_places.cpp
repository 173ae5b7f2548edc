// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "ui/kit/platform.h"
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
    showLauncher();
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

// Last of all: Xlib defines names (Button1, Button2) that the game's windows use.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A window as the display shows it: where its frame stands (with the title bar
// a desktop puts on it; bare Xvfb puts none), where its own area stands, and
// whether it is maximised. Read over a connection of its own, from the display
// itself: Qt's own record of a window's place may lag behind it.
using Look = std::tuple<QRect, QRect, bool>;
Look lookOnTheDisplay(Display* display, Window window)
{
    XWindowAttributes attributes;
    int x = 0, y = 0;
    Window child = 0;
    if (!XGetWindowAttributes(display, window, &attributes)
        || !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return {};
    const QRect area(x, y, attributes.width, attributes.height);
    auto property = [&](const char* name, Atom type) {
        QList<long> values;
        Atom actual = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False, type, &actual,
                               &format, &items, &after, &data) == Success && data) {
            if (format == 32)
                for (unsigned long i = 0; i < items; ++i)
                    values << reinterpret_cast<long*>(data)[i];
            XFree(data);
        }
        return values;
    };
    const QList<long> extents = property("_NET_FRAME_EXTENTS", XA_CARDINAL); // left, right, top, bottom
    const QRect frame = extents.size() == 4 ? area.adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]))
                                            : area;
    const QList<long> state = property("_NET_WM_STATE", XA_ATOM);
    const bool maximised = state.contains(long(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False)))
                           && state.contains(long(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False)));
    return {frame, area, maximised};
}

} // namespace

// The backdrop wears one look, the one it has at the game's start: maximised,
// its title bar on the screen. Put away with "Full Screen on/off" and brought
// back, as often as the player likes, or brought to the front after a razzia,
// it comes back the same.
TEST_F(RealWindowsPlaces, TheBackdropLooksTheSameAfterFullScreenOffAndOn)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    // The display's pixels, as the looks are measured (Qt's own may be larger).
    const QRect screen(0, 0, DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display)));
    // The look once the desktop has put the backdrop down: up, drawn, and
    // the same for a while.
    auto look = [&] {
        Look last;
        QElapsedTimer still;
        still.start();
        waitFor([&] {
            if (!Form24->isVisible() || !Form24->windowHandle()->isExposed())
                return false;
            const Look now = lookOnTheDisplay(display, Window(Form24->winId()));
            if (now != last) {
                last = now;
                still.restart();
            }
            return still.elapsed() > 300;
        }, "the backdrop to settle");
        return last;
    };
    Form24->showBackdrop(); // as "PLAY" does
    Form2->centreOnScreen();
    Form2->show();
    const Look atStart = look();
    EXPECT_TRUE(std::get<2>(atStart)) << "not maximised";
    EXPECT_TRUE(screen.contains(std::get<0>(atStart))) << "the title bar is off the screen";
    for (int time = 1; time <= 3; ++time) {
        SCOPED_TRACE(time);
        if (time < 3) {
            Form2->FullScreenonoff1Click(); // off
            ASSERT_TRUE(waitFor([] { return !Form24->testAttribute(Qt::WA_WState_Created); }, "the backdrop to go"));
            Form2->FullScreenonoff1Click(); // on
        } else {
            // After a razzia it comes to the front at once, on the native window it had.
            Form24->hide();
            Form24->showBackdrop();
        }
        EXPECT_EQ(look(), atStart);
    }
    Form24->hide();
    XCloseDisplay(display);
}
