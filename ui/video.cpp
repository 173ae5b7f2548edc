/*
 * Paints the animation area: a still picture, loaded on first paint, scaled to fit and centred
 * over a dark fill.
 */
#include "ui/video.h"
#include "ui/controls.h"
#include <QPainter>

VideoArea::VideoArea(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void VideoArea::play()
{
    update();
}

void VideoArea::paintEvent(QPaintEvent*)
{
    if (!stillLoaded) {
        // Set first so a failed load is not retried on every paint.
        stillLoaded = true;
        still = loadPicture(QStringLiteral("animation_still"), devicePixelRatioF());
    }
    QPainter painter(this);
    if (still.isNull()) {
        painter.fillRect(rect(), QColor(0x2b, 0x1d, 0x12));
        return;
    }
    // Keep the picture's proportions; the rest of the area is dark wood.
    painter.fillRect(rect(), QColor(0x2b, 0x1d, 0x12));
    // A 200x100 picture in a 400x300 area becomes 400x200, centred with 50-pixel bands above and
    // below.
    QSize size = still.size().scaled(this->size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, still);
}
