#include "data/data_files.h"

#include <gtest/gtest.h>

namespace miramu {

namespace {

// The numbered names keep the letter case data sets are written with: the completion router
// compares sound names as exact strings, so "Ani1.wav" may not become "Ani1.WAV".
TEST(DataFiles, NumberedNamesKeepTheirExactSpelling) {
    struct Case {
        QString name;
        const char* expected;
    };
    const Case cases[] = {
        {NumberedPictureFile(0), "0.DAT"},     {ButtonFaceFile(6), "6.DAT"},
        {MenuButtonFile(8), "Bt8.DAT"},        {ContentTypeFile(1), "TYPEA.DAT"},
        {ContentTypeFile(5), "TYPEE.DAT"},     {GalleryCommentFile(12), "C12.DAT"},
        {GalleryPictureFile(3), "P3.DAT"},     {GalleryPlateFile(3), "T3.DAT"},
        {GalleryAnimationFile(9), "Ani9.DAT"}, {GallerySoundFile(1), "Ani1.wav"},
        {GallerySoundFile(2), "Ani2.WAV"},     {GallerySoundFile(10), "Ani10.WAV"},
        {FinaleSoundFile(4), "CP4.WAV"},       {MusicAnimationFile(6), "ANI6.DAT"},
        {MusicThumbnailFile(0), "P0.DAT"},     {MusicViewFile(2), "V2.DAT"},
        {MusicButtonFile(1), "Bt1.dat"},       {MusicButtonFile(4), "Bt4.dat"},
        {MusicButtonFile(5), "Bt5.DAT"},       {MusicButtonFile(6), "Bt6.DAT"},
        {MusicButtonFile(7), "Bt7.dat"},       {MusicButtonFile(8), "Bt8.dat"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name, QString::fromLatin1(c.expected));
}

}  // namespace

}  // namespace miramu
