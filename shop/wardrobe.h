// SPDX-License-Identifier: GPL-3.0-or-later
// "In ya wardrobe": the stock by kind, Grass in green, Piece in maroon.
#pragma once
#include "ui/kit/gamewindow.h"

struct StrainEntry;

class Field;
class ListBox;
class QPushButton;

class TForm4 : public GameWindow {
public:
    TForm4();
    void clearall();
    void dograss();
    void dopiece();
    void Button1Click();   // "Ok"
    void Button2Click();   // "Change"
    void ListBox1Click();
    // Titles, header and lists for the Grass view or the Piece view.
    void showView(bool grass);

    Field* Edit1;          // " Name" / " Grass" / " Piece"
    Field* Edit2;          // " gramms"
    Field* Edit3;          // "price 100g"
    ListBox* ListBox1;     // names
    ListBox* ListBox2;     // grams
    ListBox* ListBox3;     // average price per 100 g
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void FormDeactivate() override; // it closes as soon as another window is active
    void FormClose() override;

private:
    void colour(const QString& colour);
    void addRow(const StrainEntry& e);
};
