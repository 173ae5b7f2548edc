// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/video.h"
#include "ui/kit/jpeg.h"
#include "ui/kit/palette.h"
#include "ui/kit/picture.h"
#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// --- reading the clip
//
// An AVI file is a tree of RIFF chunks: a four-letter id, a 32-bit
// little-endian size, the data, and a pad byte after odd sizes. Lists ("RIFF",
// "LIST") begin their data with a four-letter type and hold further chunks.
// Every chunk must lie inside its parent; the walk never looks past one.

namespace {

quint32 le32(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

qint32 le32signed(const QByteArray& b, qsizetype at)
{
    return qint32(le32(b, at));
}

bool isId(const QByteArray& b, qsizetype at, const char* id)
{
    return std::memcmp(b.constData() + at, id, 4) == 0;
}

bool isIdNoCase(const QByteArray& b, qsizetype at, const char* id)
{
    return QByteArray::fromRawData(b.constData() + at, 4).compare(id, Qt::CaseInsensitive) == 0;
}

struct Chunk {
    qsizetype at = 0;    // where its id stands
    qsizetype data = 0;  // where its data begins
    qsizetype size = 0;  // bytes of data
    qsizetype next = 0;  // where the following chunk begins
};

// Reads the chunk header at `at`; false when the chunk does not fit before `end`.
bool readChunk(const QByteArray& b, qsizetype at, qsizetype end, Chunk& c)
{
    if (end - at < 8)
        return false;
    c.at = at;
    c.data = at + 8;
    c.size = qsizetype(le32(b, at + 4));
    if (c.size > end - c.data)
        return false;
    // The pad byte after the last chunk of a list may be left out.
    c.next = std::min(c.data + c.size + (c.size & 1), end);
    return true;
}

bool isList(const QByteArray& b, const Chunk& c, const char* type)
{
    return isId(b, c.at, "LIST") && c.size >= 4 && isId(b, c.data, type);
}

// The size a JPEG's frame header gives, found without decoding anything;
// an invalid size when the bytes do not begin like a JPEG picture, or like
// one of the plain sequential kind that clips are made of. A progressive
// picture may be cut into any number of scans, each costing a pass over the
// picture: hundreds of thousands of them freeze the game for minutes.
QSize jpegFrameSize(const QByteArray& b, qsizetype begin, qsizetype length)
{
    const auto* d = reinterpret_cast<const uchar*>(b.constData() + begin);
    if (length < 4 || d[0] != 0xFF || d[1] != 0xD8)
        return {};
    qsizetype i = 2;
    while (i + 4 <= length) {
        if (d[i] != 0xFF)
            return {};
        const uchar marker = d[i + 1];
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) { // markers without a length
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) // the picture ends or its data begins before any frame header
            return {};
        const qsizetype len = qsizetype(d[i + 2]) << 8 | d[i + 3];
        if (len < 2 || len > length - i - 2)
            return {};
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            const bool sequential = marker == 0xC0 || marker == 0xC1;
            if (len < 8 || !sequential)
                return {};
            const int height = d[i + 5] << 8 | d[i + 6];
            const int width = d[i + 7] << 8 | d[i + 8];
            return QSize(width, height);
        }
        i += 2 + len;
    }
    return {};
}

} // namespace

AviClip::AviClip(const QByteArray& file) : bytes(file)
{
    if (!parse()) {
        frames.clear();
        bytes.clear();
        size = QSize();
    }
}

AviClip AviClip::fromFile(const QString& fileName)
{
    // Only a regular file in that very place: opened without waiting (a FIFO
    // would wait for a writer) and not through a link, then looked at as
    // opened, so that nothing swapped in between the look and the open counts.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxFileSize) {
        ::close(fd);
        return {};
    }
    auto file = std::make_shared<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    // Room for what the file held when asked, and one byte more to see it grow:
    // read(n) sets aside all n bytes before it reads.
    const QByteArray bytes = file->read(qint64(info.st_size) + 1);
    if (bytes.size() > info.st_size)
        return {};
    AviClip clip(bytes);
    if (clip.isValid()) {
        clip.bytes = QByteArray();
        clip.source = std::move(file);
    }
    return clip;
}

