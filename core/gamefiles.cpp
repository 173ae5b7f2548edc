// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gamefiles.h"
#include "scores/tablefile.h"

const QString kSettingsFile = QStringLiteral("ghv2.ini");
const QString kClipFile = QStringLiteral("ghv.avi");

// Tests the score table first, then the settings file, then the clip, and the first match gives
// the words. A target that matches none of them gives an empty string.
QString gameFileNamed(const QString& target)
{
    if (wouldReplace(target, kScoreTableFile))
        return QStringLiteral("the high-score table");
    if (wouldReplace(target, kSettingsFile))
        return QStringLiteral("the game's settings file ") + kSettingsFile;
    if (wouldReplace(target, kClipFile))
        return QStringLiteral("the game's clip ") + kClipFile;
    return QString();
}
