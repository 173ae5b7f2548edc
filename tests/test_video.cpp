// SPDX-License-Identifier: GPL-3.0-or-later
// The clip: reading ghv.avi as tools/artgen writes it, refusing damaged and
// foreign copies without a crash, and playing it once on a real timer.
#include "tests/fixture.h"
#include "tests/jpegscans.h"
#include "ui/forms.h"
#include "ui/kit/jpeg.h"
#include "ui/kit/video.h"
#include "ui/mainwindow.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const QString kClipPath = QStringLiteral(HERB_SOURCE_DIR "/assets/ghv.avi");

QByteArray artgenClip()
{
    QFile file(kClipPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint32 sizeAt(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

void setSizeAt(QByteArray& b, qsizetype at, quint32 value)
{
    qToLittleEndian(value, b.data() + at);
}

// Where each chunk of the file begins and ends, lists opened up.
struct ChunkPlace {
    QByteArray id;
    qsizetype at, end;
};

void chunksIn(const QByteArray& b, qsizetype at, qsizetype end, QList<ChunkPlace>& out)
{
    while (at + 8 <= end) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = sizeAt(b, at + 4);
        out.append({id, at, at + 8 + size});
        if (id == "LIST" || id == "RIFF")
            chunksIn(b, at + 12, at + 8 + size, out);
        at += 8 + size + (size & 1);
    }
}

QList<ChunkPlace> chunksOf(const QByteArray& b)
{
    QList<ChunkPlace> out;
    chunksIn(b, 0, b.size(), out);
    return out;
}

QList<ChunkPlace> framesOf(const QByteArray& b)
{
    QList<ChunkPlace> frames;
    for (const ChunkPlace& c : chunksOf(b))
        if (c.id == "00dc")
            frames << c;
    return frames;
}

// The clip cut down to its first `count` frames, with the sizes of the file
// and of its movie list put right, and without an index.
QByteArray firstFrames(const QByteArray& whole, int count)
{
    const QList<ChunkPlace> frames = framesOf(whole);
    const qsizetype end = frames[count - 1].end + (frames[count - 1].end & 1);
    QByteArray b = whole.left(end);
    for (const ChunkPlace& c : chunksOf(whole))
        if (c.id == "LIST" && whole.mid(c.at + 8, 4) == "movi")
            setSizeAt(b, c.at + 4, quint32(end - c.at - 8));
    setSizeAt(b, 4, quint32(end - 8));
    return b;
}

// The clip's first three frames, the second of them damaged: it begins like a
// JPEG but its tables are overwritten, so that it does not decode.
QByteArray threeWithTheSecondDamaged(const QByteArray& whole)
{
    QByteArray damaged = firstFrames(whole, 3);
    const ChunkPlace second = framesOf(damaged)[1];
    const qsizetype tables = damaged.indexOf("\xff\xc4", second.at + 8);
    EXPECT_GT(tables, 0);
    for (qsizetype i = tables + 4; i < tables + 40; ++i)
        damaged[i] = char(0xff);
    return damaged;
}

// A clip cut down by firstFrames with every frame's bytes replaced by `jpeg`.
QByteArray withEveryFrame(const QByteArray& clip, const QByteArray& jpeg)
{
    qsizetype movi = -1;
    for (const ChunkPlace& c : chunksOf(clip))
        if (c.id == "LIST" && clip.mid(c.at + 8, 4) == "movi")
            movi = c.at;
    EXPECT_GT(movi, 0);
    QByteArray b = clip.left(movi + 12);
    for (qsizetype k = 0; k < framesOf(clip).size(); ++k) {
        b += "00dc";
        b += QByteArray(4, 0);
        setSizeAt(b, b.size() - 4, quint32(jpeg.size()));
        b += jpeg;
        if (jpeg.size() & 1)
            b += '\0';
    }
    setSizeAt(b, movi + 4, quint32(b.size() - movi - 8));
    setSizeAt(b, 4, quint32(b.size() - 8));
    return b;
}

QString writeFile(const QString& folder, const QByteArray& bytes)
{
    const QString name = folder + QStringLiteral("/clip.avi");
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return name;
}

} // namespace

class ClipTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        whole = artgenClip();
        ASSERT_FALSE(whole.isEmpty()) << "tools/artgen writes assets/ghv.avi";
    }
    QByteArray whole;
};