bool AviClip::parse()
{
    if (bytes.size() < 12 || !isId(bytes, 0, "RIFF") || !isId(bytes, 8, "AVI "))
        return false;
    const qsizetype riffSize = qsizetype(le32(bytes, 4));
    if (riffSize < 4 || riffSize > bytes.size() - 8)
        return false; // cut short
    const qsizetype end = 8 + riffSize;
    bool haveMovie = false;
    for (qsizetype at = 12; at < end;) {
        Chunk c;
        if (!readChunk(bytes, at, end, c))
            return false;
        if (isList(bytes, c, "hdrl")) {
            if (!walkHeaders(c.data + 4, c.data + c.size))
                return false;
        } else if (isList(bytes, c, "movi")) {
            // The headers come first; without them the frames mean nothing.
            if (!haveMainHeader || !haveVideoStream || haveMovie)
                return false;
            if (!walkMovie(c.data + 4, c.data + c.size, 0))
                return false;
            haveMovie = true;
        }
        // "idx1", "JUNK", "LIST INFO" and the like are stepped over: the
        // frames are read from the movie list itself, in their order there.
        at = c.next;
    }
    return haveMovie && !frames.empty();
}

bool AviClip::walkHeaders(qsizetype begin, qsizetype end)
{
    int stream = 0;
    for (qsizetype at = begin; at < end;) {
        Chunk c;
        if (!readChunk(bytes, at, end, c))
            return false;
        if (isId(bytes, c.at, "avih")) {
            if (c.size < 56)
                return false;
            mainInterval = le32(bytes, c.data);
            haveMainHeader = true;
        } else if (isList(bytes, c, "strl")) {
            // The first video stream is the clip; other streams (sound) are left alone.
            bool video = false, motionJpeg = false;
            qint64 scale = 0, rate = 0;
            QSize declared;
            for (qsizetype s = c.data + 4; s < c.data + c.size;) {
                Chunk h;
                if (!readChunk(bytes, s, c.data + c.size, h))
                    return false;
                if (isId(bytes, h.at, "strh")) {
                    if (h.size < 48)
                        return false;
                    video = isId(bytes, h.data, "vids");
                    motionJpeg = motionJpeg || isIdNoCase(bytes, h.data + 4, "MJPG");
                    scale = le32(bytes, h.data + 20);
                    rate = le32(bytes, h.data + 24);
                } else if (isId(bytes, h.at, "strf") && h.size >= 40) {
                    motionJpeg = motionJpeg || isIdNoCase(bytes, h.data + 16, "MJPG");
                    // A negative height means the rows run top-down; the size is the same.
                    const qint64 height = le32signed(bytes, h.data + 8);
                    declared = QSize(le32signed(bytes, h.data + 4), int(std::min<qint64>(std::abs(height), kMaxHeight + 1)));
                }
                s = h.next;
            }
            if (video && !haveVideoStream) {
                if (!motionJpeg)
                    return false; // another codec: not ours to play
                if (declared.width() < 1 || declared.height() < 1 || declared.width() > kMaxWidth
                    || declared.height() > kMaxHeight)
                    return false;
                size = declared;
                const qint64 micros = scale > 0 && rate > 0 ? scale * 1000000 / rate : mainInterval;
                interval = micros > 0 ? int(std::clamp<qint64>((micros + 500) / 1000, 20, 1000)) : 100;
                streamTag = QByteArray::number(stream).rightJustified(2, '0');
                haveVideoStream = true;
            }
            ++stream;
        }
        at = c.next;
    }
    return true;
}

bool AviClip::walkMovie(qsizetype begin, qsizetype end, int depth)
{
    for (qsizetype at = begin; at < end;) {
        Chunk c;
        if (!readChunk(bytes, at, end, c))
            return false;
        // "00dc" holds a compressed frame; "00db" is the same for some writers.
        const QByteArray id = QByteArray::fromRawData(bytes.constData() + c.at, 4);
        if (id.left(2) == streamTag && (id.endsWith("dc") || id.endsWith("db"))) {
            if (c.size > 0) { // an empty frame chunk is a dropped frame
                if (jpegFrameSize(bytes, c.data, c.size) != size)
                    return false; // not a JPEG, or not of the clip's size
                frames.push_back({c.data, c.size});
            }
        } else if (isList(bytes, c, "rec ") && depth < 2) {
            if (!walkMovie(c.data + 4, c.data + c.size, depth + 1))
                return false;
        }
        at = c.next;
    }
    return true;
}

