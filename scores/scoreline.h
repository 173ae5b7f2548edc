// SPDX-License-Identifier: GPL-3.0-or-later
// The coded form of one high-score entry: 31 capital letters that hold a name
// of eight characters and a score of six digits, so that the table cannot be
// read or edited at a glance.
//
//   letters  1..24  the name, 3 digits per character (a code below 100 times 10)
//   letter  25      the scale marker Q P S U M, or X when the score is not scaled
//   letters 26..31  the score, 6 digits
//
// Every digit is written as one of its two letters, picked at random; the
// reader takes either.
#pragma once
#include <QString>
#include <cstdint>

// The two letters of each digit 0..9.
extern const char DigitLetters[10][2];

// The entries the high-score table keeps, ten coded lines.
constexpr int kTableEntries = 10;

constexpr int kScoreLineLength = 31;
constexpr int kNameLength = 8;

// Thirty-one X: an empty name with the score 0.
QString placeholderScoreLine();

// The digit a letter stands for; a letter outside DigitLetters counts as 0.
int digitOfLetter(QChar letter);

// A line as the table keeps it: padded with X to 31 letters, cut after 31.
QString tidyScoreLine(const QString& line);

// What a line reads as: the name's eight characters (code 0 ends the name on
// screen) and the score in whole Gulden, 0..999999.
struct ScoreLine {
    QString line;   // the tidied line
    QString name;
    int32_t score = 0;
};
ScoreLine readScoreLine(const QString& line);

// The name as the table shows it: the characters up to the first of code 0.
QString shownName(const QString& name);

// The character codes a name is stored with: its first eight characters,
// padded with spaces. A character the code cannot carry back (outside the
// single-byte code page, or a code below 32 or above 200) is stored as "?".
void nameCodes(const QString& name, int codes[kNameLength]);
// Whether a name keeps the character `c` as it is (else it becomes "?").
bool storedAsItIs(char32_t c);

// Brings money to six significant digits and names the step taken: below 10
// times 100000 ("Q"), below 100 times 10000 ("P"), below 1000 times 1000 ("S"),
// below 10000 times 100 ("U"), below 100000 times 10 ("M"), else "X".
// Below 1 Gulden the score is 0, from 1000000 Gulden on it is 999999 ("X").
int32_t scaleScore(double money, QString& marker);

// Writes each digit of `digits` as one of its two letters, drawn at random.
QString digitsToLetters(const QString& digits);

// The coded line for a name and a score; sets `marker` to the scale marker.
QString makeScoreLine(const QString& name, double money, QString& marker);
