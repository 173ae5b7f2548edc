// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the windows show: every one is embedded twice, at its own size
// and doubled for screens with twice the pixels, and each window takes the one
// that fits its screen. The CTest entry hidpi_at_2x runs these tests again
// with QT_SCALE_FACTOR=2.
#include "core/launcher.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/kit/jpeg.h"
#include "ui/kit/picture.h"
#include "tests/fixture.h"
#include <QLabel>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <vector>
#include <gtest/gtest.h>

namespace {

// The names of the embedded pictures, without their doubled twins.
QStringList pictureNames()
{
    QStringList names;
    for (QDirIterator it(QStringLiteral(":/assets")); it.hasNext();) {
        const QString base = it.nextFileInfo().completeBaseName();
        if (!base.endsWith(QStringLiteral("@2x")))
            names << base;
    }
    return names;
}

} // namespace

TEST(Pictures, EveryPictureHasATwinOfExactlyTwiceItsSize)
{
    const QStringList names = pictureNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        const QImage plain = loadPicture(name);
        ASSERT_FALSE(plain.isNull()) << qPrintable(name);
        // 1.25 and 1.5 take the doubled picture too: shrinking it stays sharp,
        // stretching the plain one does not.
        for (qreal ratio : {1.25, 1.5, 2.0, 3.0})
            EXPECT_EQ(loadPicture(name, ratio).size(), plain.size() * 2) << qPrintable(name) << " at " << ratio;
        // Its stored bytes leave memory once decoded, and come back whole.
        EXPECT_EQ(loadPicture(name, 1.0), plain) << qPrintable(name);
    }
    EXPECT_TRUE(loadPicture(QStringLiteral("no such picture"), 2).isNull());
}

// Every picture of a fixed size in every window has at least one image pixel
// for each device pixel it covers, on whatever screen the test runs.
TEST(Pictures, EachWindowDecodesThePictureThatFitsItsScreen)
{
    const qreal ratio = qApp->devicePixelRatio();
    int checked = 0;
    for (QWidget* w : QApplication::allWidgets()) {
        auto* picture = dynamic_cast<Picture*>(w);
        if (!picture || picture->minimumSize() != picture->maximumSize())
            continue;
        const QImage& image = picture->image();
        // Every picture a window names is there: a misspelt name is a failure,
        // not a plain wooden box.
        EXPECT_FALSE(image.isNull()) << "no picture \"" << qPrintable(picture->pictureName()) << "\" in "
                                     << picture->window()->windowTitle().toStdString();
        if (image.isNull())
            continue;
        EXPECT_GE(image.width(), qRound(picture->width() * ratio)) << picture->parentWidget()->window()->objectName().toStdString();
        EXPECT_GE(image.height(), qRound(picture->height() * ratio));
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

// A large picture with nothing over it is not kept between paintings; it
// paints the same every time all the same. One under another control, or a
// small one, is kept.
TEST(Pictures, ALargePictureWithNothingOverItIsDecodedAgainForEachPainting)
{
    Picture backdrop(QStringLiteral("backdrop"), QSize(512, 384));
    ASSERT_GT(backdrop.image().sizeInBytes(), Picture::kKeptPictureBytes);
    const QImage first = backdrop.grab().toImage();
    EXPECT_FALSE(backdrop.holdsDecoded());
    const QImage second = backdrop.grab().toImage();
    EXPECT_EQ(first, second);
    EXPECT_NE(second.pixelColor(second.rect().center()), QColor(0x3b, 0x2a, 0x1a)); // not the empty wooden box

    const struct {
        const char* what;
        const char* picture;
        QRect other;     // a label's place in the window; empty: none
        bool otherShown;
        bool inside;     // the label stands on the picture itself
        bool kept;
    } cases[] = {
        {"alone", "launcher1", {}, false, false, false},
        {"a label beside it", "launcher1", {410, 0, 40, 20}, true, false, false},
        {"a label over it", "launcher1", {100, 100, 40, 20}, true, false, true},
        {"a hidden label over it", "launcher1", {100, 100, 40, 20}, false, false, false},
        {"a label on it", "launcher1", {10, 10, 40, 20}, true, true, true},
        {"small", "logo0", {}, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(460, 300);
        auto* picture = new Picture(QString::fromLatin1(c.picture), QSize(400, 280), &window);
        if (!c.other.isEmpty()) {
            auto* label = new QLabel(QStringLiteral("Asanti"), c.inside ? static_cast<QWidget*>(picture) : &window);
            label->setGeometry(c.other);
            label->setVisible(c.otherShown);
        }
        const QImage painted = window.grab().toImage();
        EXPECT_EQ(picture->holdsDecoded(), c.kept);
        EXPECT_EQ(window.grab().toImage(), painted);
    }
}

// The launcher's first picture, the one its first frame shows, is built into
// the program decoded: the launcher shows it from there without decoding, and
// it is exactly the picture its JPEG decodes to.
TEST(Pictures, TheLaunchersFirstPictureShowsDecodedAsItsJpegDecodes)
{
    ASSERT_TRUE(Form1);
    ASSERT_TRUE(isKeptDecoded(QStringLiteral("launcher1")));
    QFile jpeg(QStringLiteral(":/assets/launcher1.jpg"));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    const QImage decoded = decodeJpeg(jpeg.readAll());
    const QImage kept = loadPicture(QStringLiteral("launcher1"));
    EXPECT_EQ(kept.constBits(), decodedLauncher1.pixels); // shown from where it lies, not decoded
    EXPECT_EQ(kept, decoded);
    // The launcher paints the same as from the decoded JPEG, again and again
    // (the kept picture's pages are let go after each painting).
    const QImage painted = Form1->Image1->grab().toImage();
    EXPECT_EQ(painted, Form1->Image1->grab().toImage());
    QPixmap expected(400, 280);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(expected.rect(), decoded);
    }
    if (qApp->devicePixelRatio() == 1) {
        EXPECT_EQ(painted, expected.toImage().convertToFormat(painted.format()));
    }
}

// A picture kept decoded is taken at its word only where its measures fit its
// bytes; one that does not is refused, and its name decodes as before. A kept
// picture outside the program's read-only data stays whole when the images
// showing it go.
TEST(Pictures, APictureKeptDecodedIsTakenOnlyWhenItsMeasuresFitItsBytes)
{
    // Lives to the end of the program: once kept, a picture stays kept.
    static std::vector<uchar> pixels(200 * 3 * 600 + 16, 0x5a);
    uchar* aligned = pixels.data() + (16 - quintptr(pixels.data()) % 16) % 16;
    const qsizetype room = qsizetype(pixels.size()) - (aligned - pixels.data());
    const struct {
        const char* what;
        DecodedPicture picture;
    } refused[] = {
        {"no pixels", {200, 600, 600, nullptr, room}},
        {"no width", {0, 600, 600, aligned, room}},
        {"no height", {200, 0, 600, aligned, room}},
        {"lines too short", {200, 600, 597, aligned, room}},
        {"lines not a multiple of four", {200, 600, 602, aligned, room}},
        {"pixels not on a four-byte boundary", {200, 600, 600, aligned + 1, room - 1}},
        {"fewer bytes than lines", {200, 600, 600, aligned, 600 * 600 - 1}},
        {"far too many pixels", {1 << 20, 1 << 20, 3 << 20, aligned, room}},
    };
    const QString refusedName = QStringLiteral("refused picture");
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(keepDecodedPicture(refusedName, c.picture));
        EXPECT_FALSE(isKeptDecoded(refusedName));
        EXPECT_TRUE(loadPicture(refusedName).isNull());
    }
    EXPECT_FALSE(keepDecodedPicture(QStringLiteral("logo0"), refused[0].picture));
    EXPECT_FALSE(loadPicture(QStringLiteral("logo0")).isNull()); // its JPEG, as before

    const QString name = QStringLiteral("kept on the heap");
    ASSERT_TRUE(keepDecodedPicture(name, {200, 600, 600, aligned, room}));
    {
        const QImage kept = loadPicture(name);
        EXPECT_EQ(kept.constBits(), aligned);
        EXPECT_EQ(kept.size(), QSize(200, 600));
        EXPECT_EQ(kept.pixelColor(100, 300), QColor(0x5a, 0x5a, 0x5a));
    }
    // The heap's pages were not let go: letting them go would have zeroed them.
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), uchar(0x5a)), qsizetype(pixels.size()));
}

