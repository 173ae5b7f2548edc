// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's decoration and the extras in real windows: the clip
// playing, the logo in mid-swing, the bonus picture, the pause picture and
// the help windows, each photographed into build/screenshots/.
#include "core/gamestate.h"
#include "core/random.h"
#include "supply/growwindow.h"
#include "tests/realwindows.h"
#include "ui/bonus.h"
#include "ui/forms.h"
#include "ui/help.h"
#include "ui/kit/controls.h"
#include "ui/kit/gamewindow.h"
#include "ui/kit/platform.h"
#include "ui/kit/video.h"
#include "ui/kit/xdisplay.h"
#include "ui/mainwindow.h"
#include "ui/presentation.h"
#include <QCursor>
#include <QLineEdit>
#include <QBackingStore>
#include <QAbstractNativeEventFilter>
#include <QThread>
#include <xcb/xcb.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h> // after Qt: it defines names Qt uses

namespace {

// A window's caption as another program sees it on the display: its
// WM_NAME and _NET_WM_NAME properties, read over a connection of its own.
QStringList captionOnTheDisplay(Display* display, WId window)
{
    QStringList found;
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (const char* property : {"WM_NAME", "_NET_WM_NAME"}) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* value = nullptr;
        const Atom atom = XInternAtom(display, property, False);
        if (XGetWindowProperty(display, window, atom, 0, 1024, False, AnyPropertyType, &type, &format, &items,
                               &after, &value) == Success
            && value) {
            const QByteArray bytes(reinterpret_cast<const char*>(value), int(items));
            found << (type == utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes));
            XFree(value);
        } else {
            found << QString();
        }
    }
    return found;
}

// Counts the property changes the display tells the game of, by property.
class PropertyNews : public QAbstractNativeEventFilter {
public:
    explicit PropertyNews(WId window) : window(window) { qApp->installNativeEventFilter(this); }
    ~PropertyNews() override { qApp->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* news = static_cast<const xcb_property_notify_event_t*>(message);
            if (news->window == window)
                heard[news->atom] += 1;
        }
        return false;
    }
    const WId window;
    QHash<xcb_atom_t, int> heard;
};

} // namespace

class RealWindowsPresentation : public RealWindows {
protected:
    // Photographs the screen, and the window alone beside it as <name>-window.png.
    static void snapWindow(const QString& name, QWidget* window)
    {
        snap(name);
        const QRect area = window->frameGeometry();
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QGuiApplication::primaryScreen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .save(folder + QLatin1Char('/') + name + QStringLiteral("-window.png"));
    }

    void TearDown() override
    {
        Form2->Animate1->open(QString());
        RealWindows::TearDown();
    }
};

TEST_F(RealWindowsPresentation, TheClipPlaysWhileTheLogoSwings)
{
    ASSERT_TRUE(Form2->Animate1->open(QStringLiteral(HERB_SOURCE_DIR "/assets/ghv.avi")));
    game.logoTick = 32;
    Form2->Timer2Timer(); // the widest swing
    Form2->playVideo();
    spinFor(1500);
    ASSERT_TRUE(Form2->Animate1->playing());
    EXPECT_GT(Form2->Animate1->position(), 4);
    snapWindow(QStringLiteral("main-clip-and-logo"), Form2);
    spinFor(4500);
    EXPECT_FALSE(Form2->Animate1->playing());
    EXPECT_EQ(Form2->Animate1->position(), 40);
}

// A new caption goes to the display in both of its properties as soon as it
// is set, before the game handles anything else: the two answers the display
// sends back then arrive together and wake the game once. (Read over another
// connection, which the display may serve first: it is read until it shows.)
TEST_F(RealWindowsPresentation, ANewCaptionIsOnTheDisplayAtOnceInBothItsProperties)
{
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    Form5->show();
    spinFor(200);
    for (const QString& caption : {captionRow(1), captionRow(47), QStringLiteral("  12:34:56 Late evening")}) {
        for (QWidget* window : {static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form5)}) {
            showCaption(window, caption);
            // The game does nothing more meanwhile: what it left unsent stays so.
            QElapsedTimer waited;
            waited.start();
            while (captionOnTheDisplay(other, window->winId()) != QStringList({caption, caption})
                   && waited.elapsed() < 1000)
                QThread::msleep(10);
            EXPECT_EQ(captionOnTheDisplay(other, window->winId()), QStringList({caption, caption}));
        }
    }
    Form5->hide();
    XCloseDisplay(other);
}

