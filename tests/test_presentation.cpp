// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's decoration: the daily captions, the left picture, the
// title logo, the pause picture and the two options.
#include "core/account.h"
#include "core/gamestate.h"
#include "core/launcher.h"
#include "core/random.h"
#include "shop/shopwindow.h"
#include "supply/growwindow.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include "ui/kit/restingclock.h"
#include "ui/kit/video.h"
#include "ui/mainwindow.h"
#include "ui/presentation.h"
#include <QAction>
#include <QEnterEvent>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <functional>

namespace {

// A clock reading from which the first caption draw gives `row`.
qint64 clockForRow(int row)
{
    for (qint64 ms = 0; ms < 86400000; ++ms) {
        randSeed = uint32_t(ms);
        if (Random(90) + 1 == row)
            return ms;
    }
    ADD_FAILURE() << "no clock reading gives row " << row;
    return 0;
}

// The clock reads the given times one after the other, for as long as the test runs.
class ClockSequence {
public:
    explicit ClockSequence(QList<qint64> times) : saved(platform().msSinceMidnight), left(std::move(times))
    {
        platform().msSinceMidnight = [this] { return left.size() > 1 ? left.takeFirst() : left.first(); };
    }
    ~ClockSequence() { platform().msSinceMidnight = saved; }

private:
    std::function<qint64()> saved;
    QList<qint64> left;
};

int shownLeftPicture()
{
    int shown = -1;
    for (int i = 0; i < 15; ++i)
        if (!Form2->leftPictures[i]->isHidden()) {
            EXPECT_EQ(shown, -1) << "two left pictures at once";
            shown = i;
        }
    return shown;
}

// Counts the controls of a window shown or hidden while it lives.
struct ShowsAndHides : QObject {
    explicit ShowsAndHides(QWidget* window) : window(window) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && o->isWidgetType() && o != window
            && window->isAncestorOf(static_cast<QWidget*>(o)))
            ++count;
        return false;
    }
    QWidget* window;
    int count = 0;
};

int shownLogo()
{
    EXPECT_EQ(Form2->Image2->pictureName(), TForm2::logoPictureName(Form2->logoOnShow()));
    return int(Form2->logoOnShow());
}

} // namespace

class PresentationTest : public GameTest {};

TEST_F(PresentationTest, EachDrawPicksARowOfTheTable)
{
    struct Case {
        int row;
        const char* caption; // nullptr: the caption stays as it was
    };
    const Case cases[] = {
        {1, "Spend me money!"},
        {5, "www.example.org/herbhustle"},
        {11, nullptr},
        {12, ""},
        {14, "D u V e K   2 0 0 2"},
        {28, "12.12.2026"}, // the fake clock's short date
        {31, "I don\u00b4t want go to work tomorrow."},
        {37, "www.example.org/herbhustle"},
        {48, "_.-:| GHV |:-._"},
        {50, "_.-:| GHV |:-._"},
        {51, "3\u00b0 cool beer...yeeeah"},
        {52, "Too high to write something |-\\ /-|"},
        {64, "Could a saint heat a burrito so hot that even he could not eat it?"},
        {65, "c=SQR(a\u00b2+b\u00b2+2ab*cos(gamma)) <=> gamma=arcos((c\u00b2-a\u00b2-b)/2ab)"},
        {72, ""},
        {90, "On top of a mountain time runs faster than in the valley."},
    };
    for (const Case& c : cases) {
        fakes().msSinceMidnight = clockForRow(c.row);
        game.randomCaption = QStringLiteral("before");
        Form2->setWindowTitle(QStringLiteral("before"));
        Form5->setWindowTitle(QStringLiteral("before"));
        Form2->captionchanger();
        const QString expected = c.caption ? QString::fromUtf8(c.caption) : QStringLiteral("before");
        EXPECT_EQ(game.captionPick, c.row);
        EXPECT_EQ(game.randomCaption, expected) << "row " << c.row;
        // The same clock twice gives the same row to both windows.
        EXPECT_EQ(Form2->windowTitle(), expected) << "row " << c.row;
        EXPECT_EQ(Form5->windowTitle(), expected) << "row " << c.row;
        // Each draw reseeds from the clock, whatever the generator stood at.
        randSeed = 777;
        Form2->captiones();
        EXPECT_EQ(randSeed, uint32_t(fakes().msSinceMidnight) * 134775813u + 1u);
    }
}

