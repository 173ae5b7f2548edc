// SPDX-License-Identifier: GPL-3.0-or-later
// Files on disk, read and written safely.
//
// The program's own files live in its folder, the working folder, and are
// read and written there only as regular files: never through a link, and
// never a FIFO or a device that stands in their place.
//
// Every file the program writes, its own or one the player names in a save
// dialog, goes through one routine: the bytes go into a temporary file beside
// it, every byte is checked as written and the file is flushed to the disk,
// and only then is it renamed over the old file. A full disk, a crash or a
// kill leaves the old file as it was.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <sys/types.h>

// Why something on disk that is not a regular file cannot be used as one.
QString whyNotAFile(mode_t mode);

// Opens one of the program's own files for reading, never in a way that waits:
// only a regular file in that very place is opened, not a link, a folder, a
// FIFO or a device. Returns the open file (for the caller to close), or -1
// with `problem` saying why; -1 with an empty `problem` when nothing is there.
int openGameFile(const QString& name, QString& problem);

// Whether saving as `target` would replace the file `file`: the same file
// under another name or through a link counts as well.
bool wouldReplace(const QString& target, const QString& file);

enum class SaveTo {
    // One of the program's own files in its folder: a link, or anything
    // that is not a regular file, in its place is refused and left alone.
    GameFolder,
    // A file the player named: a link is followed to the file it leads to,
    // as in any editor, and that file is replaced.
    AsNamed,
};

// The calls a save makes to the system for writing, flushing and renaming.
// An empty member is the system's own call; a test puts in one that fails.
struct SaveCalls {
    std::function<ssize_t(int file, const char* bytes, size_t count)> write;
    std::function<int(int file)> sync;
    std::function<int(int folder, const char* from, const char* to)> rename;
};

// Writes `bytes` as the whole of the file `name`. Before it does, it clears
// the folder of what earlier saves, cut short, left there. On failure `error`
// says why, the old file (if any) is as it was, and nothing is left behind.
bool saveWhole(const QString& name, const QByteArray& bytes, QString& error, SaveTo where,
               const SaveCalls& calls = {});

// Removes from `folder` the temporary files of saves cut short: only files the
// game itself names for a save (".herbhustle-save-" and eight letters or
// digits), and only when no save is writing them any more. Returns the names
// removed. The program clears its own folder this way when it starts.
QStringList removeSaveLeftovers(const QString& folder = QStringLiteral("."));
