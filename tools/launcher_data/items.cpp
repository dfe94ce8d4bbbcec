#include "items.h"

#include "book.h"
#include "data/data_files.h"
#include "data_files.h"
#include "finale.h"
#include "gallery.h"
#include "music.h"
#include "show.h"

namespace tools::launcher_data {

void WriteItems(const std::filesystem::path& data) {
    WriteGallery(data / "1");
    WriteFinale(data / "1");
    WriteBook(data / "2");
    WriteShow(data / "3");
    WriteMusicPlayer(data / "4");

    // The game lies beside the launcher, two folders up from its item folder; it starts
    // there, in its own folder, where it finds its data.
    WriteText(
        data / "5" / miramu::kStarterTypeFile,
        {QStringLiteral("// ゲーム「ZORBAN」を起動します"), QStringLiteral("1,..\\..\\zorban")});

    WriteText(data / "6" / miramu::kStarterTypeFile,
              {QStringLiteral("// 説明書のフォルダを開きます"), QStringLiteral("0,MANUAL")});
    WriteDocument(data / "6" / "MANUAL" / "README.TXT",
                  QStringLiteral("MIRAMU EX 見本データ\n"
                                 "\n"
                                 "このフォルダは、メニューの項目6から開かれる見本のフォルダです。\n"
                                 "DATA フォルダの中身を書き換えると、ランチャーの画面・音・"
                                 "項目をすべて差し替えられます。\n"));
}

}  // namespace tools::launcher_data