TEST_F(PresentationTest, ADrawOfElevenKeepsTheCaptionItFollows)
{
    {
        // Second draw 11: the grow window gets the main window's new caption.
        ClockSequence clock({clockForRow(3), clockForRow(11)});
        Form5->setWindowTitle(QStringLiteral("old grow caption"));
        Form2->captionchanger();
        EXPECT_EQ(Form2->windowTitle(), QStringLiteral("P e a c e"));
        EXPECT_EQ(Form5->windowTitle(), QStringLiteral("P e a c e"));
    }
    {
        // First draw 11: the main window gets the last caption drawn, whatever window it was for.
        ClockSequence clock({clockForRow(11), clockForRow(7)});
        game.randomCaption = QStringLiteral("Yeah..!");
        Form2->setWindowTitle(QStringLiteral("something else"));
        Form2->captionchanger();
        EXPECT_EQ(Form2->windowTitle(), QStringLiteral("Yeah..!"));
        EXPECT_EQ(Form5->windowTitle(), QStringLiteral("MUSIC is good for your health"));
    }
}

TEST_F(PresentationTest, BeginDayDrawsTheCaptionsAndPlaysTheClip)
{
    script(Form7, [] { Form7->Button2Click(); });
    script(Form14, [] {
        Form14->Memo1Click();
        quietSpecial();
    });
    ASSERT_TRUE(Form2->Animate1->open(QStringLiteral(HERB_SOURCE_DIR "/assets/ghv.avi")));
    fakes().msSinceMidnight = clockForRow(9);
    game.daysLeft = 20;
    Form2->Button1Click();
    EXPECT_EQ(Form2->windowTitle(), QStringLiteral("Keep your bong clean!"));
    EXPECT_EQ(Form5->windowTitle(), QStringLiteral("Keep your bong clean!"));
    EXPECT_TRUE(Form2->Animate1->playing());
    Form2->Animate1->open(QString());
}

TEST_F(PresentationTest, EveryLeftPictureTakesALeftClickOnly)
{
    Form2->show();
    for (int i = 0; i < 15; ++i) {
        for (Picture* p : Form2->leftPictures)
            p->hide();
        Form2->leftPictures[i]->show();
        for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton, Qt::BackButton}) {
            randSeed = 500 + i;
            mouseClick(Form2->leftPictures[i], other);
            EXPECT_EQ(randSeed, uint32_t(500 + i)) << "picture " << i << ", button " << other;
            EXPECT_EQ(shownLeftPicture(), i);
        }
        randSeed = 500 + i;
        const int expected = Random(14) + 1;
        randSeed = 500 + i;
        mouseClick(Form2->leftPictures[i], Qt::LeftButton);
        EXPECT_EQ(shownLeftPicture(), expected) << "picture " << i;
    }
}

TEST_F(PresentationTest, TwoClicksMayShowTheSamePicture)
{
    Form2->show();
    seedWhere([] { return Random(14) == Random(14); });
    mouseClick(Form2->Image1, Qt::LeftButton);
    const int first = shownLeftPicture();
    EXPECT_GE(first, 1); // never Image1 again
    mouseClick(Form2->leftPictures[first], Qt::LeftButton);
    EXPECT_EQ(shownLeftPicture(), first);
}

