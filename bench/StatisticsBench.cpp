// Benchmark of the statistics pages over a history of 100,000 drawings of a 6/49 lottery with one
// bonus ball (fixed seed), From the first drawing To the last, positions 1 to 6. For every page:
// a full refresh in the core (the range read, parsed and measured, the page's table written)
// against a floor of reading the file once, splitting each line into date key and numbers text,
// and writing as many rows of the page table's width in one transaction. Prints one line
// "stat-<page>-100k ratio=R time=Ts floor=Fs" per page.
// Usage: statistics_bench <scratch folder> [--short] (created, and removed at the end).

#include "BenchSupport.h"
#include "data/DatabaseSchema.h"
#include "data/DrawingsFile.h"
#include "data/DrawingsRange.h"
#include "platform/Database.h"
#include "statistics/StatisticPage.h"
#include "statistics/StatisticRefresh.h"

#include <QCoreApplication>
#include <algorithm>
#include <filesystem>
#include <string>

using namespace Bench;

namespace {

int Drawings() {
    return Sized(100000, 1000);
}

// The page's name in the result line: its caption in lower case, blanks as "-".
std::string Slug(const char* caption) {
    std::string slug = QString::fromUtf8(caption).trimmed().toLower().toStdString();
    std::replace(slug.begin(), slug.end(), ' ', '-');
    return slug;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::filesystem::path folder = ScratchFolder(argc, argv, "statistics_bench");
    const std::string history = (folder / "Lotto.Txt").string();
    const QString path = QString::fromStdString(history);
    try {
        WriteDrawings(history, Drawings(), 2012, true);
        const QString database = QString::fromStdString((folder / "Numbrella_data.mdb").string());
        CreateMainDatabase(database);
        Connection db(QStringLiteral("statistics-bench"));
        db.Open(database);

        for (int p = 0; p < kStatisticPageCount; ++p) {
            const StatisticPage& page = StatisticPages()[static_cast<std::size_t>(p)];
            if (p == kReportPage && page.report == nullptr)
                continue;
            const QString table = QString::fromLatin1(page.table);
            const int width = p == kReportPage ? 2 : static_cast<int>(db.TableFields(table).size());
            StatisticFields filled(width - 2);
            for (int r = 0; r < Drawings(); ++r) {
                for (int k = 0; k < width - 2; ++k)
                    filled.Add("1");
                filled.EndRow();
            }
            const double floor = Best(2, [&] {
                const auto rows = DrawingRowsOf(LoadHistory(path, LotteryShape{49, 6, 1, 49}).drawings);
                Check(static_cast<int>(rows.size()) == Drawings(), "drawings read");
                if (p != kReportPage)
                    WriteStatisticTable(db, table, rows, filled);
            });
            int drawings = 0;
            const double time = Best(2, [&] {
                StatisticInput input;
                input.rows = DrawingsBetween(
                    DrawingRowsOf(LoadHistory(path, LotteryShape{49, 6, 1, 49}).drawings), 0, Drawings() - 1);
                input.positions = {1, 2, 3, 4, 5, 6};
                drawings = RefreshStatisticPage(db, page, input).drawings;
            });
            Check(drawings == Drawings(), "drawings measured");
            Report(("stat-" + Slug(page.caption) + "-100k").c_str(), time, floor);
        }
    } catch (const std::exception& e) {
        std::filesystem::remove_all(folder);
        Die(e.what());
    }
    std::filesystem::remove_all(folder);
    return 0;
}
