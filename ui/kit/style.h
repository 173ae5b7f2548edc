// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one look: warm wood, cream fields, leaf-green buttons.
#pragma once
void applyGameStyle();
