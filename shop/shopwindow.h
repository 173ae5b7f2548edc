// SPDX-License-Identifier: GPL-3.0-or-later
// "Shop open!": the player serves one customer group at a time. The window,
// its lists and its gram buttons are made and run in shop/shopwindow.cpp; the
// deal, what the group makes of the offer, in shop/deal.cpp; the group itself
// comes from shop/arrivals.cpp (TForm2::makemyday). Each group of members
// below names its file.
#pragma once
#include "ui/kit/gamewindow.h"
#include <QFont>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class Field;
class ListBox;
class Memo;
class Picture;
class Label;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTimer;

class TForm7 : public GameWindow {
public:
    TForm7();

    // filling the lists (shop/shopwindow.cpp)
    void clearall();
    void dograss();
    void dopiece();
    void closegrass();
    void activegrass();

    // choosing a kind (shop/shopwindow.cpp)
    void ListBox1Click();
    void ListBox2Click();
    void ListBox3Click();
    void ListBox4Click();
    void ListBox5Click();
    void ListBox6Click();
    void ListBox7Click();
    void ListBox8Click();

    // the grams (shop/shopwindow.cpp)
    void Button5Click();   // Grass "+"
    void Button6Click();   // Grass "-"
    void Button11Click();  // Grass "+10"
    void Button4Click();   // Grass "-10"
    void Button7Click();   // Piece "+"
    void Button8Click();   // Piece "-"
    void Button9Click();   // Piece "+10"
    void Button10Click();  // Piece "-10"

    // the end of a visit: the deal (shop/deal.cpp)
    void Button1Click();   // "S E L L   I T"
    void Button2Click();   // "Sorry, I don't have what you want."
    void evaluateGrass();
    void evaluatePiece();
    void rejectDeal();
    void completeDeal();

    // the rest of the window (shop/shopwindow.cpp)
    void Button12Click();  // "Dope Facts"
    void Label1Click();
    void Howtoselltherightway1Click();
    void Timer1Timer();    // mirrors the water bar
    void Timer2Timer();    // blinks the tax hint
    // Whether the hint's clock can still change it: once the counter has
    // reached 21 it only cycles 22..30, which shows nothing. Only the first
    // day's granted visit (nobody came, one group comes anyway) sets it back
    // to 0; so after the first day the hint stays as the player left it.
    bool hintCanChange() const { return hintTicks < 21; }
    bool FormCloseQuery() override;

    // --- the state of a visit
    bool grassAsked = false, pieceAsked = false;
    bool grassAccepted = false, pieceAccepted = false;
    int32_t grassVerdict = 0, pieceVerdict = 0;
    double grassRequired = 0, pieceRequired = 0;
    double grassGiven = 0, pieceGiven = 0;
    double orderValue = 0;
    double volumeFactor = 0;
    double gramsGiven = 0, gramsExpected = 0;
    int32_t recommendDivisor = 0, reputationDivisor = 0;
    bool shopMayClose = false;
    int32_t hintTicks = 0;
    // The catalogue entry shown on each row of the Grass and Piece lists.
    std::vector<int> grassKinds, pieceKinds;

    // --- controls
    QMenuBar* MainMenu1;
    Picture* Image1;       // background
    Picture* Image3;       // banner
    Memo* Memo1;           // the group's three lines
    ListBox* ListBox3;     // Grass header
    ListBox* ListBox4;     // Piece header
    ListBox* ListBox1;     // Grass: names
    ListBox* ListBox5;     //        grams in stock
    ListBox* ListBox7;     //        average price
    ListBox* ListBox9;     //        grade (never shown)
    ListBox* ListBox2;     // Piece: names
    ListBox* ListBox6;     //        grams in stock
    ListBox* ListBox8;     //        average price
    ListBox* ListBox10;    //        grade (never shown)
    Field* Edit1;          // grams of Grass offered
    Field* Edit2;          // grams of Piece offered
    Field* Edit3;          // what the Grass offered costs you
    Field* Edit4;          // what the Piece offered costs you
    Label* Edit5;          // "gram"
    Label* Edit6;          // "gram"
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;
    QPushButton* Button7;
    QPushButton* Button8;
    QPushButton* Button9;
    QPushButton* Button10;
    QPushButton* Button11;
    QPushButton* Button12;
    QProgressBar* ProgressBar1;
    Label* Label1;         // the tax hint
    QTimer* Timer1;        // 1000 ms
    QTimer* Timer2;        // 200 ms

protected:
    void FormShow() override;
    void FormHide() override;

private:
    // The window is made in these steps (shop/shopwindow.cpp).
    struct SideShape {
        QFont font;            // the lists' font: the window's own
        int pad = 5;           // frame and item margin before a row's text
        int width = 266;       // two sides side by side on the background
        int rowHeight = 0;
        int nameWidth = 0, stockWidth = 0; // the price column takes the rest
    };
    struct SideLists {
        ListBox **names, **stock, **price, **grade;
    };
    void makeMenu();
    QWidget* makeStage();
    void makeGroupLines(QWidget* stage);
    SideShape sideShape() const;
    void makeSide(QWidget* stage, const SideShape& shape, int x, const QString& header, ListBox*& head,
                  const SideLists& lists, const QString& what);
    void makeGrams(QWidget* stage, int x, int width, Field*& grams, Label*& gram, Field*& cost,
                   const std::array<QPushButton**, 4>& steps);
    void keyboardTour();
    void connectRules();

    // One side of the counter: its lists, grams, cost line and the group's money.
    struct Side {
        ListBox *names, *stock, *price, *grade;
        Field *grams, *cost;
        bool grass;
        const std::vector<int>* kinds;
    };
    Side grassSide() const;
    Side pieceSide() const;
    void chooseRow(const Side& side, int row);
    void changeGrams(const Side& side, double step, const QString& ending);
    // the deal's side of it (shop/deal.cpp)
    double offered(const Side& side) const;
    void evaluate(const Side& side, double wants, double& required, double& given, int32_t& verdict, bool& accepted);
    // (shop/shopwindow.cpp)
    // The rows of one side's four lists.
    struct Rows {
        QStringList names, stock, price, grade;
    };
    static Rows rowsOf(double kind, std::vector<int>& kinds);
    void fill(const Side& side, const Rows& rows);
};
