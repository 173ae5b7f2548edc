// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/artgen.h"
#include "ui/kit/jpeg.h"
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

// The vector is a function-local static, so it is built on the first call. A registrar object in
// another file that adds itself during start-up therefore finds it ready, whatever order the
// files' statics are set up in.
std::vector<Artwork>& artworks()
{
    static std::vector<Artwork> all;
    return all;
}

// This works like artworks(), but holds the entries that produce whole files instead of pictures
// to paint.
std::vector<ArtFile>& artfiles()
{
    static std::vector<ArtFile> all;
    return all;
}

namespace {

// The icon sizes the desktop's icon theme asks for, in pixels.
constexpr int kIconSizes[] = {48, 64, 128, 256};

// JPEG quality: the doubled pictures have four times the pixels, and a little
// less quality costs the eye nothing at that density.
constexpr int kQuality = 88;
constexpr int kQuality2x = 75;

// Draws a picture at `pixels`, with the painter scaled so that the drawing
// still works in the picture's own units.
QImage render(const Artwork& a, QSize pixels, bool transparent)
{
    // Icons keep an alpha channel for their PNGs and start fully transparent. JPEG pictures have
    // no alpha, so they start on opaque black.
    QImage image(pixels, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(transparent ? Qt::transparent : Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The scale maps the picture's own units onto the pixels. For example, a 137×185 picture
    // rendered at 274×370 gets a factor of 2 on both axes, and its draw function still works with
    // a 137×185 size.
    painter.scale(double(pixels.width()) / a.size.width(), double(pixels.height()) / a.size.height());
    a.draw(painter, QSizeF(a.size));
    painter.end();
    return image;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    // Empty encoder output counts as a failure, and so does a write that stores fewer bytes than
    // given. Each case prints the path and returns false.
    if (bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writePicture(const Artwork& a, const QString& folder)
{
    const QString base = folder + QLatin1Char('/') + a.name;
    return writeFile(base + QStringLiteral(".jpg"), encodeJpeg(render(a, a.size, false), kQuality))
           && writeFile(base + QStringLiteral("@2x.jpg"), encodeJpeg(render(a, a.size * 2, false), kQuality2x));
}

bool writeIcon(const Artwork& a, const QString& folder)
{
    // The result of mkpath is not checked. If the folder is missing, the failure shows up when
    // save() fails below.
    QDir().mkpath(folder + QStringLiteral("/icons"));
    for (int px : kIconSizes) {
        // For example, the folder "assets", the name "herbhustle" and 48 pixels give
        // "assets/icons/herbhustle-48.png".
        const QString path = QStringLiteral("%1/icons/%2-%3.png").arg(folder, a.name).arg(px);
        const QImage image = render(a, QSize(px, px), true);
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

// artgen [output folder] [picture names...]
int main(int argc, char* argv[])
{
    // The offscreen platform is set before QGuiApplication is built, so fonts and painting work
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // "artgen out left04 ghv.avi" writes only those two entries into "out". With no arguments,
    // every entry goes to "assets".
    const QStringList args = app.arguments().mid(1);
    const QString folder = args.isEmpty() ? QStringLiteral("assets") : args.first();
    const QStringList only = args.mid(1);
    QDir().mkpath(folder);
    int written = 0;
    for (const Artwork& a : artworks()) {
        if (!only.isEmpty() && !only.contains(a.name))
            continue;
        // The first failure ends the run with status 1. Files already written stay in place.
        if (!(a.icon ? writeIcon(a, folder) : writePicture(a, folder)))
            return 1;
        ++written;
    }
    for (const ArtFile& f : artfiles()) {
        if (!only.isEmpty() && !only.contains(f.name))
            continue;
        // A file entry's name is used as its whole file name, extension included.
        if (!writeFile(folder + QLatin1Char('/') + f.name, f.make()))
            return 1;
        ++written;
    }
    // The count is per entry, not per file: an icon adds one, though it writes four PNGs.
    std::printf("%d pictures written to %s\n", written, qPrintable(folder));
    return 0;
}
