// The game's main colours as 0xRRGGBB: the windows' style paints with them,
// and the internet ranking's web page wears them too.
#pragma once

namespace gamecolour {
constexpr unsigned wood = 0x5a3b22;      // the windows
constexpr unsigned darkWood = 0x3b2615;  // the menu bar
constexpr unsigned panelWood = 0x6b4a2c; // panels and message boxes
constexpr unsigned ink = 0x2b1d12;       // text on cream, outlines
constexpr unsigned cream = 0xfbf3e2;     // fields and lists
constexpr unsigned paper = 0xf6ead2;     // text on wood
constexpr unsigned leaf = 0x3f7d2c;      // buttons, the chosen row
constexpr unsigned leafLight = 0x4c9436; // a button under the pointer
constexpr unsigned leafDark = 0x2f6221;  // a pressed button, the chosen row with the keyboard
constexpr unsigned leafEdge = 0x1f4a14;
constexpr unsigned gold = 0xf2c14e;      // the keyboard's place
constexpr unsigned mutedBase = 0xb9ab93; // a disabled field or list
constexpr unsigned tab = 0xc9a26b;
} // namespace gamecolour
