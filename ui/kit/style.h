// The game's one look: warm wood, cream fields, leaf-green buttons.
#pragma once
void applyGameStyle();
