#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

#include "data/gallery_reader.h"
#include "form/screen.h"
#include "screens/gallery/gallery_item.h"
#include "screens/gallery/gallery_page.h"

namespace miramu {

class JudgingShow;
class TForm2;

// The gallery (type A) on page P2: reading the item's folder on its first choice, opening
// it (code 10), stepping through the entries (codes 110 and 210; next after the last entry
// opens the finale) and opening the picture viewer on the entry's pictures (code 600). The
// judging show (code 500) runs on the same page.
class GalleryScreen final : public Screen {
  public:
    explicit GalleryScreen(TForm1& form);
    ~GalleryScreen() override;

    // The type A item, which the finale shares.
    GalleryItem& Item() { return item_; }
    // The animation box stops on every screen change.
    void OnScreenChange() override;

    // Shows entry `current` of the item's state: pictures, description, the judges'
    // rows covered, the start button active and the comments hidden. Nothing without entries.
    void ShowEntry();

  private:
    void ReadFolder(int item);
    void ReadEntries();
    void LoadPictures();
    void Open();
    void Previous();
    void Next();
    void OpenViewer();
    // Entry e's pictures for the viewer; empty for an entry the lists do not hold.
    const QStringList& PictureList(int e) const;

    // Made first: its animation box lies below the page's controls.
    GalleryItem item_;
    GalleryPage page_;
    // The picture viewer, a window of its own, created hidden; the form owns it as a child.
    TForm2* viewer_;
    QString musicPath_;
    StepDurations durations_{};
    std::vector<QStringList> pictureLists_;
    std::unique_ptr<JudgingShow> show_;
};

}  // namespace miramu
