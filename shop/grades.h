// SPDX-License-Identifier: GPL-3.0-or-later
// The quality grade: lower is better. Bought kinds are only ever named by their
// class; the home-grown stock gets a label of its own, one list in the shop and
// another in the wardrobe.
#pragma once
#include <QString>

// "Better Quality", "Average Quality", "Worse Quality", or empty outside 5..50.
QString qualityClass(double grade);

// The text "Dope Facts" shows for a kind (kind 0 Grass, 1 Piece), or empty when
// its grade has no class.
QString dopeFacts(const QString& name, double kind, double grade);

// Labels of the home-grown stock by Int(grade), 5 and above.
QString shopGradeLabel(double grade);
QString wardrobeGradeLabel(double grade);