TEST_F(ClipTest, TheArtgenClipGivesEveryFrameAtItsSize)
{
    const AviClip clip(whole);
    ASSERT_TRUE(clip.isValid());
    EXPECT_EQ(clip.frameCount(), 40);
    EXPECT_EQ(clip.frameInterval(), 125);
    EXPECT_EQ(clip.frameSize(), QSize(448, 280));
    for (int i = 0; i < clip.frameCount(); ++i)
        ASSERT_EQ(clip.frame(i).size(), QSize(448, 280)) << "frame " << i;
    EXPECT_NE(clip.frame(0), clip.frame(20)); // it moves
    EXPECT_TRUE(clip.frame(-1).isNull());
    EXPECT_TRUE(clip.frame(40).isNull());
    EXPECT_EQ(AviClip::fromFile(kClipPath).frameCount(), 40);
    // Without its index, and with only some of its frames, it still reads.
    EXPECT_EQ(AviClip(firstFrames(whole, 3)).frameCount(), 3);
}

TEST_F(ClipTest, ACopyCutShortIsRefused)
{
    // At every chunk boundary, a byte either side of it, and anywhere in the headers.
    QList<qsizetype> cuts;
    for (const ChunkPlace& c : chunksOf(whole))
        for (qsizetype at : {c.at, c.at + 4, c.at + 8, c.end})
            for (qsizetype near : {at - 1, at, at + 1})
                if (near >= 0 && near < whole.size())
                    cuts << near;
    for (qsizetype at = 0; at < 400; ++at)
        cuts << at;
    qsizetype index = -1;
    for (const ChunkPlace& c : chunksOf(whole))
        if (c.id == "idx1")
            index = c.at;
    ASSERT_GT(index, 0);
    for (qsizetype at : cuts) {
        QByteArray cut = whole.left(at);
        EXPECT_FALSE(AviClip(cut).isValid()) << "cut at " << at;
        // Also when the file's own size is made to agree with the cut: only
        // the cut that leaves out just the index leaves a whole clip.
        if (cut.size() >= 8) {
            setSizeAt(cut, 4, quint32(cut.size() - 8));
            EXPECT_EQ(AviClip(cut).isValid(), at == index) << "cut at " << at << " with the size put right";
        }
    }
}

TEST_F(ClipTest, DamagedAndForeignCopiesAreRefused)
{
    const QList<ChunkPlace> chunks = chunksOf(whole);
    auto placeOf = [&](const char* id) {
        for (const ChunkPlace& c : chunks)
            if (c.id == id)
                return c.at;
        return qsizetype(-1);
    };
    const qsizetype strh = placeOf("strh"), strf = placeOf("strf");
    const QList<ChunkPlace> frames = framesOf(whole);
    qsizetype movi = -1;
    for (const ChunkPlace& c : chunks)
        if (c.id == "LIST" && whole.mid(c.at + 8, 4) == "movi")
            movi = c.at;
    ASSERT_GT(strh, 0);
    ASSERT_GT(movi, 0);

    struct Case {
        const char* what;
        std::function<void(QByteArray&)> damage;
    };
    const Case cases[] = {
        {"an empty file", [](QByteArray& b) { b.clear(); }},
        {"a JPEG picture", [](QByteArray& b) { b = encodeJpeg(QImage(32, 32, QImage::Format_RGB32)); }},
        {"a sound file", [](QByteArray& b) { b.replace(8, 4, "WAVE"); }},
        {"another codec", [&](QByteArray& b) { b.replace(strh + 12, 4, "XVID"); b.replace(strf + 8 + 16, 4, "XVID"); }},
        {"no video stream", [&](QByteArray& b) { b.replace(strh + 8, 4, "auds"); }},
        {"a frame that is not JPEG", [&](QByteArray& b) { b.replace(frames[5].at + 8, 8, "NOTAJPEG"); }},
        {"a frame of another size", [&](QByteArray& b) {
             const qsizetype sof = b.indexOf("\xff\xc0", frames[3].at + 8);
             b[sof + 8] = char(b[sof + 8] + 1);
         }},
        {"a huge frame size", [&](QByteArray& b) { setSizeAt(b, frames[7].at + 4, 0xfffffff0u); }},
        {"a huge movie list", [&](QByteArray& b) { setSizeAt(b, movi + 4, 0x7ffffff0u); }},
        {"a huge file size", [](QByteArray& b) { setSizeAt(b, 4, 0xffffffffu); }},
        {"a huge header size", [&](QByteArray& b) { setSizeAt(b, strh + 4, 0xffffff00u); }},
        {"no frames", [&](QByteArray& b) {
             for (const ChunkPlace& f : frames)
                 b.replace(f.at, 4, "JUNK");
         }},
        {"a picture size too big", [&](QByteArray& b) { setSizeAt(b, strf + 8 + 4, 40000); }},
        {"no headers", [](QByteArray& b) { b.replace(20, 4, "junk"); }},
    };
    for (const Case& c : cases) {
        QByteArray copy = whole;
        c.damage(copy);
        const AviClip clip(copy);
        EXPECT_FALSE(clip.isValid()) << c.what;
        EXPECT_TRUE(clip.frame(0).isNull()) << c.what;
    }
}

