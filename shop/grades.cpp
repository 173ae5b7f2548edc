// SPDX-License-Identifier: GPL-3.0-or-later
#include "shop/grades.h"
#include "core/numbers.h"

QString qualityClass(double grade)
{
    if (grade >= 5 && grade <= 8.6)
        return QStringLiteral("Better Quality");
    if (grade > 8.6 && grade <= 11)
        return QStringLiteral("Average Quality");
    if (grade > 11 && grade <= 50)
        return QStringLiteral("Worse Quality");
    return {};
}

QString dopeFacts(const QString& name, double kind, double grade)
{
    const QString quality = qualityClass(grade);
    if (quality.isEmpty() || (kind != 0 && kind != 1))
        return {};
    return name + (kind == 0 ? QStringLiteral(" is know as Grass of \"") : QStringLiteral(" is know as Piece of \""))
         + quality + QStringLiteral("\". But this is just a estimated value.");
}

namespace {
struct GradeLabel {
    const char* shop;
    const char* wardrobe;
};
// Int(grade) 5 .. 18; 18 stands for every grade above it too. The words
// differ from the grow status's (supply/plants.cpp) on purpose, down to a
// small q in "quality" here and a capital one there: each is the text its
// window has always shown.
constexpr GradeLabel kLabels[] = {
    {"You made GOD-Grass!", "You made GOD-Grass!"},     // 5
    {"HammerComaBongGrass", "HammerComaBongGrass"},     // 6
    {"Killer Grass", "Killer Grass"},                   // 7
    {"Very good grass", "Very good Quality"},           // 8
    {"Good grass", "Good Quality"},                     // 9
    {"Nice Grass", "Nice Quality"},                     // 10
    {"Ok Grass", "Ok Quality"},                         // 11
    {"Low Average Grass", "Average Quality"},           // 12
    {"Subway-Quality", "Lowest Average Quality"},       // 13
    {"Really no good grass", "No good Quality"},        // 14
    {"Bad Quality grass", "Bad Quality"},               // 15
    {"Awesome bad quality", "Really bad quality"},      // 16
    {"Awesome bad quality", "Really bad quality"},      // 17
    {"Worst tobac quality", "Worst tobac quality"},     // 18 and above
};

const GradeLabel* labelFor(double grade)
{
    const double whole = Int(grade);
    if (whole < 5)
        return nullptr;
    return &kLabels[whole >= 18 ? 13 : int(whole) - 5];
}
} // namespace

QString shopGradeLabel(double grade)
{
    const GradeLabel* l = labelFor(grade);
    return l ? QString::fromLatin1(l->shop) : QString();
}

QString wardrobeGradeLabel(double grade)
{
    const GradeLabel* l = labelFor(grade);
    return l ? QString::fromLatin1(l->wardrobe) : QString();
}
