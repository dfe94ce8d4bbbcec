/*
 * Sets up the gallery page's controls and draws the judges' rows into the page's picture. The
 * constructor places six content buttons, each carrying a screen code, then the description memo,
 * the counter and one hidden comment panel per judge row. All drawing goes through Draw, which
 * paints straight into the page's bitmap with source composition, so pixels are replaced rather
 * than blended, and then reports the change. The face, drum and cover drawers take their sheets
 * from the shared item's holders, so those pictures must be loaded before the rows are drawn.
 */
#include "screens/gallery/gallery_page.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>

#include "controls/gif_animation.h"
#include "controls/image.h"
#include "controls/tech_panel.h"
#include "data/data_files.h"
#include "form/content_button.h"
#include "form/main_form.h"
#include "platform/fonts.h"
#include "screens/gallery/gallery_item.h"

namespace miramu {

namespace {

// The counter's black panel on the page; its label fills it with the text centred.
constexpr QRect kCounterPanel(320, 388, 60, 25);

// White text with no filled background, so the parent's colour shows through behind it.
QLabel* CreateWhiteLabel(QWidget* parent, const char* name, int pixelSize, QRect area) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(GothicFont(FixedGothic(), pixelSize, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    label->setGeometry(area);
    return label;
}

PlainPanel* CreateBlackPanel(QWidget* parent, const QString& name, QRect area) {
    auto* panel = new PlainPanel(parent);
    panel->setObjectName(name);
    panel->SetColor(Qt::black);
    panel->SetBevelOuter(PlainPanel::Bevel::None);
    panel->setGeometry(area);
    return panel;
}

}  // namespace

GalleryPage::GalleryPage(TForm1& form, GalleryItem& item) : form_(form), item_(item) {
    TTechPanel* page = form_.Pages[TForm1::kPageGallery];
    ILLStart = CreateContentButton(form_, page, QStringLiteral("ILLStart"), kScreenJudgingShow,
                                   kGalleryStartAt);
    ILLView =
        CreateContentButton(form_, page, QStringLiteral("ILLView"), kScreenViewer, kGalleryViewAt);
    ILLBt1 = CreateContentButton(form_, page, QStringLiteral("ILLBt1"), kScreenGalleryPrevious,
                                 kPreviousButtonAt);
    ILLBt2 = CreateContentButton(form_, page, QStringLiteral("ILLBt2"), kScreenGalleryNext,
                                 kNextButtonAt);
    ILLBtMenu =
        CreateContentButton(form_, page, QStringLiteral("ILLBtMenu"), kScreenMenu, kMenuButtonAt);
    ILLBtExit =
        CreateContentButton(form_, page, QStringLiteral("ILLBtExit"), kScreenQuit, kExitButtonAt);
    CreateMemo();
    CreateCounter();
    CreateCommentPanels();
}

// The description shows its lines as they are written: no wrapping, a vertical scroll bar.
void GalleryPage::CreateMemo() {
    ILLMemo = new QPlainTextEdit(form_.Pages[TForm1::kPageGallery]);
    ILLMemo->setObjectName(QStringLiteral("ILLMemo"));
    ILLMemo->setReadOnly(true);
    ILLMemo->setFrameShape(QFrame::NoFrame);
    ILLMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    ILLMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ILLMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ILLMemo->setFont(GothicFont(FixedGothic(), 13));
    QPalette palette = ILLMemo->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    ILLMemo->setPalette(palette);
    ILLMemo->setGeometry(kGalleryMemoArea);
}

void GalleryPage::CreateCounter() {
    TechPanel1 = CreateBlackPanel(form_.Pages[TForm1::kPageGallery], QStringLiteral("TechPanel1"),
                                  kCounterPanel);
    ILLCount =
        CreateWhiteLabel(TechPanel1, "ILLCount", 19, QRect(QPoint(0, 0), kCounterPanel.size()));
    ILLCount->setAlignment(Qt::AlignCenter);
}

void GalleryPage::CreateCommentPanels() {
    static constexpr const char* kLabelNames[] = {"ILLText1", "ILLText2", "ILLText3"};
    // Rows run from 1 to kRows so the arrays' indexes match the judge rows; slot 0 stays null, and
    // the label name for row r is kLabelNames[r - 1].
    for (int r = 1; r <= kRows; ++r) {
        PlainPanel* panel =
            CreateBlackPanel(form_.Pages[TForm1::kPageGallery], QStringLiteral("TPText%1").arg(r),
                             QRect(GalleryCommentAt(r), kGalleryCommentBox));
        // Kept hidden until the row's comment is to be shown.
        panel->hide();
        TPText[r] = panel;
        // Inset by 2 pixels yet keeping the box's full size, so the label's right and bottom edges
        // are clipped by the panel.
        QLabel* label = CreateWhiteLabel(panel, kLabelNames[r - 1], 13,
                                         QRect(QPoint(2, 2), kGalleryCommentBox));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(false);
        // Plain text, so a comment containing markup characters shows exactly as written.
        label->setTextFormat(Qt::PlainText);
        ILLText[r] = label;
    }
}

void GalleryPage::SetCounter(int entry, int entryCount) {
    // The total is entryCount + 1 because the finale counts as the last page: entry 3 of 5 entries
    // shows " 3/ 6".
    ILLCount->setText(QString::asprintf("%2d/%2d", entry, entryCount + 1));
}

void GalleryPage::SetFace(TTechPanel* button, int face) {
    button->Picture().SetBitmap(form_.ButtonPictures[face]);
}

void GalleryPage::ShowAnimation(int n) {
    item_.ILLAnime->SetFileName(item_.state.folder + GalleryAnimationFile(n));
    item_.ILLAnime->SetAnimate(true);
}

void GalleryPage::Draw(const std::function<void(QPainter&)>& drawing) {
    PictureHolder& picture = form_.Pages[TForm1::kPageGallery]->Picture();
    // With no bitmap or an empty one, nothing is drawn and no change is reported.
    if (!picture.IsBitmap() || picture.Image().isNull()) return;
    {
        // The painter is confined to this block so that it has finished with the bitmap before
        // Changed is called.
        QPainter painter(&picture.Bitmap());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        drawing(painter);
    }
    picture.Changed();
}

void GalleryPage::CopyPicture(const QImage& source, QPoint at, QSize extent) {
    if (source.isNull()) return;
    Draw([&](QPainter& painter) {
        // Copies at most the extent: a 300 x 200 source with a 231 x 227 extent copies its
        // top-left 231 x 200.
        painter.drawImage(at, source, QRect(QPoint(0, 0), source.size().boundedTo(extent)));
    });
}

void GalleryPage::DrawFace(int row, int column) {
    const QImage& sheet = item_.Kao->Picture().Image();
    Draw([&](QPainter& painter) {
        // Cells are kGalleryCell square; the column gives x from 0, the 1-based judge row gives y,
        // so row 1, column 1 is the cell at (kGalleryCell, 0).
        painter.drawImage(
            GalleryFaceAt(row), sheet,
            QRect(kGalleryCell * column, kGalleryCell * (row - 1), kGalleryCell, kGalleryCell));
    });
}

void GalleryPage::DrawDrum(int row, int stripY) {
    const QImage& strip = item_.Drum->Picture().Image();
    Draw([&](QPainter& painter) {
        // A square window whose top is stripY; changing stripY between calls scrolls the drum.
        painter.drawImage(GalleryDrumAt(row), strip,
                          QRect(0, stripY, kGalleryDrumCell, kGalleryDrumCell));
    });
}

void GalleryPage::DrawCovers(int row) {
    const QImage& drumCover = item_.DrumFuta->Picture().Image();
    const QImage& commentCover = item_.EX->Picture().Image();
    Draw([&](QPainter& painter) {
        // Both covers are drawn whole at the row's drum and comment positions.
        painter.drawImage(GalleryDrumAt(row), drumCover);
        painter.drawImage(GalleryCommentAt(row), commentCover);
    });
}

}  // namespace miramu
