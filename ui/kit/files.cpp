// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/files.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A save's temporary file: this prefix and eight letters or digits. A hidden
// name no player picks, so that the clean-up takes nothing of theirs.
constexpr char kTemporaryPrefix[] = ".herbhustle-save-";
constexpr size_t kTemporaryPrefixLength = sizeof kTemporaryPrefix - 1;
constexpr int kTemporaryLetters = 8;
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool isTemporaryName(const char* name)
{
    if (std::strncmp(name, kTemporaryPrefix, kTemporaryPrefixLength) != 0)
        return false;
    const char* rest = name + kTemporaryPrefixLength;
    if (std::strlen(rest) != kTemporaryLetters)
        return false;
    for (const char* c = rest; *c; ++c)
        if (!std::strchr(kLetters, *c))
            return false;
    return true;
}

QByteArray temporaryName()
{
    QByteArray name(kTemporaryPrefix);
    for (int i = 0; i < kTemporaryLetters; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return name;
}

bool sameInode(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Where a name leads: through every link to the file at the end (which need
// not be there yet), as an editor saving under that name writes it.
QString linkTarget(const QString& name)
{
    QString path = name;
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            break;
        const QString next = info.symLinkTarget();
        if (next.isEmpty())
            break;
        path = next;
    }
    return path;
}

QString placeOf(const QString& name)
{
    return QDir::cleanPath(QFileInfo(name).absoluteFilePath());
}


// Removes the leftovers of saves cut short from the open folder `folder`.
QStringList removeLeftoversIn(int folder)
{
    QStringList removed;
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return removed;
    DIR* entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return removed;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const char* name = entry->d_name;
        if (!isTemporaryName(name))
            continue;
        // Only a regular file, looked at before it is opened (opening a
        // device may do things of its own) and again once it is open.
        struct stat seen {}, opened {}, now {};
        if (::fstatat(folder, name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode))
            continue;
        const int file = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (file < 0)
            continue;
        // A save holds its temporary file locked until it has renamed it: a
        // lock that can be had means that save is over, cut short.
        if (::fstat(file, &opened) == 0 && sameInode(opened, seen) && ::flock(file, LOCK_EX | LOCK_NB) == 0
            && ::fstatat(folder, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && sameInode(now, opened)
            && ::unlinkat(folder, name, 0) == 0)
            removed << QFile::decodeName(name);
        ::close(file);
    }
    ::closedir(entries);
    return removed;
}

// Writes the whole of `bytes` into `file`, gives it `mode` when asked and
// flushes it to the disk: every byte the system did not take is an error.
bool writeAll(int file, const QByteArray& bytes, const struct stat* old, const SaveCalls& calls, QString& error)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const size_t count = size_t(bytes.size() - done);
        const ssize_t n = calls.write ? calls.write(file, bytes.constData() + done, count)
                                      : ::write(file, bytes.constData() + done, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = systemError(errno);
            return false;
        }
        if (n == 0) {
            error = systemError(ENOSPC);
            return false;
        }
        done += n;
    }
    // The old file's permissions go on with the new one.
    if (old && ::fchmod(file, old->st_mode & 07777) != 0) {
        error = systemError(errno);
        return false;
    }
    // Flushed and checked: a file system that reports a full disk or a
    // failed write only now is caught here. One that cannot flush at all
    // (EINVAL) has nothing waiting to be flushed.
    const int synced = calls.sync ? calls.sync(file) : ::fsync(file);
    if (synced != 0 && errno != EINVAL) {
        error = systemError(errno);
        return false;
    }
    return true;
}

// A new temporary file in `folder`, named and open for writing, or -1.
int createTemporary(int folder, QByteArray& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName();
        const int file = ::openat(folder, name.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (file >= 0)
            return file;
        if (errno != EEXIST)
            break;
    }
    const int code = errno;
    name.clear();
    errno = code;
    return -1;
}

// Gives the unnamed file `file` a temporary name in `folder`; false if the
// system cannot (no /proc).
bool nameTemporary(int folder, int file, QByteArray& name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName();
        if (::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    name.clear();
    return false;
}

} // namespace

QString whyNotAFile(mode_t mode)
{
    if (S_ISLNK(mode))
        return QStringLiteral("it is a link, not a file");
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a file");
    return QStringLiteral("it is not a regular file");
}

