#include "ExportGridToFile.h"

#include "common/JobProgress.h"
#include "platform/BackgroundWork.h"
#include "platform/Dialogs.h"
#include "platform/DiskFull.h"
#include "platform/PagedTableModel.h"

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <numeric>
#include <stdexcept>

namespace {

QString CellText(const QAbstractItemModel* model, int row, int column) {
    const QModelIndex index = model->index(row, column);
    const QVariant shown = model->data(index, Qt::DisplayRole);
    if (shown.isValid())
        return shown.toString();
    // A check-box column: its stored value.
    const QVariant check = model->data(index, Qt::CheckStateRole);
    if (check.isValid())
        return check.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    return QString();
}

QString DialogFilter(int kind) {
    switch (kind) {
    case GridAsText:
        return QStringLiteral("Txt File(*.txt)");
    case GridAsExcel:
        return QStringLiteral("Excel File(*.xlsx)");
    case GridAsHtml:
        return QStringLiteral("Html File(*.html)");
    default:
        return QString();
    }
}

// The shown columns of a grid, in the order shown.
std::vector<int> ShownColumns(const QTableView* grid) {
    std::vector<int> columns;
    const QHeaderView* header = grid->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!grid->isColumnHidden(column))
            columns.push_back(column);
    }
    return columns;
}

QStringList TitlesOf(const QAbstractItemModel* model, const std::vector<int>& columns) {
    QStringList titles;
    for (int column : columns)
        titles << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return titles;
}

// The rows a grid hands out: every row of its model (all fetched) or the selected ones in order;
// empty for a grid over a table when saveAll is set, whose rows come from the table.
std::vector<int> ModelRows(const QTableView* grid, bool saveAll) {
    QAbstractItemModel* model = grid->model();
    std::vector<int> rows;
    if (saveAll) {
        if (dynamic_cast<const PagedTableModel*>(model) != nullptr)
            return rows;
        while (model->canFetchMore({}))
            model->fetchMore({});
        rows.resize(static_cast<std::size_t>(model->rowCount()));
        std::iota(rows.begin(), rows.end(), 0);
    } else if (grid->selectionModel() != nullptr) {
        for (const QModelIndex& index : grid->selectionModel()->selectedRows())
            rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
    }
    return rows;
}

// Hands the shown cells of the grid's rows to `take`, one row at a time in one reused row of
// texts, until take returns false (then false). Every row of a grid over a table is read from the
// table with one query, so that a table of millions of rows is never held.
bool ForEachRow(const QTableView* grid, bool saveAll, const std::vector<int>& columns,
                const std::function<bool(std::span<const QString>)>& take) {
    const QAbstractItemModel* model = grid->model();
    std::vector<QString> cells(columns.size());
    const auto* table = dynamic_cast<const PagedTableModel*>(model);
    if (saveAll && table != nullptr)
        return table->ReadEveryRow([&](const QSqlQuery& row) {
            for (std::size_t i = 0; i < columns.size(); ++i)
                cells[i] = row.value(columns[i]).toString();
            return take(cells);
        });
    for (int row : ModelRows(grid, saveAll)) {
        for (std::size_t i = 0; i < columns.size(); ++i)
            cells[i] = CellText(model, row, columns[i]);
        if (!take(cells))
            return false;
    }
    return true;
}

std::int64_t RowCountOf(const QTableView* grid, bool saveAll) {
    if (grid->model() == nullptr)
        return 0;
    if (saveAll)
        return grid->model()->rowCount();
    return grid->selectionModel() != nullptr ? grid->selectionModel()->selectedRows().size() : 0;
}

// Rows written between two looks at the progress window.
constexpr std::uint64_t kRowsPerStep = 4096;

// Writes the rows of the grid through writer under a progress window whose Abort is offered, and
// completes the file beside the event loop (completing: its outcome). False when an Abort took
// effect: the packing, which cannot be stopped, then ends out of sight and its writer, the last one
// to hold it, removes the scratch file.
bool WriteRows(QTableView* grid, bool saveAll, int kind, const std::vector<int>& columns,
               const std::shared_ptr<GridFileWriter>& writer, std::future<bool>& completing) {
    JobProgress progress(grid->window(), RowCountOf(grid, saveAll), nullptr, JobProgress::Abort::Offered);
    std::uint64_t written = 0;
    const bool whole =
        grid->model() == nullptr || ForEachRow(grid, saveAll, columns, [&](std::span<const QString> cells) {
            writer->Row(cells);
            if (++written % kRowsPerStep != 0)
                return true;
            progress.Show(written);
            return !progress.Aborted();
        });
    if (!whole)
        return false;
    // Packing a workbook of millions of rows takes a while: it runs beside the event loop, so that
    // the progress window stays drawn and its Abort still answers. An Abort closes the window at
    // once.
    progress.ShowBusy(kind == GridAsExcel ? QStringLiteral("Packing the workbook ...")
                                          : QStringLiteral("Saving the file ..."));
    completing = StartInBackground([writer] { return writer->Complete(); });
    while (completing.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        progress.Show(written);
        if (progress.Aborted())
            return false;
    }
    return true;
}

} // namespace

GridTexts GridTextsOf(const QTableView* grid, bool saveAll) {
    GridTexts texts;
    if (grid->model() == nullptr)
        return texts;
    const std::vector<int> columns = ShownColumns(grid);
    texts.titles = TitlesOf(grid->model(), columns);
    ForEachRow(grid, saveAll, columns, [&texts](std::span<const QString> cells) {
        texts.rows << QStringList(cells.begin(), cells.end());
        return true;
    });
    return texts;
}

void ExportGridToFile(QTableView* grid, bool saveAll, int kind) {
    const QString chosen =
        GetSaveFileName(QStringLiteral("Save As"), QString(), DialogFilter(kind), QString(), false);
    if (chosen.isEmpty() || kind < GridAsText || kind > GridAsHtml)
        return;
    const QString fileName = GridExportFileName(chosen, kind);
    if (QFileInfo::exists(fileName) &&
        MessageBox(QStringLiteral("File：") + fileName + QStringLiteral("Exists Replace ？"),
                   QStringLiteral("Tip!"), MsgButtons::YesNo, MsgIcon::Warning) != mrYes)
        return;

    const bool replacing = QFileInfo::exists(fileName);
    const std::shared_ptr<GridFileWriter> writer = NewGridFileWriter(kind, fileName);
    const std::vector<int> columns = ShownColumns(grid);
    if (grid->model() != nullptr)
        writer->Titles(TitlesOf(grid->model(), columns));
    std::future<bool> completing;
    if (!WriteRows(grid, saveAll, kind, columns, writer, completing)) {
        // Given up: the scratch file goes, an existing file stays as it was.
        const QString command = kind == GridAsText    ? QStringLiteral("Save To Txt")
                                : kind == GridAsExcel ? QStringLiteral("Save To Excel")
                                                      : QStringLiteral("Save To Html");
        const QString file = QFileInfo(fileName).fileName();
        MessageBox(
            replacing
                ? QStringLiteral("%1 aborted: the %2 that was there was left as it was.").arg(command, file)
                : QStringLiteral("%1 aborted: no file %2 was made.").arg(command, file),
            QStringLiteral("Tip"), MsgButtons::OK, MsgIcon::Information);
        return;
    }
    if (!completing.get() || !writer->PutInPlace())
        throw std::runtime_error(WriteFailureText(fileName, writer->Error(), {}).toStdString());
}
