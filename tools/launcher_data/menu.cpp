/*
 * Builds every picture and sound of the menu page and writes them into the menu folder under the
 * data folder. The kItems table drives everything per item: its number picks the file names and
 * the button position, and its accent colours the face and preview. Each button's unpressed face
 * goes to its own file. Its pressed face is painted into the background at the button's place,
 * together with the exit button's pressed face and the frames around the preview and caption
 * areas. A scrolling caption strip, a default preview numbered 0, the menu loop and the click
 * sound complete the set.
 */
#include "menu.h"

#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <string>

#include "button_faces.h"
#include "data/data_files.h"
#include "data/page_layout.h"
#include "data_files.h"
#include "item_icons.h"
#include "scenery.h"
#include "sounds.h"

namespace tools::launcher_data {
namespace {

using miramu::kExitButtonAt;
using miramu::kExitFace;
using miramu::kMenuBackground;
using miramu::kMenuCaptionArea;
using miramu::kMenuCaptionStrip;
using miramu::kMenuClick;
using miramu::kMenuFolder;
using miramu::kMenuMusic;
using miramu::kMenuPreviewAt;
using miramu::kPageSize;
using miramu::MenuButtonFile;
using miramu::MenuItemButtonAt;
using miramu::NumberedPictureFile;

// Where the launcher puts things on the menu page.
constexpr QSize kItemFaceSize(120, 50);
// The preview pictures' size; Background draws the preview frame 4 px outside a rectangle of this
// size placed at kMenuPreviewAt.
constexpr QSize kPreviewSize(296, 276);

// The panel the item buttons sit on; their faces' corners are painted with it.
const QColor kButtonPanel(0x26, 0x2B, 0x52);
// Every MenuItemButtonAt position is expected to lie on this rounded rectangle, since the faces'
// corners are filled with the same colour.
const QRect kButtonPanelArea(13, 137, 266, 244);

// number selects the button and preview file names and the button's place on the page, and it must
// match the item folder that items.cpp writes.
struct MenuItem {
    int number;
    ItemIcon icon;
    const char* caption;
    const char* description;
    QColor accent;
};

// The items that items.cpp writes, in the same order.
const MenuItem kItems[] = {
    {1, ItemIcon::Gallery, "ギャラリー",
     "イラストを一枚ずつ眺めて、三人の審査員による採点ショーを楽しめます。",
     QColor(0xE8, 0x7C, 0xA8)},
    {2, ItemIcon::Book, "絵本", "ページをめくると、絵に合わせて音や動画が流れます。",
     QColor(0x7C, 0xC8, 0x8E)},
    {3, ItemIcon::SlideShow, "スライド",
     "音楽に合わせて絵が移り変わります。曲が終わるとメニューに戻ります。",
     QColor(0xE8, 0xB0, 0x5C)},
    {4, ItemIcon::Music, "音楽",
     "時計つきの音楽プレーヤーです。再生・一時停止・停止と、再生位置の調整ができます。",
     QColor(0x6C, 0xB4, 0xF0)},
    {5, ItemIcon::Game, "ゲーム", "弾をよけて戦うシューティングゲーム「ZORBAN」を起動します。",
     QColor(0xF0, 0x70, 0x60)},
    {6, ItemIcon::Folder, "説明書", "見本データの説明書が入ったフォルダを開きます。",
     QColor(0xC8, 0xC0, 0x70)},
};

// QColor::darker(100) leaves a colour unchanged, so the unpressed face keeps its own tones. The
// pressed face divides every brightness by 1.4 and shifts its drawing 1 px right and down. The
// body is inset by 1.5 px so its 1.2 px outline stays inside the picture.
QImage ItemFace(const MenuItem& item, bool pressed) {
    QImage image = BlankPicture(kItemFaceSize, kButtonPanel);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (pressed) painter.translate(1, 1);
    const int darker = pressed ? 140 : 100;
    const QRectF body(1.5, 1.5, kItemFaceSize.width() - 3.0, kItemFaceSize.height() - 3.0);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0.0, item.accent.lighter(125).darker(darker));
    fill.setColorAt(0.55, item.accent.darker(130).darker(darker));
    fill.setColorAt(1.0, item.accent.darker(190).darker(darker));
    QPainterPath outline;
    outline.addRoundedRect(body, 9, 9);
    painter.fillPath(outline, fill);
    painter.setPen(QPen(item.accent.lighter(160).darker(darker), 1.2));
    painter.drawPath(outline);
    // The icon takes a 34 px square at the left. The caption is centred in the band from x 42 to
    // 116.
    DrawItemIcon(painter, item.icon, QRectF(7, 8, 34, 34), QColor(Qt::white).darker(darker),
                 QColor(0x20, 0x20, 0x40));
    painter.setPen(QColor(Qt::white).darker(darker));
    painter.setFont(CaptionFont(15));
    painter.drawText(QRectF(42, 0, kItemFaceSize.width() - 46, kItemFaceSize.height()),
                     Qt::AlignCenter, QString::fromUtf8(item.caption));
    return image;
}

QImage PreviewCanvas(QColor accent) {
    QImage image = BlankPicture(kPreviewSize, Qt::black);
    QPainter painter(&image);
    // The accent's packed RGB value is the last argument, so it differs between accents and stays
    // the same for a given accent on every run.
    DrawNightSky(painter, image.rect(), QColor(0x0C, 0x0E, 0x26), accent.darker(420), 40,
                 static_cast<unsigned>(accent.rgb()));
    return image;
}

// The 100 px frame at x 98 is centred on the 296 px width, and the icon sits 10 px inside it. The
// caption is centred below it at y 138. The description wraps in a band 24 px from each side,
// starting at y 186.
QImage ItemPreview(const MenuItem& item) {
    QImage image = PreviewCanvas(item.accent);
    QPainter painter(&image);
    DrawFrame(painter, QRectF(98, 26, 100, 100), item.accent.darker(300), item.accent);
    DrawItemIcon(painter, item.icon, QRectF(108, 36, 80, 80), Qt::white, item.accent);
    DrawGlowingText(painter, QRect(0, 138, kPreviewSize.width(), 40),
                    QString::fromUtf8(item.caption), CaptionFont(26), Qt::white, item.accent);
    painter.setFont(CaptionFont(15, false));
    painter.setPen(QColor(0xE8, 0xE6, 0xF6));
    painter.drawText(QRect(24, 186, kPreviewSize.width() - 48, 80), Qt::TextWordWrap,
                     QString::fromUtf8(item.description));
    return image;
}

// Written as numbered picture 0, next to the pictures numbered 1 to 6 of the items.
QImage DefaultPreview() {
    QImage image = PreviewCanvas(QColor(0x90, 0x70, 0xFF));
    QPainter painter(&image);
    DrawGlowingText(painter, QRect(0, 70, kPreviewSize.width(), 60), QStringLiteral("MIRAMU EX"),
                    CaptionFont(40), Qt::white, QColor(0x90, 0x70, 0xFF));
    painter.setFont(CaptionFont(15, false));
    painter.setPen(QColor(0xE8, 0xE6, 0xF6));
    painter.drawText(QRect(24, 160, kPreviewSize.width() - 48, 80),
                     Qt::TextWordWrap | Qt::AlignHCenter,
                     QStringLiteral("左のボタンにマウスを重ねると、ここに内容が表示されます。"));
    return image;
}

// The page behind everything: a starry header, the panel of item buttons holding each
// button's pressed look, the preview frame, the caption strip's frame and the exit
// button's pressed look.
QImage Background() {
    QImage image = BlankPicture(kPageSize, kPageColour);
    QPainter painter(&image);
    DrawNightSky(painter, QRect(0, 0, kPageSize.width(), 124), QColor(0x06, 0x08, 0x1E),
                 kPageColour, 70, 5);
    painter.setFont(CaptionFont(38));
    DrawGlowingText(painter, QRect(23, 22, 300, 56), QStringLiteral("MIRAMU EX"), CaptionFont(38),
                    Qt::white, QColor(0x90, 0x70, 0xFF));
    painter.setFont(CaptionFont(16, false));
    painter.setPen(QColor(0xC8, 0xC4, 0xF0));
    painter.drawText(QRect(30, 84, 240, 26), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("見本コンテンツのメニュー"));

    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(kButtonPanelArea), 10, 10);
    painter.fillPath(panel, kButtonPanel);
    painter.setPen(QPen(QColor(0x5A, 0x56, 0x9C), 1.5));
    painter.drawPath(panel);