TEST_F(ClipTest, OnlyAPlainFileOfASaneSizeIsRead)
{
    const QString here = folder.path();
    EXPECT_FALSE(AviClip::fromFile(here + QStringLiteral("/missing.avi")).isValid());
    EXPECT_FALSE(AviClip::fromFile(here).isValid()); // a folder
    const QString pipe = here + QStringLiteral("/pipe.avi");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_FALSE(AviClip::fromFile(pipe).isValid()); // and it does not wait for a writer
    QFile big(here + QStringLiteral("/big.avi"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(whole.left(64));
    ASSERT_TRUE(big.resize(AviClip::kMaxFileSize + 1)); // sparse: costs no disk
    big.close();
    EXPECT_FALSE(AviClip::fromFile(big.fileName()).isValid());
}

// A FIFO swapped in for the clip between a look at it and its open would
// hold the game's start for good: the clip is opened without waiting, and
// what was opened is what is looked at. Here the clip's name changes from a
// plain clip to a FIFO and back without pause while the clip is opened again
// and again; an open that waits is freed after a second, and counted.
TEST_F(ClipTest, AFifoSwappedInForTheClipNeverHoldsItsOpen)
{
    const QByteArray clip = QFile::encodeName(folder.filePath(QStringLiteral("ghv.avi")));
    const QByteArray swap = QFile::encodeName(folder.filePath(QStringLiteral("swap")));
    const QByteArray plain = QFile::encodeName(writeFile(folder.path(), firstFrames(whole, 2)));
    const QByteArray pipe = QFile::encodeName(folder.filePath(QStringLiteral("pipe")));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    ASSERT_EQ(::link(plain.constData(), clip.constData()), 0);

    std::atomic<bool> stop = false;
    std::atomic<int> swaps = 0;
    std::thread swapper([&] {
        while (!stop) {
            for (const QByteArray& next : {pipe, plain}) {
                ::unlink(swap.constData());
                ::link(next.constData(), swap.constData());
                ::rename(swap.constData(), clip.constData());
            }
            ++swaps;
        }
    });
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> openSince = -1;
    std::atomic<int> freed = 0;
    std::thread rescuer([&] {
        while (!stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const qint64 since = openSince;
            if (since < 0 || clock.elapsed() - since < 1000)
                continue;
            const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ++freed;
                ::close(fd);
            }
        }
    });
    while (swaps < 10 && clock.elapsed() < 5000)
        std::this_thread::yield();
    // For half a second, and until the clip came through often enough.
    const qint64 start = clock.elapsed();
    int played = 0;
    while (freed == 0 && clock.elapsed() < start + 10000 && (played < 100 || clock.elapsed() < start + 500)) {
        openSince = clock.elapsed();
        if (AviClip::fromFile(QFile::decodeName(clip)).isValid())
            ++played;
        openSince = -1;
    }
    stop = true;
    swapper.join();
    rescuer.join();

    EXPECT_EQ(freed, 0) << "opening the clip waited on a FIFO";
    EXPECT_GT(played, 0) << "the plain clip never came through";
}

// A clip's frames are plain sequential pictures: a clip of progressive ones,
// and above all of ones cut into thousands of scans, is not played, and the
// still picture stays, at once.
TEST_F(ClipTest, AClipOfProgressiveFramesIsRefused)
{
    const QImage picture = AviClip(whole).frame(0);
    ASSERT_FALSE(picture.isNull());
    const QByteArray progressive = progressiveJpeg(picture);
    const struct {
        const char* what;
        QByteArray frame;
    } cases[] = {
        {"progressive frames", progressive},
        {"frames of thousands of scans", withScans(progressive, 3000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = withEveryFrame(firstFrames(whole, 3), c.frame);
        EXPECT_FALSE(AviClip(bytes).isValid());
        VideoArea area;
        area.show();
        QElapsedTimer took;
        took.start();
        EXPECT_FALSE(area.open(writeFile(folder.path(), bytes)));
        area.play();
        EXPECT_FALSE(area.playing());
        EXPECT_TRUE(area.currentFrame().isNull());
        EXPECT_LT(took.elapsed(), 500);
    }
    // The same picture written the plain way plays.
    EXPECT_EQ(AviClip(withEveryFrame(firstFrames(whole, 3), encodeJpeg(picture))).frameCount(), 3);
}

TEST_F(ClipTest, PlaysOnceAtItsOwnRateOnARealTimer)
{
    VideoArea area;
    area.show();
    ASSERT_TRUE(area.open(writeFile(folder.path(), firstFrames(whole, 3))));
    const AviClip clip(firstFrames(whole, 3));
    EXPECT_FALSE(area.playing()); // no timer runs before it plays
    EXPECT_TRUE(area.currentFrame().isNull());

    QElapsedTimer clock;
    clock.start();
    area.play();
    EXPECT_TRUE(area.playing());
    EXPECT_EQ(area.position(), 1); // the first frame shows at once
    EXPECT_EQ(area.currentFrame(), clip.frame(0));
    area.play(); // already playing: it plays on from where it stands
    EXPECT_EQ(area.position(), 1);

    ASSERT_TRUE(spinUntil([&] { return !area.playing(); }, 3000));
    EXPECT_GE(clock.elapsed(), 2 * 125 - 30);
    EXPECT_EQ(area.position(), 3);
    EXPECT_EQ(area.currentFrame(), clip.frame(2)); // it stands at its end

    area.play(); // from its end it starts again
    EXPECT_EQ(area.position(), 1);
    EXPECT_EQ(area.currentFrame(), clip.frame(0));
    ASSERT_TRUE(spinUntil([&] { return !area.playing(); }, 3000));
}

TEST_F(ClipTest, WithoutAClipTheStillPictureStays)
{
    VideoArea area;
    area.show();
    EXPECT_FALSE(area.open(folder.path() + QStringLiteral("/ghv.avi")));
    area.play();
    EXPECT_FALSE(area.playing());
    EXPECT_TRUE(area.currentFrame().isNull());

    // A frame that begins like a JPEG but does not decode: the clip plays up
    // to it, then gives up for good and the still picture comes back.
    ASSERT_TRUE(area.open(writeFile(folder.path(), threeWithTheSecondDamaged(whole))));
    area.play();
    EXPECT_FALSE(area.currentFrame().isNull());
    ASSERT_TRUE(spinUntil([&] { return !area.playing(); }, 3000));
    EXPECT_FALSE(area.hasClip());
    EXPECT_TRUE(area.currentFrame().isNull());
    area.play();
    EXPECT_FALSE(area.playing());
}

// The still picture is read when it is to be painted, and let go once the
// clip's frames show; without a clip again, it comes back.
TEST_F(ClipTest, TheStillPictureIsHeldOnlyWhileNoFrameShows)
{
    VideoArea area;
    area.resize(448, 280);
    area.show();
    const QImage darkWood = [&] {
        QImage none(area.size(), QImage::Format_RGB32);
        none.fill(QColor(0x2b, 0x1d, 0x12));
        return none;
    }();
    EXPECT_NE(area.grab().toImage().convertToFormat(QImage::Format_RGB32), darkWood);
    EXPECT_TRUE(area.holdsStill());

    ASSERT_TRUE(area.open(writeFile(folder.path(), firstFrames(whole, 3))));
    area.play();
    EXPECT_FALSE(area.holdsStill());
    area.grab();
    EXPECT_FALSE(area.holdsStill()); // a frame shows: the still is not read again
    ASSERT_TRUE(spinUntil([&] { return !area.playing(); }, 3000));

    area.open(QString());
    EXPECT_NE(area.grab().toImage().convertToFormat(QImage::Format_RGB32), darkWood);
    EXPECT_TRUE(area.holdsStill());
}

// Out of sight the area holds no picture, neither the frame it stands at nor
// the still picture; in view again it shows the same as before.
TEST_F(ClipTest, OutOfSightTheAreaHoldsNoPicture)
{
    const AviClip clip(whole);
    QWidget window;
    window.resize(448, 280);
    VideoArea* area = new VideoArea(&window);
    area->resize(448, 280);
    window.show();
    area->grab();
    ASSERT_TRUE(area->holdsStill());
    window.hide();
    EXPECT_FALSE(area->holdsStill());
    window.show();
    area->grab();
    EXPECT_TRUE(area->holdsStill());

    ASSERT_TRUE(area->open(writeFile(folder.path(), firstFrames(whole, 3))));
    area->play();
    ASSERT_TRUE(spinUntil([&] { return !area->playing(); }, 3000));
    const QImage shown = area->grab().toImage();
    ASSERT_EQ(area->currentFrame(), clip.frame(2));
    window.hide();
    EXPECT_TRUE(area->currentFrame().isNull());
    EXPECT_FALSE(area->holdsStill());
    window.show();
    EXPECT_EQ(area->currentFrame(), clip.frame(2));
    EXPECT_EQ(area->grab().toImage(), shown);
    area->open(QString());
}

// The clip read from its file keeps the file, not its bytes: each frame is
// read when it plays. A file cut short since it was read plays up to the
// first frame that is gone, then the still picture comes back.
TEST_F(ClipTest, AClipFromItsFileReadsEachFrameWhenItPlays)
{
    const AviClip inMemory(whole);
    const AviClip fromFile = AviClip::fromFile(kClipPath);
    ASSERT_EQ(fromFile.frameCount(), inMemory.frameCount());
    for (int i : {0, 17, 39})
        EXPECT_EQ(fromFile.frame(i), inMemory.frame(i)) << "frame " << i;

    const QByteArray three = firstFrames(whole, 3);
    const QString file = writeFile(folder.path(), three);
    VideoArea area;
    area.show();
    ASSERT_TRUE(area.open(file));
    QFile cut(file);
    ASSERT_TRUE(cut.resize(framesOf(three)[1].at + 20)); // the second frame's bytes are gone
    area.play();
    EXPECT_FALSE(area.currentFrame().isNull());
    ASSERT_TRUE(spinUntil([&] { return !area.playing(); }, 3000));
    EXPECT_FALSE(area.hasClip());
    EXPECT_TRUE(area.currentFrame().isNull());
}

// Out of sight the clip plays on at its own rate without reading a frame; in
// view again it shows the frame it stands at. A damaged middle frame shows it:
// played out of sight, it is never read.
TEST_F(ClipTest, OutOfSightTheClipPlaysOnWithoutReadingItsFrames)
{
    const QByteArray damaged = threeWithTheSecondDamaged(whole);
    const AviClip clip(damaged);
    ASSERT_TRUE(clip.frame(1).isNull());

    QWidget window;
    VideoArea* area = new VideoArea(&window);
    const QTimer* timer = area->findChild<QTimer*>();
    ASSERT_TRUE(timer);
    ASSERT_TRUE(area->open(writeFile(folder.path(), damaged)));
    area->play();
    EXPECT_TRUE(area->playing());
    EXPECT_FALSE(timer->isActive()) << "a clip out of sight woke the game";
    EXPECT_EQ(area->position(), 1);
    EXPECT_TRUE(area->currentFrame().isNull()) << "a frame out of sight was read";
    ASSERT_TRUE(spinUntil([&] { return !area->playing(); }, 3000));
    EXPECT_EQ(area->position(), 3);
    EXPECT_TRUE(area->hasClip()) << "the damaged frame was read out of sight";

    window.show();
    EXPECT_EQ(area->currentFrame(), clip.frame(2)) << "in view, it shows the frame it stands at";
    EXPECT_TRUE(area->hasClip());
    window.hide();
    area->play(); // from its end it starts again, out of sight
    EXPECT_TRUE(area->currentFrame().isNull()) << "a frame out of sight was read";
    window.show();
    EXPECT_EQ(area->currentFrame(), clip.frame(0)) << "in view again, it plays on its timer";
    EXPECT_TRUE(timer->isActive());
    ASSERT_TRUE(spinUntil([&] { return !area->playing(); }, 3000));
    EXPECT_FALSE(area->hasClip()) << "played in view, the damaged frame gives the clip up";
    EXPECT_TRUE(area->currentFrame().isNull());

    // Hidden while it plays in view, it goes on by the clock.
    const AviClip whole40(whole);
    ASSERT_TRUE(area->open(kClipPath));
    area->play();
    EXPECT_TRUE(timer->isActive());
    window.hide();
    EXPECT_FALSE(timer->isActive());
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(spinUntil([&] { return clock.elapsed() > 3 * whole40.frameInterval(); }, 3000));
    EXPECT_GE(area->position(), 4);
    window.show();
    EXPECT_TRUE(timer->isActive());
    const int shown = area->position();
    EXPECT_GE(shown, 4);
    EXPECT_EQ(area->currentFrame(), whole40.frame(shown - 1));
    area->open(QString());
}

TEST_F(ClipTest, TheMainWindowPlaysItsClip)
{
    ASSERT_TRUE(Form2->Animate1->open(kClipPath));
    Form2->playVideo();
    EXPECT_TRUE(Form2->Animate1->playing());
    EXPECT_EQ(Form2->Animate1->position(), 1);
    Form2->Animate1->open(QString()); // back to the still picture for the other tests
    EXPECT_FALSE(Form2->Animate1->playing());
}
