// SPDX-License-Identifier: GPL-3.0-or-later
// The game's colours, in one place, as 0xRRGGBB: the style, the windows that
// colour a text or a panel of their own, the artwork generator and the
// internet ranking's web page take them from here. (Plain numbers, so that the
// ranking, which links no widget code, can use them too: QColor(kGold) is the
// colour.) Every text stands out from the ground it is written on by a
// contrast of at least 4.5 : 1, a control that cannot be used as much as one
// that can: the muted colours are muted in their hue, not in their contrast.
#pragma once
#include <QString>

namespace palette {

constexpr unsigned kWood = 0x5a3b22;           // the windows
constexpr unsigned kDarkWood = 0x3b2615;       // the menu bar
constexpr unsigned kPanelWood = 0x6b4a2c;      // panels and message boxes
constexpr unsigned kEmptyPicture = 0x3b2a1a;   // a picture that could not be read
constexpr unsigned kInk = 0x2b1d12;            // text on cream, outlines, the animation area
constexpr unsigned kCream = 0xfbf3e2;          // fields and lists
constexpr unsigned kHeaderCream = 0xe9dcc0;    // the header row over the shop's lists
constexpr unsigned kPaper = 0xf6ead2;          // text on wood
constexpr unsigned kDimPaper = 0xc9b48d;       // text on wood that cannot be changed
constexpr unsigned kLeaf = 0x3f7d2c;           // buttons, the chosen row
constexpr unsigned kLeafLight = 0x438230;      // a button under the pointer
constexpr unsigned kLeafDark = 0x2f6221;       // a pressed button, the chosen row with the keyboard
constexpr unsigned kLeafEdge = 0x1f4a14;
constexpr unsigned kBrightLeaf = 0x8fdc66;     // good news on dark ground: the high scores
constexpr unsigned kFelt = 0x2f6b22;           // the first-time question
constexpr unsigned kAccountGreen = 0x1e6b1e;   // the daily account
constexpr unsigned kRipeGreen = 0x1b7f1b;      // a crop ready for harvest
constexpr unsigned kGrassText = 0x008000;      // the wardrobe's Grass view
constexpr unsigned kPieceText = 0x800000;      // the wardrobe's Piece view
constexpr unsigned kGold = 0xf2c14e;           // the keyboard's place, the contests' digits
constexpr unsigned kNight = 0x1b223a;          // the contests' dark panels
constexpr unsigned kMutedBase = 0xb9ab93;      // a disabled field or list
constexpr unsigned kMutedInk = 0x483e32;
constexpr unsigned kMutedButton = 0x6a5b49;
constexpr unsigned kMutedButtonText = 0xe6ddcc;
constexpr unsigned kMutedButtonEdge = 0x5a4a38;
constexpr unsigned kMutedPaper = 0xbcb09a;
constexpr unsigned kMutedChosen = 0x57604b;
constexpr unsigned kMutedChosenText = 0xe4dccb;
constexpr unsigned kTab = 0xc9a26b;
constexpr unsigned kMutedTab = 0xab9474;
constexpr unsigned kMutedTabText = 0x33291e;
constexpr unsigned kWater = 0x3b8fd1;
constexpr unsigned kMafia = 0x9b2a1e;          // the Mafia's half in the chart

// A colour as a style sheet writes it: "#2b1d12".
inline QString css(unsigned colour)
{
    return QStringLiteral("#%1").arg(colour & 0xffffffu, 6, 16, QLatin1Char('0'));
}

} // namespace palette
