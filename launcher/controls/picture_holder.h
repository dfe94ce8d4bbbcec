#pragma once

#include <QImage>

#include <functional>

namespace miramu {

// What a panel paints: nothing, a bitmap, or a JPEG image (which panels do not paint as a
// picture). Whoever owns the holder is told of every change of its content.
class PictureHolder {
  public:
    enum class Kind { None, Bitmap, Jpeg };

    PictureHolder() = default;
    PictureHolder(const PictureHolder&) = delete;
    PictureHolder& operator=(const PictureHolder&) = delete;

    Kind GetKind() const { return kind_; }
    bool HasGraphic() const { return kind_ != Kind::None; }
    bool IsBitmap() const { return kind_ == Kind::Bitmap; }
    const QImage& Image() const { return image_; }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    void SetBitmap(QImage image) { Set(Kind::Bitmap, std::move(image)); }
    void SetJpeg(QImage image) { Set(Kind::Jpeg, std::move(image)); }
    void Clear() { Set(Kind::None, QImage()); }
    // Copies the other holder's content (not its listener).
    void Assign(const PictureHolder& other) { Set(other.kind_, other.image_); }

    // The bitmap to draw on; a holder without one gets an empty bitmap first (silently).
    // Call Changed() when the drawing is done.
    QImage& Bitmap();
    void Changed();

    void SetOnChange(std::function<void()> listener) { onChange_ = std::move(listener); }

  private:
    void Set(Kind kind, QImage image);

    Kind kind_ = Kind::None;
    QImage image_;
    std::function<void()> onChange_;
};

}  // namespace miramu
