// SPDX-License-Identifier: GPL-3.0-or-later
// Our JPEG wrapper: any bytes give a picture or a null image, never a crash,
// and a picture it decodes can be written and read back at the same size.
#include "ui/kit/jpeg.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QImage image = decodeJpeg(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (image.isNull())
        return 0;
    if (image.width() <= 0 || image.height() <= 0)
        std::abort();
    const QImage again = decodeJpeg(encodeJpeg(image));
    if (again.size() != image.size())
        std::abort();
    return 0;
}