QImage AviClip::frame(int index, QImage recycle) const
{
    if (index < 0 || index >= frameCount())
        return {};
    const Span& s = frames[size_t(index)];
    QByteArray data;
    if (source) {
        // A file changed since it was read gives a short or a foreign frame.
        if (!source->seek(s.offset))
            return {};
        data = source->read(s.length);
        if (data.size() != s.length)
            return {};
    } else {
        data = QByteArray::fromRawData(bytes.constData() + s.offset, s.length);
    }
    const QImage image = decodeJpeg(data, QImage::Format_RGB32, std::move(recycle));
    if (image.size() != size)
        return {};
    return image;
}

// --- playing it

VideoArea::VideoArea(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&timer, &QTimer::timeout, this, &VideoArea::nextFrame);
}

bool VideoArea::open(const QString& fileName)
{
    timer.stop();
    outOfSight.invalidate();
    pos = 0;
    current = QImage();
    behind = false;
    clip = fileName.isEmpty() ? AviClip() : AviClip::fromFile(fileName);
    update();
    return clip.isValid();
}

int VideoArea::dueByTheClock() const
{
    const qint64 ticks = outOfSight.elapsed() / std::max(1, clip.frameInterval());
    return int(std::min<qint64>(clip.frameCount(), posOutOfSight + ticks));
}

int VideoArea::position() const
{
    return outOfSight.isValid() ? dueByTheClock() : pos;
}

bool VideoArea::playing() const
{
    return timer.isActive() || (outOfSight.isValid() && position() < clip.frameCount());
}

void VideoArea::play()
{
    if (!clip.isValid() || playing())
        return; // no clip: the still picture stays; playing: it plays on
    backInSight(); // it played to its end out of sight
    if (pos >= clip.frameCount())
        pos = 0;
    timer.start(clip.frameInterval());
    nextFrame();
    if (!isVisible())
        goOutOfSight();
}

void VideoArea::nextFrame()
{
    ++pos;
    if (pos >= clip.frameCount())
        timer.stop();
    if (isVisible())
        readFrame();
    else
        behind = true;
}

void VideoArea::goOutOfSight()
{
    if (!timer.isActive())
        return;
    timer.stop();
    posOutOfSight = pos;
    outOfSight.start();
}

void VideoArea::hideEvent(QHideEvent*)
{
    goOutOfSight();
    // Out of sight the area holds no picture: the frame on show is read again
    // (or the still picture decoded again) when it comes back into view.
    if (!current.isNull()) {
        current = QImage();
        behind = true;
    }
    still = QImage();
    stillLoaded = false;
}

bool VideoArea::backInSight()
{
    if (!outOfSight.isValid())
        return false;
    const int due = dueByTheClock();
    outOfSight.invalidate();
    behind = behind || due != pos;
    pos = due;
    return true;
}

void VideoArea::showEvent(QShowEvent*)
{
    if (backInSight() && pos < clip.frameCount())
        timer.start(clip.frameInterval());
    if (behind)
        readFrame();
}

void VideoArea::readFrame()
{
    behind = false;
    QImage image = clip.frame(pos - 1, std::move(current));
    if (image.isNull()) {
        // A damaged frame: the clip is given up and the still picture comes back.
        timer.stop();
        clip = AviClip();
        pos = 0;
        current = QImage();
    } else {
        current = std::move(image);
        // Frames show from now on; the still picture is read again if ever needed.
        still = QImage();
        stillLoaded = false;
    }
    update();
}

void VideoArea::paintEvent(QPaintEvent*)
{
    // The still picture is read only when no frame of the clip is there to show.
    if (!stillLoaded && current.isNull()) {
        stillLoaded = true;
        still = loadPicture(QStringLiteral("animation_still"), devicePixelRatioF());
    }
    QPainter painter(this);
    // Keep the picture's proportions; the rest of the area is dark wood.
    painter.fillRect(rect(), QColor(palette::kInk));
    const QImage& shown = current.isNull() ? still : current;
    if (shown.isNull())
        return;
    QSize size = shown.size().scaled(this->size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, shown);
}
