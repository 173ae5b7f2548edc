// Progressive JPEGs for the tests: a picture written by libjpeg in progressive
// mode (about ten scans), and the same picture made of many more scans, as a
// hostile file is made: one of its scans, with the tables it uses, repeated
// over and over before the end of the picture.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

inline QByteArray progressiveJpeg(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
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
