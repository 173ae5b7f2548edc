// The main window's animation area and the clip it plays.
//
// The clip "ghv.avi" is Motion-JPEG in an AVI (RIFF) file: every frame is a
// JPEG of its own. AviClip walks the file's chunks and hands out one decoded
// frame at a time; VideoArea shows a still picture until the clip plays, and
// keeps the still picture when the clip is missing, cut short or not ours.
#pragma once
#include <QByteArray>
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
    // complete Motion-JPEG AVI of a sane size gives a clip with no frames.
    explicit AviClip(const QByteArray& file);
    // Reads the file; a missing, unreadable or oversized file gives no frames.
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
    bool playing() const { return timer.isActive(); }
    bool hasClip() const { return clip.isValid(); }
    int position() const { return pos; }
    // The frame on show; null while the still picture shows.
    const QImage& currentFrame() const { return current; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void nextFrame();

    AviClip clip;
    QTimer timer;      // runs only while the clip plays
    int pos = 0;       // the next frame to show; frameCount() = standing at the end
    QImage current;
    QImage still;
    bool stillLoaded = false;
};
