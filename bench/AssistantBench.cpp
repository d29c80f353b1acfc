// Benchmark of the filters assistant over 100,000 synthetic 6 of 49 drawings (fixed seed), one a
// day, every one of them a drawing that each reader takes (the benchmark checks it): the
// range step from the first to the last drawing with the analysis of kind 6 on positions 1-6, as
// the window runs them (offscreen, grids attached), against one read and parse of the drawings file
// plus the insert of its 100,000 rows into tmpDrawings with one prepared statement in one
// transaction. Prints "assistant-range-100k ratio=R time=Ts floor=Fs".
// Usage: assistant_bench <scratch folder> [--short] (created, and removed at the end).

#include "BenchSupport.h"
#include "conditions/TassistantfilterForm.h"
#include "data/DataMod.h"
#include "data/DrawingsFile.h"
#include "data/DrawingsRange.h"
#include "data/LotteryState.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <filesystem>

using namespace Bench;

namespace {

int Drawings() {
    return Sized(100000, 1000);
}

// What the range step cannot do without: read and parse the file, write its rows.
void Floor() {
    const std::vector<DrawingRow> rows =
        DrawingRowsOf(LoadHistory(DrawingsFilePath, CurrentLotteryShape()).drawings);
    Check(rows.size() == static_cast<std::size_t>(Drawings()), "the drawings file is read whole");
    QSqlDatabase db = DataMod->daConnect.Handle();
    QSqlQuery(db).exec(QStringLiteral("delete from tmpDrawings"));
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("insert into tmpDrawings (DrawDate, DrawNumbers) values (?, ?)"));
    for (const DrawingRow& row : rows) {
        insert.bindValue(0, row.dateKey);
        insert.bindValue(1, row.numbersText);
        Check(insert.exec(), "a drawing is stored");
    }
    Check(db.commit(), "the drawings are stored");
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = ScratchFolder(argc, argv, "assistant_bench");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    TDataMod data;
    StartWithDrawings(data, folder, Drawings(), 20120101, false);

    double floor = 0, time = 0;
    {
        TassistantfilterForm form(nullptr);
        for (int k = 1; k <= 6; ++k) {
            auto* item = new QListWidgetItem(QString::number(k), form.seposCheckList);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
        form.AnalysisTag = 6;
        form.show();
        QApplication::processEvents();
        Check(form.fromComboBox->count() == Drawings(), "the window lists every drawing");
        floor = Best(3, Floor);
        {
            const QSignalBlocker quiet(form.fromComboBox);
            form.fromComboBox->setCurrentIndex(0);
        }
        time = Best(3, [&] { form.fromComboBoxChange(); });
        Check(DataMod->tmpDrawings.RecordCount() == Drawings(), "the range holds every drawing");
        Check(DataMod->tmpQuery.RecordCount() > 6, "the distribution is written");
    }
    Report("assistant-range-100k", time, floor);
    DataMod = nullptr;
    std::filesystem::remove_all(folder);
    return 0;
}
