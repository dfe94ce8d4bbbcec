// What reading a long show costs: its lines and its overlays, as the show reads them when
// the item is chosen. A file of 5000 lines naming one full-page overlay must open at once
// and in little memory.

#include "data/show_reader.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/text_file.h"

namespace miramu {

namespace {

constexpr int kLines = 5000;

// "TYPEC.DAT" of kLines lines, each blinking the one overlay "STAR.DAT" of a full page.
QString LongShow() {
    static QTemporaryDir dir;
    const QString folder = dir.path() + '/';
    if (QFile::exists(folder + "TYPEC.DAT")) return folder;
    QImage star(600, 420, QImage::Format_RGB32);
    star.fill(Qt::white);
    star.save(folder + "STAR.DAT", "gif");
    QFile file(folder + "TYPEC.DAT");
    file.open(QIODevice::WriteOnly);
    for (int line = 0; line < kLines; ++line)
        file.write(QStringLiteral("%1,1,STAR.DAT,400,0,0,600,420\r\n").arg(line * 10).toLatin1());
    return folder;
}

void ReadLongShow(benchmark::State& state) {
    const QString folder = LongShow();
    for (auto _ : state) {
        std::vector<ShowLine> lines;
        ReadShowLines(TextFile::Read(folder + "TYPEC.DAT"), folder, lines);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(ReadLongShow)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace miramu