TEST_F(PresentationTest, TheLogoSwingsEveryTwentyEightTicks)
{
    // The counter after each tick and the logo picture on show
    // (0 Image2, 1 Image28, 2 Image29, 3 Image30, 4 Image31).
    const std::pair<int, int> ticks[28] = {
        {1, 0},  {2, 0},  {3, 0},  {4, 0},  {5, 0},  {6, 0},  {7, 0},  {8, 0},  {9, 0},  {20, 0},
        {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0}, {28, 0}, {29, 0}, {30, 1},
        {31, 2}, {32, 3}, {33, 4}, {34, 3}, {35, 2}, {36, 1}, {37, 0}, {0, 0},
    };
    Form2->show();
    Form2->logonr0(); // start from another picture: the first tick must bring back the plain logo
    game.logoTick = 0;
    // The pictures take turns on their spot without a control of the window
    // shown or hidden: each such show would have the idle window wait for the
    // display (where is the pointer now?) on every beat of the swing.
    ShowsAndHides seen(Form2);
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 28; ++i) {
            Form2->Timer2Timer();
            QCoreApplication::processEvents();
            EXPECT_EQ(game.logoTick, ticks[i].first) << "tick " << i + 1;
            EXPECT_EQ(shownLogo(), ticks[i].second) << "tick " << i + 1;
            EXPECT_FALSE(game.logoTick >= 11 && game.logoTick <= 19);
        }
    EXPECT_EQ(seen.count, 0);
}

TEST_F(PresentationTest, TheLogoTimerTicksOnItsOwn)
{
    EXPECT_EQ(Form2->Timer2->interval(), 1500);
    EXPECT_FALSE(Form2->Timer2->isActive()); // nobody sees the logo of a hidden window
    // The same timer, its clock hurried for the test; what the counter stands at after each tick.
    QList<int> seen;
    const auto watch = QObject::connect(Form2->Timer2, &QTimer::timeout, [&seen] { seen << game.logoTick; });
    Form2->logoClock->setInterval(5);
    Form2->show();
    ASSERT_TRUE(Form2->Timer2->isActive());
    game.logoTick = 8;
    spinUntil([&seen] { return seen.size() >= 3; }, 2000);
    Form2->logoClock->setInterval(1500);
    QObject::disconnect(watch);
    EXPECT_EQ(seen.mid(0, 3), (QList<int>{9, 20, 21}));
}

TEST_F(PresentationTest, OnlyThePlainLogoOpensItsWindow)
{
    Form2->show();
    script(Form38, [] {
        EXPECT_EQ(Form38->windowTitle(), QStringLiteral("G H V 2"));
        Form38->closeForm();
    });
    for (int i = 1; i < 5; ++i) {
        Form2->showLogo(TForm2::Logo(i));
        mouseClick(Form2->Image2, Qt::LeftButton);
    }
    EXPECT_TRUE(fakes().modals.isEmpty());
    Form2->logonr1();
    mouseClick(Form2->Image2, Qt::RightButton);
    EXPECT_TRUE(fakes().modals.isEmpty());
    mouseClick(Form2->Image2, Qt::LeftButton);
    EXPECT_EQ(fakes().modals, QList<QDialog*>{Form38});
}

TEST_F(PresentationTest, PauseHidesTheGameAndHoldsTheWater)
{
    Form2->show();
    game.timerHold = 0;
    script(Form18, [] {
        EXPECT_FALSE(Form2->isVisible());
        EXPECT_EQ(game.timerHold, 1);
        EXPECT_EQ(Form18->windowTitle(), QStringLiteral("This is NOT GOOD for your health!"));
        Form18->closeForm();
    });
    Form2->Pause1->trigger();
    EXPECT_EQ(fakes().modals, QList<QDialog*>{Form18});
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(game.timerHold, 0);
}

