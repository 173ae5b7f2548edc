// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture of the game is drawn here with QPainter and written as JPEG.
// Each file registers its pictures; main() draws them all (or those named).
#pragma once
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <functional>

using DrawFn = std::function<void(QPainter&, QSizeF)>;

struct Artwork {
    QString name;
    QSize size;
    DrawFn draw;
    bool icon = false; // the program's desktop icon rather than a picture of the game
};

std::vector<Artwork>& artworks();

// A picture of the game: written as <name>.jpg at its size and as <name>@2x.jpg
// at twice its size for screens with twice the pixels. The drawing works in the
// picture's own units; the painter is scaled for the larger one.
struct ArtRegistrar {
    ArtRegistrar(const char* name, QSize size, DrawFn draw)
    {
        artworks().push_back({QString::fromLatin1(name), size, std::move(draw)});
    }
};

// Files that are not one picture (the clip): `make` gives the whole file.
struct ArtFile {
    QString name;            // the file name in the output folder, e.g. "ghv.avi"
    std::function<QByteArray()> make;
};

std::vector<ArtFile>& artfiles();

struct FileRegistrar {
    FileRegistrar(const char* name, std::function<QByteArray()> make)
    {
        artfiles().push_back({QString::fromLatin1(name), std::move(make)});
    }
};

// The desktop icon: drawn in a square of `units`, written as PNG with a
// transparent background at every size the icon theme wants, to icons/.
struct IconRegistrar {
    IconRegistrar(const char* name, int units, DrawFn draw)
    {
        artworks().push_back({QString::fromLatin1(name), QSize(units, units), std::move(draw), true});
    }
};

// --- the house style: warm wood, cream, leaf green, brick and canal blue
namespace art {
inline const QColor woodDark{0x3b, 0x26, 0x15};
inline const QColor wood{0x7a, 0x4e, 0x2a};
inline const QColor woodLight{0xb0, 0x7a, 0x46};
inline const QColor cream{0xfb, 0xf3, 0xe2};
inline const QColor leaf{0x3f, 0x7d, 0x2c};
inline const QColor leafLight{0x6c, 0xb0, 0x4a};
inline const QColor leafDark{0x22, 0x4d, 0x17};
inline const QColor brick{0x9c, 0x3e, 0x2b};
inline const QColor canal{0x2d, 0x5b, 0x7a};
inline const QColor gold{0xf2, 0xc1, 0x4e};
inline const QColor night{0x1b, 0x22, 0x3a};

// Wooden planks filling the rectangle, running across (or down when vertical).
void planks(QPainter& p, const QRectF& r, double plank = 22, bool vertical = false, QColor base = wood);
// A seven-fingered leaf growing from `base` towards `angle` degrees (0 = up).
void cannabisLeaf(QPainter& p, QPointF base, double length, double angle, QColor colour = leaf);
// A plant in a terracotta pot standing on `ground`.
void pottedPlant(QPainter& p, QPointF ground, double height);
// Text with a dark outline and a soft shadow, centred in `r`.
void signText(QPainter& p, const QRectF& r, const QString& text, double pixelSize, QColor fill = cream,
              QColor outline = woodDark, bool bold = true);
// A hanging shop sign board with text.
void signBoard(QPainter& p, const QRectF& r, const QString& text, double pixelSize);
// A gentle dark edge around the picture.
void vignette(QPainter& p, QSizeF s, double strength = 0.45);
// A row of Amsterdam canal houses along the bottom of `r`.
void canalHouses(QPainter& p, const QRectF& r, bool lit);
// Cobblestones filling `r`.
void cobbles(QPainter& p, const QRectF& r);
// A deterministic pseudo-random number 0..1 for texture (same picture every run).
double noise(int seed);
} // namespace art
