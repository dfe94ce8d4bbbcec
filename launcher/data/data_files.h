#pragma once

#include <QString>

namespace miramu {

// The names of a data set's folders and files, spelt as the launcher asks for them and as
// the demo data writes them. Keep their letter case: the completion router compares sound
// names as exact strings, and a file is looked up case-insensitively only when the exact
// name is missing.

// "N.DAT": the title's pictures, the menu's previews (0 the default), a book's pages, a
// show's pictures and the shared button faces.
QString NumberedPictureFile(int n);

// The data folder: the title's and the menu's folders, and the click every button makes.
inline constexpr char kTitleFolder[] = "TITLE";
inline constexpr char kMenuFolder[] = "MENU";
inline constexpr char kClickSound[] = "CLICK.WAV";
// The shared button face `face` (a ButtonFace).
QString ButtonFaceFile(int face);

// The title's folder.
inline constexpr char kTitleTimelineFile[] = "TITLE.DAT";
inline constexpr char kTitleMusic[] = "TITLE.WAV";
inline constexpr char kLogoSound[] = "TITLE2.WAV";
inline constexpr char kLogoPicture[] = "LOGO.DAT";

// The menu's folder.
inline constexpr char kMenuBackground[] = "BASE.DAT";
inline constexpr char kMenuMusic[] = "MBGM.WAV";
inline constexpr char kMenuClick[] = "MCLICK.WAV";
inline constexpr char kMenuCaptionStrip[] = "Moji.DAT";
// Item n's button face (1 ... 8).
QString MenuButtonFile(int item);

// An item's folder holds the file of its content type, 1 ... 5.
inline constexpr char kGalleryTypeFile[] = "TYPEA.DAT";
inline constexpr char kBookTypeFile[] = "TYPEB.DAT";
inline constexpr char kShowTypeFile[] = "TYPEC.DAT";
inline constexpr char kMusicTypeFile[] = "TYPED.DAT";
inline constexpr char kStarterTypeFile[] = "TYPEE.DAT";
QString ContentTypeFile(int type);

// The gallery's folder, shared by the judging show and the finale.
inline constexpr char kGalleryStepsFile[] = "AniInf.dat";
inline constexpr char kGalleryViewerList[] = "Picture.dat";
inline constexpr char kGalleryBackground[] = "Base.DAT";
inline constexpr char kGalleryFaceSheet[] = "Kao.Dat";
inline constexpr char kGalleryDrumStrip[] = "1to10.DAT";
inline constexpr char kGalleryDrumCover[] = "Futa.DAT";
inline constexpr char kGalleryCommentCover[] = "EX.DAT";
inline constexpr char kGalleryStartFace[] = "BTSTART.DAT";
inline constexpr char kGalleryViewFace[] = "BTVIEW.DAT";
inline constexpr char kGalleryMusic[] = "ABGM.WAV";
inline constexpr char kFinaleChoiceFile[] = "CP.DAT";
inline constexpr char kFinaleBackground[] = "CPBase.Dat";
// Entry e's description, picture and title plate.
QString GalleryCommentFile(int entry);
QString GalleryPictureFile(int entry);
QString GalleryPlateFile(int entry);
// The animation box's animation n, and the judging show's sound n ("Ani1.wav" alone is in
// small letters).
QString GalleryAnimationFile(int n);
QString GallerySoundFile(int n);
// The finale's sound n (1 ... 4).
QString FinaleSoundFile(int n);

// A timed show's folder: the sound it plays throughout.
inline constexpr char kShowSound[] = "C.WAV";

// The music player's folder.
inline constexpr char kMusicSound[] = "D.WAV";
inline constexpr char kMusicDurationsFile[] = "DAni.dat";
inline constexpr char kMusicDigitSheet[] = "DTIME.DAT";
inline constexpr char kMusicColon[] = "DTIMEBUF.DAT";
inline constexpr char kMusicPageBackground[] = "D0.DAT";
inline constexpr char kMusicViewBackground[] = "D1.DAT";
inline constexpr char kMusicCaptionFrames[2][7] = {"D2.DAT", "D3.DAT"};
// Animation n of the player's schedule.
QString MusicAnimationFile(int n);
// Picture n's thumbnail (0 the default) and its view.
QString MusicThumbnailFile(int n);
QString MusicViewFile(int n);
// Face k (1 ... 8): play and pause (1 ... 4), stop, the slider's thumb, menu and exit;
// 5 and 6 alone end in capitals.
QString MusicButtonFile(int k);

}  // namespace miramu
