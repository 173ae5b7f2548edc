// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launcher.h"
#include "core/gamestate.h"
#include "ui/forms.h"
#include "ui/help.h"
#include "ui/kit/controls.h"
#include "ui/kit/picture.h"
#include "ui/kit/platform.h"
#include "ui/kit/restingclock.h"
#include "ui/kit/xdisplay.h"
#include "ui/mainwindow.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

TForm1::TForm1() : GameWindow(QStringLiteral("tGHV"))
{
    setObjectName(QStringLiteral("launcher"));
    // The first frame shows its first picture straight from the program,
    // with nothing to decode before it.
    keepDecodedPicture(QStringLiteral("launcher1"), decodedLauncher1);
    Image1 = new Picture(QStringLiteral("launcher1"), QSize(400, 280));
    Image2 = new Picture(QStringLiteral("launcher2"), QSize(400, 280));
    Image2->hide();
    Button1 = new QPushButton(QStringLiteral("PLAY HERBHUSTLE"));
    Button1->setObjectName(QStringLiteral("playButton"));
    Button1->setEnabled(false);
    Button1->setMinimumHeight(34);
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(Image1, 0, 0);
    grid->addWidget(Image2, 0, 0);
    grid->addWidget(Button1, 1, 0);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    Timer1->start();
    // Hidden during a game, the launcher's clock rests instead of waking the
    // game every second for a caption nobody sees; shown again, it plays the
    // seconds it missed (the play button's counter swings 6, 7) and goes on
    // on its old beat.
    clock = new RestingClock(this, Timer1, 2, [this] { Timer1Timer(); });
}

void TForm1::FormActivate()
{
    if (!Form2) {
        activatedEarly = true; // the game is set up as soon as its windows are there
        return;
    }
    restarter();
}

void TForm1::windowsReady()
{
    restWater();
    if (activatedEarly) {
        activatedEarly = false;
        restarter();
    }
}

void TForm1::paintEvent(QPaintEvent* event)
{
    GameWindow::paintEvent(event);
    // This frame goes to the screen when this event is done; the other
    // windows are made right after it, before anything else is handled.
    if (!Form2 && !restAsked) {
        restAsked = true;
        afterThisEvent(this, [] { createTheRest(); });
    }
}

void TForm1::FormShow()
{
    showCaption(this, captionText);
    restWater();
}

void TForm1::restWater()
{
    // While the launcher is up every game is held, and the water bar's ticks
    // would do nothing; its clock stands still until Play.
    if (Form2 && isVisible())
        Form2->Timer1->stop();
}

void TForm1::FormClose()
{
    QCoreApplication::quit();
}

void TForm1::Timer1Timer()
{
    struct Period {
        double from, to; // exclusive on both ends: a time on a boundary matches no row
        const char* name;
    };
    static constexpr Period periods[] = {
        {-1, 0.2083, " Night"},        {0.2083, 0.3333, " Early morning"},
        {0.3333, 0.4583, " Morning"},  {0.4583, 0.6, " Noon"},
        {0.6, 0.7291, " Afternoon"},   {0.7291, 0.895, " Evening"},
        {0.895, 2, " Late evening"},
    };
    const double t = timeofday();
    for (const Period& p : periods) {
        if (t > p.from && t < p.to) {
            // The night row has no blank between the time and its name.
            const QString gap = p.from < 0 ? QString() : QStringLiteral(" ");
            captionText = QStringLiteral("  ") + longtime() + gap + QString::fromLatin1(p.name);
            if (isVisible())
                showCaption(this, captionText);
            break;
        }
    }

    game.launcherTicks += 1;
    if (game.launcherTicks > 7) {
        if (!Button1->isEnabled()) {
            Button1->setEnabled(true);
            Button1->setDefault(true);
            Button1->setFocus();
        }
        game.launcherTicks = 6;
    }
    if (game.launcherTicks == 6) {
        Image2->show();
        Image1->hide();
    }
}

void TForm1::Button1Click()
{
    createTheRest(); // there since the first frame; made now at the latest
    Form24->showBackdrop();
    restarter();
    hide();
    Form2->Timer1->start(); // the water bar's clock, from the start of its beat
    game.timerHold = 1;
    Form2->show();
    Form15->centreOnScreen();
    showmodal(Form15);
    Form2->hide();
    game.timerHold = 0;
    showmodal(Form2);
}

namespace {
const QString kBackdrop = QStringLiteral("backdrop");
}

TForm24::TForm24()
    : GameWindow(QStringLiteral("GRASSHAVEN 2")),
      onTheDisplay([this] { return loadPicture(kBackdrop, devicePixelRatioF()); })
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Image1 = new Picture(kBackdrop);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(Image1, 0, 0);
    resize(1024, 768);
    setPictureOnDisplay(displayKeepsPictures());
}

void TForm24::setPictureOnDisplay(bool on)
{
    onDisplay = on;
    // On the display, Qt paints nothing here and keeps no pixels for the window.
    setAttribute(Qt::WA_PaintOnScreen, on);
    setAttribute(Qt::WA_NoSystemBackground, on);
    Image1->setVisible(!on);
}

QPaintEngine* TForm24::paintEngine() const
{
    return onDisplay ? nullptr : GameWindow::paintEngine();
}

void TForm24::showEvent(QShowEvent* event)
{
    GameWindow::showEvent(event);
    handToDisplay();
}

void TForm24::resizeEvent(QResizeEvent* event)
{
    GameWindow::resizeEvent(event);
    if (isVisible())
        handToDisplay();
}

void TForm24::handToDisplay()
{
    if (!onDisplay)
        return;
    // A window put away lets go of its native window; a new one takes the
    // picture anew, as does a new size.
    const QSize pixels = size() * devicePixelRatioF();
    if (winId() == handedWindow && pixels == handedSize)
        return;
    if (!onTheDisplay.showOn(this)) {
        setPictureOnDisplay(false); // Image1 paints it
        update();
        return;
    }
    handedWindow = winId();
    handedSize = pixels;
}

void TForm24::showBackdrop()
{
    // One look, every time it comes up: maximised, with the desktop's title
    // bar on the screen, as at the game's start. Qt keeps a hidden window's
    // maximised state and would show it again unmaximised, its own area
    // filling the screen and its title bar above it: a window that comes up
    // starts from a plain state, as it did the first time.
    if (!isVisible())
        setWindowState(Qt::WindowNoState);
    // Without a window manager to maximise it, fill the screen ourselves.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

TForm15::TForm15() : GameWindow(QStringLiteral("Playin for the first time?"))
{
    setNoCloseBox();
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setObjectName(QStringLiteral("firstTime"));
    Label1 = new QLabel(QStringLiteral("Need a short intoduction?"));
    Label1->setAlignment(Qt::AlignCenter);
    Button1 = new QPushButton(QStringLiteral("Yes, better is."));
    Button2 = new QPushButton(QStringLiteral("No, thanks."));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(24, 18, 24, 18);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(14);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Button1, 1, 0);
    grid->addWidget(Button2, 1, 1);
    // Wide enough for its caption in the title bar.
    Label1->setMinimumWidth(captionRoom() - 48);
    connect(Button1, &QPushButton::clicked, this, &TForm15::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm15::Button2Click);
}

void TForm15::Button1Click()
{
    Form16->centreOnScreen();
    showmodal(Form16);
    closeForm();
}

void TForm15::Button2Click()
{
    closeForm();
}
