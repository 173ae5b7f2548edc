// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own files in the game folder, by name.
#pragma once
#include "ui/kit/files.h"
#include <QString>

// The settings file, written at every new game.
extern const QString kSettingsFile;
// The animation clip.
extern const QString kClipFile;

// Which of the game's own files `target` would replace if it were saved: a
// few words for the player ("the high-score table"), or an empty string when
// it is none of them. The same file under another name or through a link
// counts as well.
QString gameFileNamed(const QString& target);
