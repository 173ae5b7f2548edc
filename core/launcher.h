// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher "tGHV" (the application's main window), the full-screen
// backdrop and the first-time question.
#pragma once
#include "ui/kit/gamewindow.h"
#include "ui/kit/picture.h"
#include "ui/kit/xdisplay.h"

class Picture;
class QLabel;
class QPushButton;
class QTimer;
class RestingClock;

// The launcher's first picture, decoded at build time from its JPEG.
extern const DecodedPicture decodedLauncher1;

class TForm1 : public GameWindow {
public:
    TForm1();

    void FormActivate() override;  // every activation starts a new game
    // Windows 2 to 43 are there: an activation that came before them sets up
    // its game now.
    void windowsReady();
    void Timer1Timer();            // time-of-day caption and play-button release
    // The launcher's caption as the clock rule keeps it; the window shows it
    // whenever it is on screen.
    const QString& caption() const { return captionText; }
    void Button1Click();           // "PLAY HERBHUSTLE"

    // New game (core/newgame.cpp).
    void restarter();
    void inischreiber();

    Picture* Image1;               // start picture
    Picture* Image2;               // second picture, same spot, from the 6th tick
    QPushButton* Button1;          // "PLAY HERBHUSTLE"
    QTimer* Timer1;                // 1000 ms

    // A settings file that cannot be written is reported once per run: closing
    // the box activates the launcher again, and every activation starts a new game.
    bool settingsErrorShown = false;

private:
    // The clock's caption goes to the window only while the launcher is on
    // screen: a hidden window's caption is seen by nobody, and every change
    // costs a round trip to the display. Showing the launcher puts it up.
    QString captionText = QStringLiteral("tGHV");
    RestingClock* clock;
    bool activatedEarly = false;   // activated before windows 2 to 43 were made
    void restWater();
    bool restAsked = false;
protected:
    void FormClose() override;     // closing the launcher ends the program
    void FormShow() override;
    // The first frame painted, the other windows are made (see startWindows).
    void paintEvent(QPaintEvent* event) override;
    // Escape does nothing here: the game ends only through the close box or "Quit".
    void reject() override {}
};

// The backdrop "GRASSHAVEN 2": one picture stretched over the whole screen,
// behind the game's windows.
class TForm24 : public GameWindow {
public:
    TForm24();
    void showBackdrop();
    Picture* Image1;
    // Whether the display keeps the picture, as the window's own background.
    // The backdrop fills the screen and never changes: the display paints it
    // wherever the game's windows uncover it, and the game holds neither the
    // picture nor the screen's worth of pixels behind it. Where the display
    // cannot, Image1 paints it as any other picture.
    bool pictureOnDisplay() const { return onDisplay; }
    // The picture as the display keeps it: scaled once for the screen, it
    // stays with the display while the backdrop is away between games.
    DisplayPicture onTheDisplay;

protected:
    QPaintEngine* paintEngine() const override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void handToDisplay();
    void setPictureOnDisplay(bool on);
    bool onDisplay = false;
    WId handedWindow = 0; // the native window and size the display's picture was put on
    QSize handedSize;
};

// "Playin for the first time?"
class TForm15 : public GameWindow {
public:
    TForm15();
    void Button1Click();           // "Yes, better is."
    void Button2Click();           // "No, thanks."
    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button2;
};