// The launcher's caption changes every second. The display does not tell the
// game of its own caption (that news woke it twice a second for nothing),
// while a change another program makes to the window still reaches it: the
// desktop tells of a minimise that way.
TEST_F(RealWindowsPresentation, TheGameIsNotToldOfItsOwnCaption)
{
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    Form5->show();
    spinFor(200);
    PropertyNews news(Form5->winId());
    const Atom names[] = {XA_WM_NAME, XInternAtom(other, "_NET_WM_NAME", False)};
    const Atom probe = XInternAtom(other, "HERB_PROBE", False);
    for (const QString& caption : {captionRow(1), QString(), QStringLiteral("  12:34:56 Late evening")}) {
        SCOPED_TRACE(caption.toStdString());
        showCaption(Form5, caption);
        const long one = 1;
        XChangeProperty(other, Window(Form5->winId()), probe, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&one), 1);
        XSync(other, False);
        ASSERT_TRUE(waitFor([&] { return news.heard.value(probe) > 0; }, "the other program's change"));
        // The display may take the other program's requests before the game's.
        ASSERT_TRUE(waitFor([&] { return captionOnTheDisplay(other, Form5->winId()) == QStringList({caption, caption}); },
                            "the caption on the display"));
        spinFor(50);
        for (const Atom name : names)
            EXPECT_EQ(news.heard.value(xcb_atom_t(name)), 0);
        news.heard.clear();
    }
    Form5->hide();
    XCloseDisplay(other);
}

// The two empty rows of the caption table leave the title bar empty: no name
// of the program's own stands in for them, also when a window comes up again
// on a native window made anew.
TEST_F(RealWindowsPresentation, AnEmptyCaptionIsEmptyOnTheDisplay)
{
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    Form5->show();
    spinFor(200);
    const QList<QWidget*> windows{Form2, Form5};
    auto showsOnTheDisplay = [&](const QString& caption, const char* when) {
        for (QWidget* window : windows) {
            QElapsedTimer waited;
            waited.start();
            while (captionOnTheDisplay(other, window->winId()) != QStringList({caption, caption})
                   && waited.elapsed() < 1000) {
                QApplication::processEvents();
                QThread::msleep(10);
            }
            EXPECT_EQ(captionOnTheDisplay(other, window->winId()), QStringList({caption, caption}))
                << when << (window == Form2 ? ", the main window" : ", the grow window");
        }
    };
    for (int row : {12, 72}) {
        SCOPED_TRACE(row);
        ASSERT_EQ(captionRow(row), QString());
        showCaption(Form2, captionRow(1));
        showCaption(Form5, captionRow(1));
        showsOnTheDisplay(captionRow(1), "before");
        // Both draws of the day come from the same clock: both windows get the row.
        fakes().msSinceMidnight = seedWhere([row] { return Random(90) + 1 == row; });
        Form2->captionchanger();
        EXPECT_EQ(game.captionPick, row);
        showsOnTheDisplay(QString(), "drawn");
        // Put away, each window lets go of its native window; shown again, it has a new one.
        for (QWidget* window : windows)
            window->hide();
        ASSERT_TRUE(waitFor([&] { return !Form2->testAttribute(Qt::WA_WState_Created)
                                         && !Form5->testAttribute(Qt::WA_WState_Created); },
                            "the hidden windows to let go"));
        for (QWidget* window : windows)
            window->show();
        ASSERT_TRUE(waitFor(allDrawn, "the windows to come back"));
        showsOnTheDisplay(QString(), "shown again");
    }
    Form5->hide();
    XCloseDisplay(other);
}

