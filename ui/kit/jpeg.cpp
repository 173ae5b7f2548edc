// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/jpeg.h"
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <jpeglib.h>

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void onMessage(j_common_ptr) {} // warnings (a truncated file) stay quiet

// Called again and again while the picture is read, at least once a scan:
// past the last scan allowed, the picture counts as damaged.
void onProgress(j_common_ptr info)
{
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxJpegScans)
        info->err->error_exit(info);
}

} // namespace

QImage decodeJpeg(const QByteArray& data, QImage::Format format, QImage recycle)
{
    const bool wide = format == QImage::Format_RGB32;
    if (data.isEmpty() || (!wide && format != QImage::Format_RGB888))
        return {};
    jpeg_decompress_struct info;
    ErrorManager err;
    info.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.output_message = onMessage;
    // Everything the longjmp can skip over lives outside this frame's locals.
    QImage* result = new QImage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        delete result;
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_progress_mgr progress {};
    progress.progress_monitor = onProgress;
    info.progress = &progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    if (qint64(info.image_width) * qint64(info.image_height) > kMaxJpegPixels) {
        jpeg_destroy_decompress(&info);
        delete result;
        return {};
    }
    // Format_RGB32 is 0xffRRGGBB in the machine's own byte order (libjpeg
    // promises the 0xff only for the alpha layouts).
    info.out_color_space = !wide ? JCS_RGB : QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&info);
    const QSize size(int(info.output_width), int(info.output_height));
    if (info.output_components == (wide ? 4 : 3)) {
        if (recycle.size() == size && recycle.format() == format && recycle.isDetached())
            *result = std::move(recycle);
        else
            *result = QImage(size, format);
    }
    if (result->isNull()) {
        // Not the bytes a pixel we asked for, or no memory for it: no picture.
        jpeg_destroy_decompress(&info);
        delete result;
        return {};
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = result->scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    QImage image = std::move(*result);
    delete result;
    return image;
}

QByteArray encodeJpeg(const QImage& image, int quality, bool progressive)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        return {};
    jpeg_compress_struct info;
    ErrorManager err;
    info.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.output_message = onMessage;
    // The output buffer lives on the heap so that a longjmp cannot leave it stale.
    struct Output {
        unsigned char* buffer = nullptr;
        unsigned long size = 0;
    };
    const auto out = std::make_unique<Output>();
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&info);
        std::free(out->buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &out->buffer, &out->size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(out->buffer), qsizetype(out->size));
    std::free(out->buffer);
    return bytes;
}