    // The preview frame lies 4 px outside the preview area and the caption frame 3 px outside its
    // area, so neither covers the picture shown inside.
    const QRectF previewFrame(QRectF(kMenuPreviewAt, kPreviewSize).adjusted(-4, -4, 4, 4));
    DrawFrame(painter, previewFrame, Qt::black, QColor(0x7A, 0x70, 0xD0));
    DrawFrame(painter, QRectF(kMenuCaptionArea).adjusted(-3, -3, 3, 3), Qt::black,
              QColor(0x5A, 0x56, 0x9C));
    // Antialiasing is turned off before the faces are copied onto the page at their whole-pixel
    // positions.
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The background holds only the pressed looks; WriteMenu writes each unpressed face to its own
    // button file.
    for (const MenuItem& item : kItems)
        painter.drawImage(MenuItemButtonAt(item.number), ItemFace(item, true));
    painter.drawImage(kExitButtonAt, ButtonFace(kExitFace, true));
    return image;
}

// The text once round, then its first 493 pixels again, so that the strip's last 493
// pixels repeat its beginning.
QImage CaptionStrip() {
    const QString text = QStringLiteral(
        "　◆　ようこそ MIRAMU EX へ　◆　左のボタンにマウスを重ねると、右に内容が表示されます"
        "　◆　クリックで開きます　◆　右下の「終了」ボタンでいつでも終われます　");
    const QFont font = CaptionFont(15, false);
    // The width is never below the caption area's width, so copying that many pixels from the
    // start of round stays inside it. Example: with text 1500 px wide and an area 400 px wide, the
    // strip is 1900 px and its pixels 1500 to 1899 repeat pixels 0 to 399.
    const int textWidth =
        std::max(QFontMetrics(font).horizontalAdvance(text), kMenuCaptionArea.width());
    QImage round = BlankPicture(QSize(textWidth, kMenuCaptionArea.height()), Qt::black);
    {
        // This painter lives in its own block so it is finished with round before round is copied
        // into the strip.
        QPainter painter(&round);
        painter.setFont(font);
        painter.setPen(QColor(0xFF, 0xEC, 0x9C));
        painter.drawText(round.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    QImage strip = BlankPicture(
        QSize(textWidth + kMenuCaptionArea.width(), kMenuCaptionArea.height()), Qt::black);
    QPainter painter(&strip);
    painter.drawImage(0, 0, round);
    painter.drawImage(textWidth, 0, round, 0, 0, kMenuCaptionArea.width(),
                      kMenuCaptionArea.height());
    return strip;
}

}  // namespace

// The menu folder is not created here; the writers must be able to create it, since nothing else
// in this function does. The pictures and sounds are written in a fixed order, from the same
// inputs on each run.
void WriteMenu(const std::filesystem::path& data) {
    const std::filesystem::path folder = data / kMenuFolder;
    WritePicture(folder / kMenuBackground, Background());
    // The numbered and button file names come back as QString and are turned into std::string to
    // join onto the path.
    WritePicture(folder / NumberedPictureFile(0).toStdString(), DefaultPreview());
    for (const MenuItem& item : kItems) {
        WritePicture(folder / MenuButtonFile(item.number).toStdString(), ItemFace(item, false));
        WritePicture(folder / NumberedPictureFile(item.number).toStdString(), ItemPreview(item));
    }
    WritePicture(folder / kMenuCaptionStrip, CaptionStrip());
    WriteSound(folder / kMenuMusic, MenuLoop());
    WriteSound(folder / kMenuClick, MenuClick());
}

}  // namespace tools::launcher_data
