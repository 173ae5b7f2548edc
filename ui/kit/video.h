// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's animation area and the clip it plays.
//
// The clip "ghv.avi" is Motion-JPEG in an AVI (RIFF) file: every frame is a
// JPEG of its own. AviClip walks the file's chunks and hands out one decoded
// frame at a time; VideoArea shows a still picture until the clip plays, and
// keeps the still picture when the clip is missing, cut short or not ours.
// While the area is out of sight the clip plays on by the clock alone, with no
// timer waking the game and no frame read; the frame it stands at is read when
// the area comes into view, and from there it plays on its timer.
#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

class QFile;

class AviClip {
public:
    // The largest file we read as a clip, and the largest frame we decode: the
    // animation area is a few hundred pixels across.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
    static constexpr int kMaxWidth = 1024;
    static constexpr int kMaxHeight = 768;

    AviClip() = default;
    // Reads the clip from the bytes of a whole file. Anything that is not a
    // complete Motion-JPEG AVI of a sane size, its frames plain sequential
    // JPEGs (no progressive ones), gives a clip with no frames.
    explicit AviClip(const QByteArray& file);
    // Reads the file; a missing, unreadable or oversized file gives no frames,
    // and so does a link, a FIFO or a device: only a regular file is opened,
    // and never in a way that waits.
    // The clip keeps the file open and reads each frame's bytes when they are
    // asked for, so that the file is not held in memory while the game runs.
    static AviClip fromFile(const QString& fileName);

    bool isValid() const { return !frames.empty(); }
    int frameCount() const { return int(frames.size()); }
    int frameInterval() const { return interval; }   // milliseconds
    QSize frameSize() const { return size; }
    // Decodes one frame; a frame that does not decode gives a null image. The
    // frame before, handed in, is written over instead of taking new memory.
    QImage frame(int index, QImage recycle = QImage()) const;

private:
    struct Span {
        qsizetype offset;
        qsizetype length;
    };
    bool parse();
    bool walkHeaders(qsizetype begin, qsizetype end);
    bool walkMovie(qsizetype begin, qsizetype end, int depth);

    QByteArray bytes;               // the whole file, while it is read (or for good, without a source)
    std::shared_ptr<QFile> source;  // the open file the frames are read from
    std::vector<Span> frames;
    QSize size;
    int interval = 100;
    QByteArray streamTag;    // "00": the first two letters of the clip's frame chunks
    bool haveMainHeader = false;
    bool haveVideoStream = false;
    qint64 mainInterval = 0; // microseconds per frame from the main header
};

class VideoArea : public QWidget {
public:
    explicit VideoArea(QWidget* parent = nullptr);

    // Opens the clip; false (and the still picture) when it cannot be played.
    bool open(const QString& fileName);
    // Plays the clip once, from where it stands (from the start when it stood
    // at its end). Without a clip the still picture stays.
    void play();
    bool playing() const;
    bool hasClip() const { return clip.isValid(); }
    int position() const;
    // The frame on show; null while the still picture shows. Read only while
    // the area is in view.
    const QImage& currentFrame() const { return current; }
    // Whether the decoded still picture is held: only while no frame shows.
    bool holdsStill() const { return !still.isNull(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    void nextFrame();
    void readFrame(); // the frame before `pos` into `current`
    void goOutOfSight(); // a playing clip goes on by the clock alone
    bool backInSight();  // the clock's place becomes the clip's; false if it was in sight
    int dueByTheClock() const;

    AviClip clip;
    QTimer timer{this}; // runs only while the clip plays in view
    int pos = 0;        // the next frame to show; frameCount() = standing at the end
    QElapsedTimer outOfSight; // running while the clip plays out of sight
    int posOutOfSight = 0;    // `pos` when it went out of sight
    QImage current;
    QImage still;
    bool stillLoaded = false;
    bool behind = false; // the clip moved on out of sight: `current` is not its frame
};
