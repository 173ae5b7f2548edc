// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures, built into the program and decoded with our JPEG decoder.
#include "ui/kit/picture.h"
#include "ui/kit/jpeg.h"
#include <QDirIterator>
#include <QResource>
#include <algorithm>
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// Where the stored pictures lie in the program: one stretch of read-only data.
struct Stretch {
    quintptr from = ~quintptr(0);
    quintptr to = 0;
};

const Stretch& storedPictures()
{
    static const Stretch stretch = [] {
        Stretch s;
        for (QDirIterator it(QStringLiteral(":/assets")); it.hasNext();) {
            const QResource stored(it.next());
            if (stored.isValid() && stored.size() > 0 && stored.compressionAlgorithm() == QResource::NoCompression) {
                s.from = std::min(s.from, quintptr(stored.data()));
                s.to = std::max(s.to, quintptr(stored.data()) + quintptr(stored.size()));
            }
        }
        return s;
    }();
    return stretch;
}

// Lets the stored pictures' pages go from the program's memory once a picture
// is decoded: reading one brings in its neighbours too. They are clean pages
// of the program file, never written, so nothing is lost: the kernel reads
// them in again should they be touched.
void forgetStoredPictures()
{
#ifdef Q_OS_LINUX
    const Stretch& stretch = storedPictures();
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr from = (stretch.from + page - 1) & ~(page - 1);
    const quintptr to = stretch.to & ~(page - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#endif
}

// The game's pictures are built into the program. A picture is decoded
// straight from where it is stored; once decoded, its compressed bytes are
// not needed in memory until it is decoded again.
QImage decodeAsset(const QString& file)
{
    const QResource stored(QStringLiteral(":/assets/") + file + QStringLiteral(".jpg"));
    if (!stored.isValid() || stored.size() <= 0)
        return {};
    if (stored.compressionAlgorithm() != QResource::NoCompression)
        return decodeJpeg(stored.uncompressedData());
    const QImage image = decodeJpeg(
        QByteArray::fromRawData(reinterpret_cast<const char*>(stored.data()), qsizetype(stored.size())));
    forgetStoredPictures();
    return image;
}

} // namespace

QImage loadPicture(const QString& name, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1) {
        QImage sharp = decodeAsset(name + QStringLiteral("@2x"));
        if (!sharp.isNull())
            return sharp;
    }
    return decodeAsset(name);
}
