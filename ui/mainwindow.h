// SPDX-License-Identifier: GPL-3.0-or-later
// The main window "GHV 2": the day's state, the buy panel, the service panel,
// the grow controls and the water bar. One class, many rooms: each member is
// defined in the file of the subsystem it belongs to (named beside it).
#pragma once
#include "ui/kit/gamewindow.h"

class Field;
class Label;
class ListBox;
class Picture;
class VideoArea;
class QAction;
class QLayout;
class QCheckBox;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabBar;
class QTimer;
class RestingClock;

class TForm2 : public GameWindow {
public:
    TForm2();

    // --- state display (core/display.cpp)
    void setupscreen();
    void showMoney();         // the money field alone
    void userchangedspinedit();

    // --- day cycle (core/daycycle.cpp)
    void Button1Click();      // "Begin Day"
    int serveCustomers();     // the visits the shop had
    void dailyAccount();
    void addGuestsLine();
    void newdawn();
    void checkifdoomsday();
    void doomsday();
    void police();
    bool FormCloseQuery() override; // the main window closes only when allowClose is set

    // --- daily market (core/market.cpp)
    void setthedaysprices();
    void setthedaysavailities();

    // --- customer arrivals (shop/arrivals.cpp)
    void howmanycome();
    void makemyday();
    void makewindow();

    // --- stock windows (shop/wardrobe.cpp)
    void Edit9Click();        // Grass total: the wardrobe's Grass view
    void Edit8Click();        // Piece total: the wardrobe's Piece view

    // --- buying (supply/buying.cpp)
    void Button2Click();      // "Buy dope" / "Ok" / "Buy"
    void showbuyin();
    void hidebuyin();
    void clearbuywindows();
    void selectactivedopes();
    void machdieicons();
    void TabControl1Change();
    void ListBox1Click();
    void ListBox2Click();
    void ListBox3Click();
    void SpinEdit1Change();
    void Button6Click();      // "Buy that"
    void Button11Click();     // "Dope Facts"

    // --- shop service (supply/service.cpp)
    void Button3Click();      // "Service" / "Ok"
    void showservice();
    void hideservice();

    // --- plants, water, harvest (supply/plants.cpp)
    void newharvest();
    void setthedaysnewborn();
    void Timer1Timer();       // the water bar, every 1500 ms
    void dry();
    void Button4Click();      // "Water"
    void Button5Click();      // "Growin"
    void Button8Click();      // "History"

    // --- day specials (events/specials.cpp)
    void gotspecial();
    void sheepa();
    void PracticeJointContest1Click();

    // --- game end (scores/gameend.cpp)
    void Button10Click();     // "Quit now!"
    void Restart1Click();
    void Quit1Click();
    void HighScore1Click();

    // --- presentation and options (ui/presentation.cpp)
    void captiones();
    void captionchanger();
    void picturechanger();
    void playVideo();         // plays the clip once in the animation area
    void logonr0();
    void logonr1();
    void logonr2();
    void logonr3();
    void logonr4();
    // The title logo's five pictures take turns on one spot: the plain logo
    // Image2 and Image28..Image31, the frames of its swing.
    enum class Logo { Image2, Image28, Image29, Image30, Image31 };
    void showLogo(Logo shown); // that picture on the spot, none of the other four
    Logo logoOnShow() const { return logoShown; }
    static QString logoPictureName(Logo picture);
    void Timer2Timer();       // the title logo, every 1500 ms
    void Image2Click();
    void Pause1Click();
    void AutoCursoronoff1Click();
    void FullScreenonoff1Click();
    void showOptionTicks();   // the options' ticks, from the game

    // --- help windows (ui/help.cpp)
    void Shortgeneralintroduction1Click();
    void Knownproblems1Click();
    void ImportantRead1Click();

    // --- bonus picture and training mode (ui/bonus.cpp)
    void BonusBackgroundPicture1Click();
    void TrainingMode1Click();

