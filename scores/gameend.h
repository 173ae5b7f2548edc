// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game: the rating of the money the player quits with.
#pragma once
#include <QString>

// The one rating message for a final score (lower bound included, upper excluded).
QString ratingMessage(double money);
