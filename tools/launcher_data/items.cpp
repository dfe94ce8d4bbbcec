#include "items.h"

#include "data_files.h"
#include "gallery.h"

namespace launcher_data {

void writeItems(const std::filesystem::path& data) {
    writeGallery(data / "1");
    writeText(data / "2" / "TYPEB.DAT", {QStringLiteral("// 見本の絵本")});
    writeText(data / "3" / "TYPEC.DAT", {QStringLiteral("// 見本のスライドショー")});
    writeText(data / "4" / "TYPED.DAT", {QStringLiteral("// 見本の音楽プレーヤー")});

    // The game lies beside the launcher, two folders up from its item folder; it starts
    // there, in its own folder, where it finds its data.
    writeText(data / "5" / "TYPEE.DAT", {QStringLiteral("// ゲーム「ZORBAN」を起動します"),
                                         QStringLiteral("1,..\\..\\zorban")});

    writeText(data / "6" / "TYPEE.DAT",
              {QStringLiteral("// 説明書のフォルダを開きます"), QStringLiteral("0,MANUAL")});
    writeDocument(data / "6" / "MANUAL" / "README.TXT",
                  QStringLiteral("MIRAMU EX 見本データ\n"
                                 "\n"
                                 "このフォルダは、メニューの項目6から開かれる見本のフォルダです。\n"
                                 "DATA フォルダの中身を書き換えると、ランチャーの画面・音・"
                                 "項目をすべて差し替えられます。\n"));
}

}  // namespace launcher_data
