// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes a picture at build time with the game's own JPEG decoder and writes
// it out as C++ source: the decoded pixels, to be built into the program so
// that the window the player sees first shows its picture without decoding.
//
//   decodedpicture <picture.jpg> <out.cpp> <variable name>
#include "ui/kit/jpeg.h"
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: decodedpicture <picture.jpg> <out.cpp> <variable name>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "decodedpicture: cannot read %s\n", argv[1]);
        return 1;
    }
    const QImage image = decodeJpeg(in.readAll());
    if (image.isNull()) {
        std::fprintf(stderr, "decodedpicture: %s is no picture\n", argv[1]);
        return 1;
    }
    QByteArray text;
    QTextStream out(&text);
    out << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
        << "// Made by decodedpicture from " << QFileInfo(in).fileName() << "; not to be edited.\n"
        << "#include \"ui/kit/picture.h\"\n\nnamespace {\nalignas(16) const unsigned char pixels[] = {";
    const uchar* bits = image.constBits();
    for (qsizetype i = 0; i < image.sizeInBytes(); ++i)
        out << (i % 24 == 0 ? "\n" : "") << unsigned(bits[i]) << ',';
    out << "\n};\n} // namespace\n\nextern const DecodedPicture " << argv[3] << " = {" << image.width() << ", "
        << image.height() << ", " << image.bytesPerLine() << ", pixels, sizeof pixels};\n";
    out.flush();
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush()) {
        std::fprintf(stderr, "decodedpicture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