// A window put away holds none of its larger pictures: they are decoded again,
// the same, when it is shown again. A small picture (the title logo) stays.
// A window put away and shown again before the game waits for the player
// (the shop between two groups) keeps them.
TEST(Pictures, AWindowPutAwayLetsGoOfItsLargerPictures)
{
    QWidget window;
    window.resize(600, 330);
    auto* large = new Picture(QStringLiteral("launcher1"), QSize(400, 280), &window);
    auto* small = new Picture(QStringLiteral("logo0"), QSize(385, 33), &window);
    small->move(0, 290);
    // A label over the large picture: it is kept while its window shows.
    (new QLabel(QStringLiteral("Asanti"), large))->setGeometry(10, 10, 40, 20);
    window.show();
    const QImage painted = window.grab().toImage();
    ASSERT_TRUE(large->holdsDecoded());
    ASSERT_TRUE(small->holdsDecoded());

    const qint64 decodedOnce = large->image().cacheKey();
    window.hide();
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(large->image().cacheKey(), decodedOnce) << "decoded again for a window that never went";

    window.hide();
    QCoreApplication::processEvents();
    EXPECT_FALSE(large->holdsDecoded());
    EXPECT_TRUE(small->holdsDecoded());

    window.show();
    EXPECT_EQ(window.grab().toImage(), painted);
    EXPECT_TRUE(large->holdsDecoded());

    // One picture of several on the same spot shown in turn lets go too.
    large->hide();
    QCoreApplication::processEvents();
    EXPECT_FALSE(large->holdsDecoded());
}

// A picture wholly under another one is neither painted nor decoded while
// the window shows; it shows as soon as the one over it goes.
TEST(Pictures, APictureUnderAnotherIsNotDecoded)
{
    QWidget window;
    window.resize(593, 401);
    auto* under = new Picture(QStringLiteral("contest_table"), QSize(593, 345), &window);
    auto* over = new Picture(QStringLiteral("contest_start"), QSize(593, 345), &window);
    under->move(0, 56);
    over->move(0, 56);
    window.show();
    ASSERT_TRUE(spinUntil([&] { return over->holdsDecoded(); }, 3000));
    spinFor(50);
    EXPECT_FALSE(under->holdsDecoded());

    over->hide();
    EXPECT_EQ(window.grab(under->geometry()).toImage(), under->grab().toImage());
}
