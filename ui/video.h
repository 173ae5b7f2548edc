// The main window's animation area. It shows a still picture; playvideo() runs
// the clip from "ghv.avi" over it when the clip can be read.
#pragma once
#include <QImage>
#include <QWidget>

class VideoArea : public QWidget {
public:
    explicit VideoArea(QWidget* parent = nullptr);
    // Plays the clip once, from where it stands (from the start when it stood at its end).
    void play();
    bool playing() const { return isPlaying; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage still;
    bool stillLoaded = false;
    bool isPlaying = false;
};