    // --- controls
    QMenuBar* MainMenu1;
    QAction* Restart1;
    QAction* Quit1;
    QAction* HighScore1;
    QAction* chartItem;           // "Chart": the day book drawn (ui/chart.h)
    QAction* Pause1;
    QAction* PracticeJointContest1;
    QAction* BonusBackgroundPicture1;
    QAction* TrainingMode1;
    QAction* AutoCursoronoff1;
    QAction* FullScreenonoff1;
    QAction* Shortgeneralintroduction1;
    QAction* Knownproblems1;
    QAction* ImportantRead1;

    // The title logo's spot. It shows the logo picture on show (logoOnShow) in
    // place, so that the swing neither shows nor hides a control: Qt asks the
    // display where the pointer is whenever a control comes into sight under
    // it, a wait the idle window would pay on every beat of the swing. A click
    // opens G H V 2 only while the plain logo shows.
    Picture* Image2;
    Picture* Image1;              // left picture area: Image1 and Image4..Image17 on one spot
    Picture* Image4;
    Picture* Image5;
    Picture* Image6;
    Picture* Image7;
    Picture* Image8;
    Picture* Image9;
    Picture* Image10;
    Picture* Image11;
    Picture* Image12;
    Picture* Image13;
    Picture* Image14;
    Picture* Image15;
    Picture* Image16;
    Picture* Image17;
    VideoArea* Animate1;          // the animation area

    Label* Edit4;                 // "Money:"
    Field* Edit5;                 // money
    Label* Edit6;                 // "Days left:"
    Field* Edit7;                 // days left
    Label* Edit10;                // "Click for details"
    Field* Edit9;                 // grams of Grass
    Field* Edit8;                 // grams of Piece

    QPushButton* Button1;         // "Begin Day"
    QPushButton* Button2;         // "Buy dope"
    QPushButton* Button3;         // "Service"
    QPushButton* Button4;         // "Water"
    QPushButton* Button5;         // "Growin"
    QPushButton* Button8;         // "History"
    QPushButton* Button10;        // "Quit now!"
    QProgressBar* ProgressBar1;   // the water bar: its position is game state

    // the buy panel
    QWidget* buyPanel;            // holds the tabs, lists, icons, amount and cost
    QTabBar* TabControl1;
    ListBox* ListBox1;            // names
    ListBox* ListBox2;            // prices
    ListBox* ListBox3;            // "Grass" / "Piece"
    Picture* Image20;             // Grass icons beside rows 1..4
    Picture* Image21;
    Picture* Image22;
    Picture* Image23;
    Picture* Image24;             // Piece icons beside rows 1..4
    Picture* Image25;
    Picture* Image26;
    Picture* Image27;
    Label* Edit1;                 // "You wanna buy (per 100g)"
    QSpinBox* SpinEdit1;          // amount in units of 100 g
    Label* Edit2;                 // "This will cost you"
    Field* Edit3;                 // cost of the order
    QPushButton* Button6;         // "Buy that"
    QPushButton* Button11;        // "Dope Facts"

    // the service panel
    QWidget* servicePanel;        // holds the six service boxes
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox6;

    QTimer* Timer1;               // water, 1500 ms
    QTimer* Timer2;               // title logo, 1500 ms
    // The logo swings only where it is seen: hidden, the window does not wake
    // for it, and the swing goes on from where the real time has taken it.
    RestingClock* logoClock;

    // The left pictures Image1, Image4..Image17 in that order.
    Picture* leftPictures[15];
    Logo logoShown = Logo::Image2;
    Picture* grassIcons[4];
    Picture* pieceIcons[4];
    QCheckBox* serviceBoxes[6];

private:
    // The window is made in these steps, in this order (ui/mainwindow.cpp).
    void makeMenu();
    QLayout* makeLogo();
    QLayout* makeLeftPictures();
    QLayout* makeStateFields();
    QWidget* makeMiddle();       // the animation area with the two panels
    QWidget* makeBuyPanel();
    QLayout* makeBuyIcons();
    QWidget* makeServicePanel();
    QLayout* makeButtons();
    void connectRules();
    void keyboardTour();
    void startClocks();
};
