// SPDX-License-Identifier: GPL-3.0-or-later
// The names a screen reader gives the windows' controls, in the game's own
// words, where a control's own text does not say what it does: the pictures
// that act as buttons, the lists, the fields, the memos and the buttons named
// by a sign ("+10"). Buttons and boxes with words on them keep those words.
// The kit (ui/kit/accessible.h) turns the names into what the screen reader
// announces: a clickable picture is a button, a picture without a name is
// decoration and is passed over.
#pragma once

// Gives each of windows 2 to 43 the names of its controls just before it is
// first shown; a window the player never opens costs nothing for them.
void nameControlsForScreenReaders();
