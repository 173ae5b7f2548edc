#include "tools/artgen/artgen.h"
#include "ui/jpeg.h"
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

std::vector<Artwork>& artworks()
{
    static std::vector<Artwork> all;
    return all;
}

std::vector<ArtFile>& artfiles()
{
    static std::vector<ArtFile> all;
    return all;
}

// artgen [output folder] [picture names...]
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString folder = args.isEmpty() ? QStringLiteral("assets") : args.first();
    const QStringList only = args.mid(1);
    QDir().mkpath(folder);
    int written = 0;
    for (const Artwork& a : artworks()) {
        if (!only.isEmpty() && !only.contains(a.name))
            continue;
        QImage image(a.size, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        a.draw(painter, QSizeF(a.size));
        painter.end();
        QFile out(folder + QLatin1Char('/') + a.name + QStringLiteral(".jpg"));
        const QByteArray jpeg = encodeJpeg(image, 88);
        if (jpeg.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(jpeg) != jpeg.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
        ++written;
    }
    for (const ArtFile& f : artfiles()) {
        if (!only.isEmpty() && !only.contains(f.name))
            continue;
        QFile out(folder + QLatin1Char('/') + f.name);
        const QByteArray bytes = f.make();
        if (bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
        ++written;
    }
    std::printf("%d pictures written to %s\n", written, qPrintable(folder));
    return 0;
}