// The backdrop's picture is on the screen, kept there by the display: where a
// window goes away, the display paints the picture back by itself. A display
// that cannot keep it (fewer colours) shows the picture all the same, painted
// by the game (a CTest entry runs this at 16 bits a pixel).
TEST_F(RealWindowsPresentation, TheDisplayKeepsTheBackdropsPicture)
{
    ASSERT_TRUE(waitFor(allDrawn, "the backdrop and the main window"));
    const bool kept = displayKeepsPictures();
    EXPECT_EQ(kept, QGuiApplication::primaryScreen()->depth() == 24);
    EXPECT_EQ(Form24->pictureOnDisplay(), kept);
    EXPECT_EQ(Form24->Image1->isVisible(), !kept);
    // The picture as the game paints it anywhere else, at the backdrop's size.
    Picture painted(QStringLiteral("backdrop"));
    painted.resize(Form24->size());
    const QImage expected = painted.grab().toImage();
    const QRect area = Form24->geometry();
    auto onScreen = [&] {
        QApplication::processEvents();
        return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    };
    // The screen shows the picture at each spot, give or take 16 in each colour.
    auto showsThePicture = [&](const std::vector<QPoint>& spots, const char* where) {
        const QImage screen = onScreen();
        const qreal ratio = screen.width() / qreal(area.width());
        for (QPoint spot : spots) {
            const QPoint pixel = (QPointF(spot) * ratio).toPoint();
            const QColor a = screen.pixelColor(pixel), b = expected.pixelColor(pixel);
            EXPECT_TRUE(std::abs(a.red() - b.red()) <= 16 && std::abs(a.green() - b.green()) <= 16
                        && std::abs(a.blue() - b.blue()) <= 16)
                << where << spot.x() << "," << spot.y() << ": " << a.name().toStdString() << " against "
                << b.name().toStdString();
        }
    };
    const QRect where = Form2->geometry().translated(-area.topLeft());
    showsThePicture({{8, 8}, {area.width() - 9, 8}, {8, area.height() - 9}, {area.width() - 9, area.height() - 9}},
                    "");
    // Kept by the display, the game holds no pixels for the window: Qt never gave it any.
    EXPECT_EQ(Form24->backingStore()->size().isValid(), !kept);

    Form2->hide();
    ASSERT_TRUE(waitFor([] { return !Form2->isVisible(); }, "the main window to go"));
    spinFor(300);
    showsThePicture({where.center(), where.topLeft() + QPoint(20, 20), where.bottomRight() - QPoint(20, 20)},
                    "where the main window was, ");
    snap(QStringLiteral("backdrop-alone"));
    EXPECT_EQ(Form24->backingStore()->size().isValid(), !kept);
    if (!kept)
        return;

    // Between games the backdrop is away and lets go of its native window; at
    // the next Play a new one takes the picture the display kept, neither read
    // nor scaled again (that took the game some 15 ms of every Play).
    const int scalings = Form24->onTheDisplay.scalings();
    EXPECT_GE(scalings, 1);
    Form24->hide();
    ASSERT_TRUE(waitFor([] { return !Form24->testAttribute(Qt::WA_WState_Created); }, "the backdrop to let go"));
    Form24->showBackdrop();
    ASSERT_TRUE(waitFor([] { return Form24->isVisible(); }, "the backdrop to come back"));
    spinFor(300);
    showsThePicture({{8, 8}, where.center(), {area.width() - 9, area.height() - 9}}, "shown again, ");
    EXPECT_EQ(Form24->onTheDisplay.scalings(), scalings);
}

TEST_F(RealWindowsPresentation, TheBonusPictureBehindItsKey)
{
    script(Form27, [] {
        snapWindow(QStringLiteral("bonus-picture"), Form27);
        Form27->closeForm();
    });
    script(Form32, [] {
        Form32->Edit1->setText(QStringLiteral("r4t8j2"));
        snapWindow(QStringLiteral("keycheck"), Form32);
        Form32->Edit1->setText(kBonusKey);
    });
    Form2->BonusBackgroundPicture1Click();
    EXPECT_EQ(fakes().modals, (QList<QDialog*>{Form32, Form27}));
}

TEST_F(RealWindowsPresentation, PauseAndTheHelpWindows)
{
    const std::pair<QDialog*, const char*> windows[] = {
        {Form18, "pause"}, {Form26, "known-problems"}, {Form40, "important"}, {Form16, "introduction"}, {Form38, "logo-window"},
    };
    for (const auto& [window, name] : windows)
        script(window, [w = window, n = name] {
            snapWindow(QString::fromLatin1(n), w);
            static_cast<GameWindow*>(w)->closeForm();
        });
    Form2->Pause1Click();
    Form2->Knownproblems1Click();
    Form2->ImportantRead1Click();
    Form2->Shortgeneralintroduction1Click();
    Form2->Image2Click();
    EXPECT_EQ(fakes().modals.size(), 5);
}

TEST_F(RealWindowsPresentation, AutoCursorPutsTheRealPointerOnTheBox)
{
    const auto saved = platform().centrecursor;
    platform().centrecursor = qtPlatform().centrecursor;
    const QRect desk = QGuiApplication::primaryScreen()->geometry();
    QCursor::setPos(5, 5);
    game.autoCursor = 1;
    Form2->AutoCursoronoff1Click(); // switching off still moves it
    spinFor(100);
    platform().centrecursor = saved;
    EXPECT_EQ(QCursor::pos(), QPoint(desk.width() / 2, desk.height() / 2 + desk.height() / 30));
    EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("Autocursor off")});
}
