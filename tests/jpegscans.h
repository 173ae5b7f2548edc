// SPDX-License-Identifier: GPL-3.0-or-later
// Progressive JPEGs for the tests: a picture written by libjpeg in progressive
// mode (about ten scans), and the same picture made of many more scans, as a
// hostile file is made: one of its scans, with the tables it uses, repeated
// over and over before the end of the picture.
#pragma once
#include "ui/kit/jpeg.h"
#include <QByteArray>
#include <QImage>
#include <QList>

inline QByteArray progressiveJpeg(const QImage& image)
{
    return encodeJpeg(image, 75, true);
}

// Where the scans of a JPEG stand: each from the end of the scan before (so
// with the tables defined for it) to the end of its data; and where the
// picture's end marker stands.
struct JpegScans {
    struct Span {
        qsizetype begin, end;
    };
    QList<Span> scans;
    qsizetype end = -1;
};

inline JpegScans scansOf(const QByteArray& jpeg)
{
    JpegScans out;
    const auto* d = reinterpret_cast<const uchar*>(jpeg.constData());
    const qsizetype size = jpeg.size();
    qsizetype i = 2, previous = -1;
    while (i + 2 <= size && d[i] == 0xFF) {
        const uchar marker = d[i + 1];
        if (marker == 0xD9) {
            out.end = i;
            break;
        }
        if (i + 4 > size)
            break;
        const qsizetype len = qsizetype(d[i + 2]) << 8 | d[i + 3];
        if (marker != 0xDA) {
            i += 2 + len;
            continue;
        }
        // The entropy-coded data runs to the next marker that is neither a
        // stuffed 0xFF nor a restart marker.
        qsizetype j = i + 2 + len;
        while (j + 1 < size && !(d[j] == 0xFF && d[j + 1] != 0 && !(d[j + 1] >= 0xD0 && d[j + 1] <= 0xD7)))
            ++j;
        out.scans.append({previous < 0 ? i : previous, j});
        previous = j;
        i = j;
    }
    return out;
}

// `jpeg` with `scans` scans in all: its smallest scan after the first is
// repeated until there are that many.
inline QByteArray withScans(const QByteArray& jpeg, int scans)
{
    const JpegScans found = scansOf(jpeg);
    if (found.end < 0 || found.scans.size() < 2)
        return {};
    JpegScans::Span smallest = found.scans[1];
    for (qsizetype k = 2; k < found.scans.size(); ++k)
        if (found.scans[k].end - found.scans[k].begin < smallest.end - smallest.begin)
            smallest = found.scans[k];
    const QByteArray scan = jpeg.mid(smallest.begin, smallest.end - smallest.begin);
    QByteArray out = jpeg.left(found.end);
    for (qsizetype k = found.scans.size(); k < scans; ++k)
        out += scan;
    return out + "\xFF\xD9";
}
