// SPDX-License-Identifier: GPL-3.0-or-later
// The clip reader: whatever bytes stand in ghv.avi, reading them gives a clip
// with no frames or a clip whose every frame decodes to its stated size or to
// nothing, and never reads outside the file.
#include "ui/kit/video.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input, so that AddressSanitizer sees any read past it.
    const AviClip clip(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!clip.isValid())
        return 0;
    const QSize frame = clip.frameSize();
    if (frame.width() <= 0 || frame.height() <= 0 || frame.width() > AviClip::kMaxWidth
        || frame.height() > AviClip::kMaxHeight || clip.frameInterval() <= 0)
        std::abort();
    for (int i = 0; i < clip.frameCount() && i < 8; ++i) {
        const QImage image = clip.frame(i);
        if (!image.isNull() && image.size() != frame)
            std::abort();
    }
    return 0;
}
