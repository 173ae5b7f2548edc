// SPDX-License-Identifier: GPL-3.0-or-later
// The JPEG decoder: a good picture comes out whole, a damaged or hostile one
// is a null image, quickly and without asking for memory it does not need.
#include "tests/jpegscans.h"
#include "ui/kit/jpeg.h"
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// A picture whose frame header claims another size: the header bytes are
// changed, the picture data stays what it was.
QByteArray claimingSize(QByteArray jpeg, int width, int height)
{
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    if (frame < 0)
        return {};
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xFF);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xFF);
    return jpeg;
}

} // namespace

TEST(Jpeg, AGoodPictureComesOutAsItWent)
{
    QImage picture(24, 16, QImage::Format_RGB888);
    picture.fill(QColor(200, 40, 40));
    const QImage back = decodeJpeg(encodeJpeg(picture));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(24, 16));
    const QColor middle = back.pixelColor(12, 8);
    EXPECT_NEAR(middle.red(), 200, 8);
    EXPECT_NEAR(middle.green(), 40, 8);
    EXPECT_NEAR(middle.blue(), 40, 8);
}

// A clip frame comes in the screen's own four bytes a pixel: the same colours
// as the three-byte picture, in their places, and opaque.
TEST(Jpeg, TheScreensOwnFormatHoldsTheSameColours)
{
    QImage picture(24, 16, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x * 10, 250 - y * 12, (x * y) % 256));
    const QByteArray bytes = encodeJpeg(picture);
    const QImage three = decodeJpeg(bytes);
    const QImage four = decodeJpeg(bytes, QImage::Format_RGB32);
    ASSERT_EQ(three.format(), QImage::Format_RGB888);
    ASSERT_EQ(four.format(), QImage::Format_RGB32);
    ASSERT_EQ(four.size(), three.size());
    for (int y = 0; y < four.height(); ++y)
        for (int x = 0; x < four.width(); ++x) {
            ASSERT_EQ(four.pixel(x, y), three.pixel(x, y)) << x << "," << y;
            ASSERT_EQ(qAlpha(reinterpret_cast<const QRgb*>(four.constScanLine(y))[x]), 255);
        }
    EXPECT_TRUE(decodeJpeg(bytes, QImage::Format_ARGB32).isNull()); // not a format it writes
}

TEST(Jpeg, ADamagedOrHostilePictureIsNoPicture)
{
    QImage small(16, 16, QImage::Format_RGB888);
    small.fill(Qt::darkGreen);
    const QByteArray good = encodeJpeg(small);
    ASSERT_FALSE(good.isEmpty());
    const qsizetype scan = good.indexOf("\xFF\xDA");
    ASSERT_GT(scan, 0);

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"nothing", QByteArray()},
        {"no JPEG at all", QByteArray("GIF89a, or anything else")},
        {"the header cut short", good.left(40)},
        // 65476 x 65496 pixels from a file of a hundred bytes or so.
        {"a huge size claimed, the data cut off", claimingSize(good, 65476, 65496).left(scan + 20)},
        {"a huge size claimed", claimingSize(good, 65476, 65496)},
        {"just over the pixel bound", claimingSize(good, 4097, 4096)},
        {"wide and tall enough together", claimingSize(good, 8000, 8000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QElapsedTimer took;
        took.start();
        EXPECT_TRUE(decodeJpeg(c.bytes).isNull());
        EXPECT_LT(took.elapsed(), 500);
    }
    // Long and thin is fine while the pixels stay within the bound.
    EXPECT_EQ(decodeJpeg(claimingSize(good, 16, 4000)).size(), QSize(16, 4000));
}

// Every scan is another pass over the picture: a picture of thousands of
// tiny scans held the game for seconds. Past the bound it is no picture, at
// once; a progressive picture of the usual ten scans or so decodes.
TEST(Jpeg, APictureOfTooManyScansIsGivenUpAtOnce)
{
    QImage picture(64, 48, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x * 4, y * 5, (x * y) % 256));
    const QByteArray progressive = progressiveJpeg(picture);
    ASSERT_GE(scansOf(progressive).scans.size(), 5);
    ASSERT_LT(scansOf(progressive).scans.size(), kMaxJpegScans);
    EXPECT_EQ(decodeJpeg(progressive).size(), picture.size());
    EXPECT_EQ(decodeJpeg(withScans(progressive, kMaxJpegScans)).size(), picture.size());
    EXPECT_TRUE(decodeJpeg(withScans(progressive, kMaxJpegScans + 1)).isNull());

    const QByteArray hostile = withScans(progressive, 30000);
    ASSERT_EQ(scansOf(hostile).scans.size(), 30000);
    QElapsedTimer took;
    took.start();
    EXPECT_TRUE(decodeJpeg(hostile).isNull());
    EXPECT_TRUE(decodeJpeg(hostile, QImage::Format_RGB32).isNull());
    EXPECT_LT(took.elapsed(), 100);
}
