#pragma once

#include <QBuffer>
#include <QMovie>
#include <QString>
#include <QWidget>

namespace miramu {

// A GIF animation box: shows the file's frames at its top-left corner, running while
// Animate is on and holding the current frame while it is off. A missing or broken file
// shows nothing; one larger than the picture limits raises DataError naming it.
class TGifAnimation : public QWidget {
    Q_OBJECT
  public:
    explicit TGifAnimation(QWidget* parent = nullptr);

    const QString& FileName() const { return fileName_; }
    // Loads the file (resolved as a data path) and shows its first frame; keeps animating
    // if it was.
    void SetFileName(const QString& fileName);

    // Back to the first frame without reading the file again.
    void Restart();
    // Every decoded frame is kept while all of them fit in this many bytes; a longer or
    // larger animation is decoded again on every pass.
    static constexpr qint64 kMaxCachedBytes = 64ll * 1024 * 1024;
    bool CachesFrames() const { return movie_.cacheMode() == QMovie::CacheAll; }

    bool Animate() const { return animate_; }
    void SetAnimate(bool on);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ApplyAnimate();

    QString fileName_;
    QBuffer bytes_;
    QMovie movie_;
    bool animate_ = false;
};

}  // namespace miramu
