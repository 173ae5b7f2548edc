// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures, built into the program and decoded with our JPEG decoder.
#include "ui/kit/picture.h"
#include "ui/kit/jpeg.h"
#include <QDirIterator>
#include <QResource>
#include <QHash>
#include <algorithm>
#include <deque>
#ifdef Q_OS_LINUX
#include <link.h>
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

// The pictures kept decoded, by name. Each one is recorded once and stays
// where it is to the end: an image that shows it names its record to let its
// pages go when the image goes.
QHash<QString, const DecodedPicture*>& keptPictures()
{
    static QHash<QString, const DecodedPicture*> kept;
    return kept;
}

#ifdef Q_OS_LINUX
// Whether the bytes lie in a read-only part of the program or of a library
// loaded from a file: pages there that are let go come back as they were.
// Anywhere else (the heap, writable data) letting them go would lose them.
bool inReadOnlyFile(quintptr from, quintptr to)
{
    struct Range {
        quintptr from, to;
        bool inside = false;
    } range{from, to};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* r = static_cast<Range*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                const quintptr start = info->dlpi_addr + segment.p_vaddr;
                if (segment.p_type == PT_LOAD && !(segment.p_flags & PF_W) && r->from >= start
                    && r->to <= start + segment.p_filesz)
                    r->inside = true;
            }
            return r->inside ? 1 : 0;
        },
        &range);
    return range.inside;
}
#endif

// Lets the pages of a kept picture go from memory once no image shows it any
// more: like the stored JPEGs, they are clean pages of the program file.
void forgetKeptPixels(void* info)
{
#ifdef Q_OS_LINUX
    const auto* picture = static_cast<const DecodedPicture*>(info);
    if (!inReadOnlyFile(quintptr(picture->pixels), quintptr(picture->pixels) + quintptr(picture->size)))
        return;
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr from = (quintptr(picture->pixels) + page - 1) & ~(page - 1);
    const quintptr to = (quintptr(picture->pixels) + quintptr(picture->size)) & ~(page - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#else
    Q_UNUSED(info);
#endif
}

QImage picture(const QString& file)
{
    const DecodedPicture* kept = keptPictures().value(file);
    if (!kept)
        return decodeAsset(file);
    // Read-only pixels: whoever would paint on the image gets a copy.
    return QImage(kept->pixels, kept->width, kept->height, kept->bytesPerLine, QImage::Format_RGB888,
                  forgetKeptPixels, const_cast<DecodedPicture*>(kept));
}

bool fits(const DecodedPicture& picture)
{
    return picture.pixels && picture.width > 0 && picture.height > 0
        && qint64(picture.width) * picture.height <= kMaxJpegPixels
        && qint64(picture.bytesPerLine) >= qint64(picture.width) * 3 && picture.bytesPerLine % 4 == 0
        && quintptr(picture.pixels) % 4 == 0 && picture.size >= qsizetype(picture.bytesPerLine) * picture.height;
}

} // namespace

bool keepDecodedPicture(const QString& name, const DecodedPicture& picture)
{
    if (!fits(picture))
        return false;
    const DecodedPicture* before = keptPictures().value(name);
    if (before && before->pixels == picture.pixels && before->size == picture.size && before->width == picture.width
        && before->height == picture.height && before->bytesPerLine == picture.bytesPerLine)
        return true;
    // Never freed: an image made from the one before may still name it.
    static std::deque<DecodedPicture> records;
    records.push_back(picture);
    keptPictures().insert(name, &records.back());
    return true;
}

bool isKeptDecoded(const QString& name)
{
    return keptPictures().contains(name);
}

QImage loadPicture(const QString& name, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1) {
        QImage sharp = picture(name + QStringLiteral("@2x"));
        if (!sharp.isNull())
            return sharp;
    }
    return picture(name);
}
