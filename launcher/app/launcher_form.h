#pragma once

#include <memory>

#include "form/main_form.h"

namespace miramu {

struct GalleryItem;

// The launcher's window with every content screen on it: the one place that knows them all.
// Adding a screen is its folder under screens/ and one line in launcher_form.cpp.
class LauncherForm final : public TForm1 {
  public:
    explicit LauncherForm(QWidget* parent = nullptr, std::unique_ptr<MediaBackend> media = nullptr);

    // The type A item the gallery owns and shares with the finale.
    GalleryItem& Gallery() const { return *gallery_; }

  private:
    GalleryItem* gallery_ = nullptr;
};

}  // namespace miramu