int openGameFile(const QString& name, QString& problem)
{
    problem.clear();
    const QByteArray path = QFile::encodeName(name);
    // Looked at before it is opened: opening a FIFO waits for a writer, and
    // opening a device may do things of its own.
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) {
        if (errno != ENOENT)
            problem = systemError(errno);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = whyNotAFile(info.st_mode);
        return -1;
    }
    // Never waiting and never through a link, even if the file was swapped
    // for something else meanwhile: what was opened is looked at again.
    const int file = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        if (errno == ELOOP)
            problem = whyNotAFile(S_IFLNK);
        else if (errno != ENOENT)
            problem = systemError(errno);
        return -1;
    }
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(file);
        problem = whyNotAFile(info.st_mode);
        return -1;
    }
    return file;
}

bool wouldReplace(const QString& target, const QString& file)
{
    struct stat a {}, b {};
    if (::stat(QFile::encodeName(target).constData(), &a) == 0
        && ::stat(QFile::encodeName(file).constData(), &b) == 0)
        return sameInode(a, b);
    return placeOf(linkTarget(target)) == placeOf(file);
}

namespace {

// The file a save replaces, after the links of a name the player gave, and
// what stands there now.
struct SaveTarget {
    QString name;
    struct stat old {};
    bool existed = false;
};

// Whether the file can be replaced: nothing there, or a regular file the
// program may write.
bool lookAt(const QString& name, SaveTo where, SaveTarget& target, QString& error)
{
    target.name = where == SaveTo::AsNamed ? linkTarget(name) : name;
    const QByteArray path = QFile::encodeName(target.name);
    target.existed = (where == SaveTo::AsNamed ? ::stat(path.constData(), &target.old)
                                               : ::lstat(path.constData(), &target.old))
                     == 0;
    if (!target.existed && errno != ENOENT) {
        error = systemError(errno);
        return false;
    }
    if (target.existed && !S_ISREG(target.old.st_mode)) {
        error = whyNotAFile(target.old.st_mode);
        return false;
    }
    if (target.existed && ::access(path.constData(), W_OK) != 0) {
        error = systemError(errno);
        return false;
    }
    return true;
}

// Writes the bytes into a new file in `folder`, locked so that a clean-up
// leaves it alone, and gives it its temporary name. The file has no name
// until it is whole where the file system allows: nothing of it shows in the
// folder while it is written. Returns the open file, or -1 with `error`; a
// file that got its name is in `temporary` either way.
int writeTemporary(int folder, const QByteArray& bytes, const SaveTarget& target, const SaveCalls& calls,
                   QByteArray& temporary, QString& error)
{
    const struct stat* old = target.existed ? &target.old : nullptr;
    int file = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (file >= 0) {
        ::flock(file, LOCK_EX);
        if (!writeAll(file, bytes, old, calls, error)) {
            ::close(file);
            return -1;
        }
        if (nameTemporary(folder, file, temporary))
            return file;
        ::close(file); // no unnamed files here: a named one from the start
    }
    file = createTemporary(folder, temporary);
    if (file < 0) {
        error = systemError(errno);
        return -1;
    }
    ::flock(file, LOCK_EX);
    if (!writeAll(file, bytes, old, calls, error)) {
        ::close(file);
        return -1;
    }
    return file;
}

} // namespace

bool saveWhole(const QString& name, const QByteArray& bytes, QString& error, SaveTo where, const SaveCalls& calls)
{
    SaveTarget target;
    if (!lookAt(name, where, target, error))
        return false;
    const QFileInfo place(target.name);
    const int folder = ::open(QFile::encodeName(place.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        error = systemError(errno);
        return false;
    }
    removeLeftoversIn(folder);

    QByteArray temporary;
    const int file = writeTemporary(folder, bytes, target, calls, temporary, error);
    bool ok = file >= 0;
    if (ok) {
        const QByteArray base = QFile::encodeName(place.fileName());
        const int renamed = calls.rename ? calls.rename(folder, temporary.constData(), base.constData())
                                         : ::renameat(folder, temporary.constData(), folder, base.constData());
        if (renamed != 0) {
            error = systemError(errno);
            ok = false;
        }
    }
    if (!ok && !temporary.isEmpty())
        ::unlinkat(folder, temporary.constData(), 0);
    if (file >= 0)
        ::close(file); // the lock goes with it, once the file is in place
    ::close(folder);
    return ok;
}

QStringList removeSaveLeftovers(const QString& folder)
{
    const int open = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (open < 0)
        return {};
    QStringList removed = removeLeftoversIn(open);
    ::close(open);
    return removed;
}
