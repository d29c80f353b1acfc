// Benchmark of the grid export over a table of 1,048,576 rows like those of a winnings check (one
// more than an Excel sheet holds beside its title row, so the workbook goes on to a second sheet):
// each kind saved from a grid over the table as the windows save it, against a floor of one walk of
// the rows with one query plus one synced write of as many bytes as the text export.
// Prints "NAME ratio=R time=Ts floor=Fs", the job's peak heap ("NAME peak_heap=...") and the heap
// it still holds afterwards ("NAME held_after=MMB").
// Usage: export_bench <scratch folder> [--short] (created, and removed at the end).

#include "BenchSupport.h"
#include "HeapMeter.h"
#include "common/ExportGridToFile.h"
#include "data/DatabaseSchema.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/PagedTableModel.h"
#include "platform/safefiles/SafeFileWriter.h"
#include "reports/ResultRows.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace Bench;

namespace {

// The rows of a check of every 6 of 49 against one drawing: HitNo, TicketNo, Numbers, Matched.
// One more than an Excel sheet holds beside its title row (fewer in the short run).
int Rows() {
    return Sized(1048576, 20000);
}

void ListRows(Connection& db) {
    ReplaceTableRows(db, QStringLiteral("CheckWinning"), 4, [](PreparedStatement& insert) {
        for (int r = 1; r <= Rows(); ++r) {
            insert.Bind(0, QString::number(r));
            insert.Bind(1, QString::number(r * 13));
            insert.Bind(2, QStringLiteral("03 11 19 27 35 43 "));
            insert.Bind(3, QString::number(3 + r % 4));
            insert.Run();
        }
    });
}

// The line feeds in a file.
std::uintmax_t LineEnds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> block(1 << 20);
    std::uintmax_t count = 0;
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0)
        count += static_cast<std::uintmax_t>(
            std::count(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(in.gcount()), '\n'));
    return count;
}

// What an export cannot do without: read every row, write as many bytes.
double Floor(Connection& db, const std::string& path, std::uintmax_t bytes) {
    return Seconds([&] {
        QSqlQuery query(db.Handle());
        query.setForwardOnly(true);
        Check(query.exec(QStringLiteral("select * from CheckWinning order by rowid")), "select");
        QString cell;
        int rows = 0;
        while (query.next()) {
            for (int i = 0; i < 4; ++i)
                cell = query.value(i).toString();
            ++rows;
        }
        Check(rows == Rows(), "every row read");
        SafeFileWriter out(path);
        const std::string block(1 << 20, 'x');
        for (std::uintmax_t done = 0; done < bytes; done += block.size())
            out.write(block.data(),
                      static_cast<std::size_t>(std::min<std::uintmax_t>(block.size(), bytes - done)));
        Check(out.commit(), "floor write");
        std::filesystem::remove(path);
    });
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = ScratchFolder(argc, argv, "export_bench");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        const QString database = QString::fromStdString((folder / "Numbrella_data.mdb").string());
        CreateMainDatabase(database);
        Connection db(QStringLiteral("bench"));
        db.Open(database);
        ListRows(db);
        PagedTableModel model(db, QStringLiteral("CheckWinning"));
        model.Refresh();
        QTableView grid;
        grid.setModel(&model);

        QString target;
        SetFileDialogResponder([&target](const FileDialogRequest&) { return target; });
        double floor = 0;
        const struct {
            const char* name;
            int kind;
            const char* file;
        } kinds[] = {{"grid-export-txt-1m", GridAsText, "export.txt"},
                     {"grid-export-html-1m", GridAsHtml, "export.html"},
                     {"grid-export-xlsx-1m", GridAsExcel, "export.xlsx"}};
        for (const auto& k : kinds) {
            const std::string path = (folder / k.file).string();
            target = QString::fromStdString(path);
            const std::size_t before = HeapMeter::Current();
            const HeapWatch heap;
            const double time = Seconds([&] { ExportGridToFile(&grid, true, k.kind); });
            Check(std::filesystem::file_size(path) > 0, std::string(k.name) + ": the file is written");
            if (k.kind == GridAsText) {
                // The text layout: a titles line and a line per row.
                Check(LineEnds(path) == static_cast<std::uintmax_t>(Rows()), "a line per row");
                floor = Floor(db, (folder / "floor.bin").string(), std::filesystem::file_size(path));
            }
            if (k.kind == GridAsExcel && !Short())
                Check(std::system(("unzip -l '" + path + "' | grep -q 'xl/worksheets/sheet2.xml'").c_str()) ==
                          0,
                      "the rows past a sheet go on in a second sheet");
            Report(k.name, time, floor);
            heap.Report(k.name);
            const std::size_t after = HeapMeter::Current();
            std::printf("%s held_after=%.1fMB\n", k.name,
                        after > before ? double(after - before) / (1 << 20) : 0.0);
            std::fflush(stdout);
            std::filesystem::remove(path);
        }
        RefuseBoxes();
    } catch (const std::exception& e) {
        std::filesystem::remove_all(folder);
        Die(e.what());
    }
    std::filesystem::remove_all(folder);
    return 0;
}
