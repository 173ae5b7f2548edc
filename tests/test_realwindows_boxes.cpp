// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own message box on a real X display: centred on the screen, its
// OK button under the spot where the auto cursor puts the pointer, whatever
// the length of the text. CTest runs this suite at 1280 x 800 (with the rest of
// the tour) and again at 1920 x 1080.
#include "tests/realwindows.h"
#include "ui/kit/platform.h"
#include <QCursor>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

namespace {

// Where the auto cursor puts the pointer: the middle of the desktop's width,
// a thirtieth of its height below the middle.
QPoint cursorSpot()
{
    const QRect desk = QGuiApplication::primaryScreen()->geometry();
    return {desk.x() + desk.width() / 2, desk.y() + desk.height() / 2 + desk.height() / 30};
}

} // namespace

class RealWindowsMessageBox : public RealWindows {};

TEST_F(RealWindowsMessageBox, OkLiesUnderTheAutoCursorAtAnyLength)
{
    const QString texts[] = {
        QStringLiteral("OK"),
        QStringLiteral("do not forget to water your plants!"),
        QStringLiteral("Kali Black Mist is know as Piece of \"Worse Quality\". But this is just a estimated value."),
        QString(QStringLiteral("Harvest Time: You got 172g of HammerComaBongGrass. ")).repeated(12),
    };
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    std::printf("screen %d x %d\n", screen.width(), screen.height());
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(40).toStdString());
        bool clicked = false, missed = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = nullptr;
            waitFor([&] {
                box = QApplication::activeModalWidget();
                return box && box->isVisible() && box->windowHandle()->isExposed();
            }, "the message box");
            if (!box)
                return;
            auto* ok = box->findChild<QPushButton*>();
            ASSERT_NE(ok, nullptr);
            // The box itself stands in the middle (a desktop's title bar comes on top of that).
            const QRect area = box->geometry();
            EXPECT_LE(std::abs(area.center().x() - screen.center().x()), 1);
            EXPECT_LE(std::abs(area.center().y() - screen.center().y()), 1);
            EXPECT_TRUE(screen.contains(box->frameGeometry()));
            const QRect button(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            EXPECT_TRUE(button.contains(cursorSpot())) << "the spot (" << cursorSpot().x() << ", " << cursorSpot().y()
                                                       << ") is off the button at (" << button.x() << ", " << button.y()
                                                       << ") " << button.width() << " x " << button.height();
            snap(QStringLiteral("message-box-%1-%2").arg(screen.width()).arg(text.size()));
            // The pointer goes where the auto cursor puts it, and the X server clicks there.
            qtPlatform().centrecursor();
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
            clicked = true;
            // A click that missed leaves the box up: close it, so that the test ends.
            QTimer::singleShot(15000, box, [box, &missed] {
                missed = box->isVisible();
                box->close();
            });
        });
        qtPlatform().showmessage(text);
        EXPECT_TRUE(clicked);
        EXPECT_FALSE(missed) << "the click at the auto cursor's spot did not close the box";
    }
}

// A word with no place to break it (a folder's name in "Saved as : ...") is
// shown whole: the box grows to hold it, up to the screen's width, and a word
// wider than the screen breaks where the box ends. Every line of the text
// fits in the box's text area, so nothing is cut at either edge.
TEST_F(RealWindowsMessageBox, ALongWordIsShownWhole)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QString folder = QStringLiteral("HerbHustleScoresFromTheLongSummerOfTwentyTwentySixKeptForMyGrandchildren_2026abc");
    ASSERT_EQ(folder.size(), 80);
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"a folder name of 80 letters", QStringLiteral("Saved as : /home/player/") + folder + QStringLiteral("/bonus.jpg")},
        {"a word wider than the screen", QStringLiteral("Saved as : ") + QStringLiteral("Zwölfhundertvierundachtzig").repeated(30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QDialog* box = nullptr;
            waitFor([&] {
                box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                return box && box->isVisible() && box->windowHandle()->isExposed();
            }, "the message box");
            if (!box)
                return;
            seen = true;
            auto* label = box->findChild<QLabel*>();
            ASSERT_NE(label, nullptr);
            // The whole text is there, whatever break points it was given.
            QString shown = label->text();
            shown.remove(QChar(0x200B));
            EXPECT_EQ(shown, c.text);
            // What the label draws, laid out as it lays it out, fits inside it.
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, label->width(), 100000), Qt::AlignCenter | Qt::TextWordWrap, label->text());
            EXPECT_LE(needed.width(), label->width()) << "the text is cut at its sides";
            EXPECT_LE(needed.height(), label->height()) << "the text is cut at its top and bottom";
            EXPECT_TRUE(box->rect().contains(label->geometry()));
            EXPECT_TRUE(screen.contains(box->frameGeometry()));
            snap(QStringLiteral("message-box-long-word-%1").arg(c.text.size()));
            box->accept();
        });
        qtPlatform().showmessage(c.text);
        EXPECT_TRUE(seen);
    }
    // The second word is really wider than the screen.
    EXPECT_GT(QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Zwölfhundertvierundachtzig").repeated(30)),
              screen.width());
}