TEST_F(PresentationTest, AutoCursorSwitchesAndAlwaysAimsAtItsBox)
{
    struct Case {
        uint8_t before, after;
        const char* message;
    };
    for (const Case& c : {Case{1, 0, "Autocursor off"}, Case{0, 1, "Autocursor on"}}) {
        game.autoCursor = c.before;
        fakes().cursorCentred = 0;
        fakes().messages.clear();
        int centredAtMessage = -1;
        fakes().onMessage = [&](const QString&) { centredAtMessage = fakes().cursorCentred; };
        Form2->AutoCursoronoff1->trigger();
        EXPECT_EQ(game.autoCursor, c.after);
        EXPECT_EQ(fakes().messages, QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(centredAtMessage, 1); // once, before the box
        EXPECT_EQ(fakes().cursorCentred, 1);
    }
}

TEST_F(PresentationTest, FullScreenPutsTheBackgroundBehindTheGame)
{
    Form2->show();
    Form24->hide();
    Form2->FullScreenonoff1->trigger();
    EXPECT_TRUE(Form24->isVisible());
    EXPECT_TRUE(Form2->isVisible());
    Form2->FullScreenonoff1->trigger();
    EXPECT_FALSE(Form24->isVisible());
    EXPECT_TRUE(Form2->isVisible());
}

// The two options show whether they are on: after each switch, and whenever
// the menu opens, also where the game changed them itself (a new game switches
// the auto cursor on; the backdrop comes with Play).
TEST_F(PresentationTest, TheOptionsShowWhetherTheyAreOn)
{
    Form2->show();
    Form24->hide();
    QAction* cursor = Form2->AutoCursoronoff1;
    QAction* fullScreen = Form2->FullScreenonoff1;
    auto* options = qobject_cast<QMenu*>(cursor->parent());
    ASSERT_NE(options, nullptr);
    emit options->aboutToShow();
    EXPECT_TRUE(cursor->isChecked()) << "a new game has the auto cursor on";
    EXPECT_FALSE(fullScreen->isChecked());
    for (int round = 0; round < 2; ++round) {
        cursor->trigger();
        EXPECT_EQ(cursor->isChecked(), game.autoCursor == 1);
        fullScreen->trigger();
        EXPECT_EQ(fullScreen->isChecked(), Form24->isVisible());
    }
    game.autoCursor = 0;
    Form24->showBackdrop(); // as Play does
    emit options->aboutToShow();
    EXPECT_FALSE(cursor->isChecked());
    EXPECT_TRUE(fullScreen->isChecked());
    Form24->hide();
}

TEST_F(PresentationTest, TheDisplayOptionsDoWhatTheirTicksSay)
{
    EXPECT_TRUE(Form25->CheckBox1->isChecked());
    EXPECT_TRUE(Form25->CheckBox2->isChecked());
    for (bool on : {false, true}) {
        Form25->show();
        Form25->CheckBox1->setChecked(on);
        Form25->CheckBox2->setChecked(on);
        Form25->Button1->click();
        EXPECT_EQ(Form24->isVisible(), on);
        EXPECT_EQ(Form2->Animate1->isHidden(), !on);
        EXPECT_FALSE(Form25->isVisible());
    }
}

// The shop's background is decoded while the player reaches for "Begin Day",
// with the pointer or with the keyboard, so that the click is answered at once.
TEST_F(PresentationTest, TheShopIsReadyWhileThePlayerReachesForBeginDay)
{
    Form2->show();
    Form2->Button1->setEnabled(true); // as after the first look at a panel
    Picture* background = Form7->Image1;
    const std::pair<const char*, std::function<void()>> reaches[] = {
        {"the pointer comes over it",
         [] {
             const QPointF at = Form2->Button1->rect().center();
             QEnterEvent enter(at, at, Form2->Button1->mapToGlobal(at));
             QApplication::sendEvent(Form2->Button1, &enter);
         }},
        {"the focus comes to it", [] { Form2->Button1->setFocus(Qt::TabFocusReason); }},
    };
    for (const auto& [how, reach] : reaches) {
        Form7->show();
        Form7->hide();
        QCoreApplication::processEvents();
        Form2->activateWindow();
        ASSERT_TRUE(spinUntil([] { return QApplication::activeWindow() == Form2; }, 5000));
        Form2->Button2->setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(background->holdsDecoded()) << how;
        reach();
        EXPECT_TRUE(background->holdsDecoded()) << how;
    }
}
