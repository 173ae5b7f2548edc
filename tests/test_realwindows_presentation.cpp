// The main window's decoration and the extras in real windows: the clip
// playing, the logo in mid-swing, the bonus picture, the pause picture and
// the help windows, each photographed into build/screenshots/.
#include "core/gamestate.h"
#include "tests/realwindows.h"
#include "ui/bonus.h"
#include "ui/forms.h"
#include "ui/help.h"
#include "ui/mainwindow.h"
#include "ui/platform.h"
#include "ui/presentation.h"
#include "ui/video.h"
#include <QCursor>
#include <QLineEdit>
#include <QThread>

namespace {

// Lets the windows draw for `ms`, timers and all.
void run(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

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
    Form2->playvideo();
    run(1500);
    ASSERT_TRUE(Form2->Animate1->playing());
    EXPECT_GT(Form2->Animate1->position(), 4);
    snapWindow(QStringLiteral("main-clip-and-logo"), Form2);
    run(4500);
    EXPECT_FALSE(Form2->Animate1->playing());
    EXPECT_EQ(Form2->Animate1->position(), 40);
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
    run(100);
    platform().centrecursor = saved;
    EXPECT_EQ(QCursor::pos(), QPoint(desk.width() / 2, desk.height() / 2 + desk.height() / 30));
    EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("Autocursor off")});
}
