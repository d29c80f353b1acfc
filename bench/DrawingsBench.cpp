// Benchmark of the drawings file's reader over a long run of CRs, as a file from an old editor or a
// broken conversion may begin: 160,000 and 1,600,000 CRs, then 1,000 drawings of a 6/49 lottery
// with one bonus ball. For each size:
// - "drawings-read-cr-run-<size>": the drawings taken from the file (every reader of a history)
//   against a floor of reading the same bytes once and finding each of their line ends;
// - "drawings-import-cr-run-<size>": Edit Drawings > Import of the file (read, checked, written
//   without its blank lines, the drawings read back for the list) against that floor plus one
//   synced write of the bytes the import stores.
// A reader in one pass keeps both ratios alike at both sizes; a reader whose time grows with the
// square of the run shows a ratio ten times larger at the larger size.
// Usage: drawings_bench <scratch folder> [--short] (created, and removed at the end).

#include "BenchSupport.h"
#include "data/DrawingsFile.h"

#include <QFile>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Bench;

namespace {

constexpr int kDrawings = 1000;
const LotteryShape kLotto{49, 6, 1, 49};

// 1,000 drawings of 6 of 49 and a bonus ball, each line ended by CR LF.
std::string History() {
    std::string text;
    for (int i = 0; i < kDrawings; ++i) {
        text += std::to_string(i % 12 + 1) + '/' + std::to_string(i % 28 + 1) + '/' +
                std::to_string(2000 + i / 336);
        for (int k = 0; k < 7; ++k) {
            const int n = (i * 7 + k * 6) % 49 + 1;
            text += n < 10 ? " 0" : " ";
            text += std::to_string(n);
        }
        text += "\r\n";
    }
    return text;
}

// The least a reader does: the bytes read once, and each of their line ends found.
std::size_t ReadAndFindLineEnds(const std::string& path) {
    QFile file(QString::fromStdString(path));
    Check(file.open(QIODevice::ReadOnly), "open " + path);
    const QByteArray bytes = file.readAll();
    return static_cast<std::size_t>(
        std::count_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; }));
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = ScratchFolder(argc, argv, "drawings_bench");
    try {
        const std::string history = History();
        for (const auto& [run, name] :
             {std::pair{Sized(160000, 16000), "160k"}, std::pair{Sized(1600000, 160000), "1600k"}}) {
            const std::string source = (folder / ("cr-run-" + std::string(name) + ".txt")).string();
            const std::string drawings = (folder / "Lotto.Txt").string();
            const std::string floorFile = (folder / "floor.Txt").string();
            {
                std::ofstream out(source, std::ios::binary);
                out << std::string(static_cast<std::size_t>(run), '\r') << history;
            }
            const QString sourcePath = QString::fromStdString(source);
            const QString drawingsPath = QString::fromStdString(drawings);

            const double readFloor = Best(3, [&] {
                Check(ReadAndFindLineEnds(source) == std::size_t(run) + 2 * kDrawings, "line ends");
            });
            const double read =
                Best(3, [&] { Check(LoadDrawingsLines(sourcePath).size() == kDrawings, "drawings read"); });
            Report(("drawings-read-cr-run-" + std::string(name)).c_str(), read, readFloor);

            const std::vector<char> stored(history.begin(), history.end());
            const double importFloor = Best(3, [&] {
                ReadAndFindLineEnds(source);
                WriteFloor(floorFile, stored);
            });
            const double import = Best(3, [&] {
                ImportDrawings(sourcePath, drawingsPath, kLotto);
                Check(LoadDrawingsLines(drawingsPath).size() == kDrawings, "drawings imported");
            });
            Check(std::filesystem::file_size(drawings) == history.size(), "imported bytes");
            Report(("drawings-import-cr-run-" + std::string(name)).c_str(), import, importFloor);
        }
    } catch (const std::exception& e) {
        std::filesystem::remove_all(folder);
        Die(e.what());
    }
    std::filesystem::remove_all(folder);
    return 0;
}
