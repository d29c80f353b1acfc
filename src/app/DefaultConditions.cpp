// Default filter conditions measured on the last drawings, from the filter menus and for a
// lottery whose folder is new.
#include "MainWindow.h"

#include "common/TprogresForm.h"
#include "conditions/ConditionDefaults.h"
#include "data/DataMod.h"
#include "data/DrawingsHistory.h"
#include "data/LotteryState.h"
#include "platform/Dialogs.h"
#include "platform/ModalWindows.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <memory>

namespace {

// Stores the new texts of every row in one transaction: all rows change, or none.
void StoreDefaultConditions(const std::vector<DefaultConditionRow>& rows,
                            const std::vector<DefaultConditionTexts>& texts) {
    Connection& connection = DataMod->daConnect;
    connection.InTransaction([&] {
        PreparedStatement update(
            connection,
            QStringLiteral(
                "update Filters set IncludePos = ?, Condition = coalesce(?, Condition) where ID = ?"));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            update.Bind(0, texts[i].includePos);
            update.Bind(1, texts[i].condition ? QVariant(*texts[i].condition)
                                              : QVariant(QMetaType::fromType<QString>()));
            update.Bind(2, rows[i].id);
            update.Run();
        }
    });
}

} // namespace

void TfrmMaim::GenerateDefaultConditions(int drawings) {
    const QString positions = DefaultPositionsText(DrawnCount, CurrentLotteryName);
    if (!QFileInfo(DrawingsFilePath).isFile())
        return;
    // The drawings every window takes (the lines that are none told once); a file that cannot be
    // read, or is UTF-16 text, is said and changes no condition.
    const HistoryDrawings history = CurrentDrawings();
    TellOfHistoryReading(history);
    const DrawingTexts recent = LastDrawingTexts(history.drawings, drawings);
    if (recent.empty()) {
        // Lines were left out (told when the file was first read): the run has nothing to measure.
        if (!history.leftOut.isEmpty())
            ShowMessage(
                QStringLiteral("No condition was changed: the drawings file \"%1\" holds no drawing of "
                               "this lottery.")
                    .arg(QDir::toNativeSeparators(DrawingsFilePath)));
        return;
    }

    RzPageControl2->setCurrentWidget(TabSheet4);
    Query& filters = DataMod->QueFilters;
    std::vector<DefaultConditionRow> rows;
    const int id = filters.FieldIndex(QStringLiteral("ID"));
    const int caption = filters.FieldIndex(QStringLiteral("Condition_Caption"));
    const int tag = filters.FieldIndex(QStringLiteral("Condition_Tag"));
    for (int r = 0; r < filters.RecordCount(); ++r)
        rows.push_back({filters.Value(r, id).toString(), filters.Value(r, caption).toString(),
                        filters.Value(r, tag).toString()});

    auto pause = [this](int ms) {
        if (DefaultConditionsPause)
            DefaultConditionsPause(ms);
    };
    std::unique_ptr<TprogresForm> progress(new TprogresForm(this));
    progresForm = progress.get();
    progress->Panel->setText(QStringLiteral("Building filters default value now, please wait..."));
    progress->Panel->show();
    ShowModal(*progress);
    progress->Label->repaint();
    progress->ProgressBar->setRange(0, 21);
    pause(200);
    const auto texts = ComputeDefaultConditions(rows, recent, positions, MaxNumber, [&](int kind) {
        if (kind == 8 || kind == 19)
            pause(200);
        progress->StepIt();
    });
    progress.reset();
    StoreDefaultConditions(rows, texts);

    filters.Close();
    filters.Open();
    filters.First();

    QStringList kept;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (texts[i].unreadable)
            kept << rows[i].caption;
    if (!kept.isEmpty())
        ShowMessage(DefaultConditionsReport(kept));
}
