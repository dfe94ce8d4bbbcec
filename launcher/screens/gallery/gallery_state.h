#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace miramu {

// The type A item's state, held once in its GalleryItem: the gallery reads and shows it,
// the judging show animates it, the finale rolls the pictures the gallery kept. Arrays are
// indexed by entry 1 ... E; index 0 is unused, so every array holds E + 1 elements.
struct GalleryState {
    QString folder;  // DataFolder() + n + "/" of the type A item
    int E = 0;       // number of entries
    int current = 1;
    std::array<std::vector<int>, 3> scores;        // judge 1, 2, 3
    std::array<std::vector<QString>, 3> comments;  // judge 1, 2, 3
    std::vector<QImage> keptP;                     // P[e] and T[e] as last shown; null until shown
    std::vector<QImage> keptT;
    int chosenEntry = 0;  // v of "CP.DAT", checked by the finale, never by the reader
    // Shows entry e on the gallery's page (installed by the gallery; the finale's way back).
    std::function<void(int e)> showEntry;
};

}  // namespace miramu
