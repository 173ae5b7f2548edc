// SPDX-License-Identifier: GPL-3.0-or-later
// The coded score file, "nistory.txt": what the game writes at the end of a
// good game for the internet ranking, and how the ranking reads it back.
//
// The 38 lines: a head with the score in clear, the local table's ten lines
// each followed by the new coded line (an eleventh, empty, table line before
// the last copy), three check lines and a line of noise. The check lines
// carry two random numbers r1, r2 (0..9999) and the money three more times:
//
//   line 32   A1 "52123" B1        A1 = (r1 + 7) * 17, B1 = (r2 + 7) * 19
//   line 33   A2 "0180" B2         A2 = (r1 + 7 + money) * 3, B2 = (r2 + 7 + money) * 3
//   line 34   "54461391758 PN - Q1 - CODE:" C     C = (B2 + money) * 5
//
// so the money can be read back three ways and checked against line 4.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

// What goes into a coded score file.
struct ScoreFileFacts {
    QString name;         // as the player wants to appear
    double money = 0;     // the score
    QString time;         // as the system writes the time and the date
    QString date;
    double gramsSold = 0; // in the whole game
    QStringList table;    // the local table's lines (ten; missing ones are empty)
    QString scoreLine;    // the new coded line
};

// The file's 38 lines. The two check numbers and the noise come from the
// game's random generator.
QStringList codedScoreFileLines(const ScoreFileFacts& facts);

// Nothing the ranking takes is larger than this.
constexpr qsizetype kMaxScoreFileBytes = 16 * 1024;

// Why a file is not taken. The texts are what the player is told.
enum class ScoreFileFault {
    None,
    TooLarge,          // over 16 KiB
    NotText,           // not UTF-8 text, or control characters in it
    NotScoreFile,      // its first line is not the game's
    LineMissing,
    LineTooLong,
    LineNotAsWritten,  // a line the game would not write there
    ExtraLines,        // more than 38 lines
    CannotRank,        // below 1 Gulden, or 1,000,000 Gulden and more
    ChecksDoNotMatch,
    ChecksAmbiguous,   // the check lines split in more than one way that fits
    CodeDoesNotMatch,
};

// A file that checks out.
struct ScoreFileEntry {
    QString name;         // line 3, trimmed, at most 40 characters
    double score = 0;     // line 4
    double dopeSold = 0;  // line 8, in kg
    QString time;         // lines 5 and 6 as written
    QString date;
    QString scoreLine;    // the new coded line as written
    int32_t codedScore = 0; // what the coded line reads as
    int r1 = 0;           // the check numbers
    int r2 = 0;
    // The same file whatever letters its coded line was written with: the
    // line's digits and marker with the check numbers.
    QString fingerprint() const;
};

struct ScoreFileReading {
    ScoreFileFault fault = ScoreFileFault::None;
    int line = 0;         // the line a fault is in, counted from 1 (0: the file)
    ScoreFileEntry entry; // when there is no fault
    bool ok() const { return fault == ScoreFileFault::None; }
    QString reason() const; // one sentence for the player
};

// Reads and checks a score file as the game writes it. Takes CR LF, LF and
// lone CR line ends, a leading byte-order mark, "." or "," as the decimal
// separator, and trailing empty lines (mail programs add and drop them).
ScoreFileReading readScoreFile(const QByteArray& bytes);

// The longest name the ranking keeps.
constexpr int kMaxRankedNameLength = 40;
