#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <array>

#include "form/screen.h"
#include "screens/gallery/finale_confetti.h"

class QLabel;

namespace miramu {

struct GalleryItem;
class TTechPanel;

// The gallery's finale (code 100) on page P3, after its last entry: four sounds in a chain.
// During the first nothing moves; during the second a window shuffles the entries'
// pictures; at its end a reel rolls from the entry before the chosen one (from "CP.DAT") to
// the chosen one; then confetti falls while the third sound plays and the fourth loops,
// and the buttons come alive. Code 200 goes back to the gallery's last entry.
class FinaleScreen final : public Screen {
  public:
    FinaleScreen(TForm1& form, GalleryItem& gallery);

  private:
    void CreatePage();
    void CreateConfetti();

    QString GallerySound(const QString& name) const;
    // Starts a sound of the chain. Should it fail, the buttons come alive before the error
    // abandons the step, so that the finale can always be left.
    void PlayChainSound(const QString& name);
    void SetButtonsEnabled(bool on);

    void PrepareFromGallery();
    void OpenFinale();
    void StartShuffle();
    void T8Timer();
    void RollReel();
    void StartCelebration();
    void T7Timer();
    void BackToGallery();

    GalleryItem& gallery_;
    TTechPanel* ILLCPRect;
    TTechPanel* ILLCPView;
    TTechPanel* ILLCPBt1;
    TTechPanel* ILLCPBt2;
    TTechPanel* ILLCPBtMenu;
    TTechPanel* ILLCPExit;
    QLabel* ILLCPCount;

    QImage composite_;
    std::array<QImage, kConfettiColours + 1> pieces_;  // index 0 unused
    std::array<Particle, kParticleCount> particles_;
};

}  // namespace miramu
