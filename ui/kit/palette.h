// SPDX-License-Identifier: GPL-3.0-or-later
// The game's colours, in one place: the style, the windows that colour a text
// or a panel of their own, and the artwork generator take them from here.
// Every text stands out from the ground it is written on by a contrast of at
// least 4.5 : 1, a control that cannot be used as much as one that can: the
// muted colours are muted in their hue, not in their contrast.
#pragma once
#include <QColor>
#include <QString>

namespace palette {

inline const QColor kWood(0x5a, 0x3b, 0x22);           // the windows
inline const QColor kDarkWood(0x3b, 0x26, 0x15);       // the menu bar
inline const QColor kPanelWood(0x6b, 0x4a, 0x2c);      // panels and message boxes
inline const QColor kEmptyPicture(0x3b, 0x2a, 0x1a);   // a picture that could not be read
inline const QColor kInk(0x2b, 0x1d, 0x12);            // text on cream, outlines, the animation area
inline const QColor kCream(0xfb, 0xf3, 0xe2);          // fields and lists
inline const QColor kHeaderCream(0xe9, 0xdc, 0xc0);    // the header row over the shop's lists
inline const QColor kPaper(0xf6, 0xea, 0xd2);          // text on wood
inline const QColor kDimPaper(0xc9, 0xb4, 0x8d);       // text on wood that cannot be changed
inline const QColor kLeaf(0x3f, 0x7d, 0x2c);           // buttons, the chosen row
inline const QColor kLeafLight(0x43, 0x82, 0x30);      // a button under the pointer
inline const QColor kLeafDark(0x2f, 0x62, 0x21);       // a pressed button, the chosen row with the keyboard
inline const QColor kLeafEdge(0x1f, 0x4a, 0x14);
inline const QColor kBrightLeaf(0x8f, 0xdc, 0x66);     // good news on dark ground: the high scores
inline const QColor kFelt(0x2f, 0x6b, 0x22);           // the first-time question
inline const QColor kAccountGreen(0x1e, 0x6b, 0x1e);   // the daily account
inline const QColor kRipeGreen(0x1b, 0x7f, 0x1b);      // a crop ready for harvest
inline const QColor kGrassText(0x00, 0x80, 0x00);      // the wardrobe's Grass view
inline const QColor kPieceText(0x80, 0x00, 0x00);      // the wardrobe's Piece view
inline const QColor kGold(0xf2, 0xc1, 0x4e);           // the keyboard's place, the contests' digits
inline const QColor kNight(0x1b, 0x22, 0x3a);          // the contests' dark panels
inline const QColor kMutedBase(0xb9, 0xab, 0x93);      // a disabled field or list
inline const QColor kMutedInk(0x48, 0x3e, 0x32);
inline const QColor kMutedButton(0x6a, 0x5b, 0x49);
inline const QColor kMutedButtonText(0xe6, 0xdd, 0xcc);
inline const QColor kMutedButtonEdge(0x5a, 0x4a, 0x38);
inline const QColor kMutedPaper(0xbc, 0xb0, 0x9a);
inline const QColor kMutedChosen(0x57, 0x60, 0x4b);
inline const QColor kMutedChosenText(0xe4, 0xdc, 0xcb);
inline const QColor kTab(0xc9, 0xa2, 0x6b);
inline const QColor kMutedTab(0xab, 0x94, 0x74);
inline const QColor kMutedTabText(0x33, 0x29, 0x1e);
inline const QColor kWater(0x3b, 0x8f, 0xd1);
inline const QColor kMafia(0x9b, 0x2a, 0x1e);          // the Mafia's half in the chart

// A colour as a style sheet writes it: "#2b1d12".
inline QString css(const QColor& colour)
{
    return colour.name();
}

} // namespace palette
