/*
 * Builds the data set's numbered file names by joining a fixed prefix, the decimal number and a
 * suffix. For example, MenuButtonFile(3) gives "Bt3.DAT" and GalleryPlateFile(12) gives "T12.DAT".
 */
#include "data/data_files.h"

namespace miramu {

namespace {

QString Numbered(const char* prefix, int n, const char* suffix) {
    return QString::fromLatin1(prefix) + QString::number(n) + QString::fromLatin1(suffix);
}

}  // namespace

QString NumberedPictureFile(int n) {
    return Numbered("", n, ".DAT");
}

QString ButtonFaceFile(int face) {
    return NumberedPictureFile(face);
}

QString MenuButtonFile(int item) {
    return Numbered("Bt", item, ".DAT");
}

QString ContentTypeFile(int type) {
    static constexpr const char* kFiles[] = {kGalleryTypeFile, kBookTypeFile, kShowTypeFile,
                                             kMusicTypeFile, kStarterTypeFile};
    // The caller keeps type within 1 ... 5, because type 1 maps to index 0. For example, type 2
    // gives "TYPEB.DAT".
    return QString::fromLatin1(kFiles[type - 1]);
}

QString GalleryCommentFile(int entry) {
    return Numbered("C", entry, ".DAT");
}

QString GalleryPictureFile(int entry) {
    return Numbered("P", entry, ".DAT");
}

QString GalleryPlateFile(int entry) {
    return Numbered("T", entry, ".DAT");
}

QString GalleryAnimationFile(int n) {
    return Numbered("Ani", n, ".DAT");
}

QString GallerySoundFile(int n) {
    // Only n == 1 takes the small-letter suffix: n = 2 gives "Ani2.WAV".
    return Numbered("Ani", n, n == 1 ? ".wav" : ".WAV");
}

QString FinaleSoundFile(int n) {
    return Numbered("CP", n, ".WAV");
}

QString MusicAnimationFile(int n) {
    return Numbered("ANI", n, ".DAT");
}

QString MusicThumbnailFile(int n) {
    return Numbered("P", n, ".DAT");
}

QString MusicViewFile(int n) {
    return Numbered("V", n, ".DAT");
}

QString MusicButtonFile(int k) {
    // MusicButtonFile(5) gives "Bt5.DAT", while MusicButtonFile(1) gives "Bt1.dat".
    return Numbered("Bt", k, k == 5 || k == 6 ? ".DAT" : ".dat");
}

}  // namespace miramu
