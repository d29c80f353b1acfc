#include "ExportGridToFile.h"

#include "platform/Dialogs.h"

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <algorithm>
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

} // namespace

GridTexts GridTextsOf(const QTableView* grid, bool saveAll) {
    GridTexts texts;
    QAbstractItemModel* model = grid->model();
    if (model == nullptr)
        return texts;
    while (saveAll && model->canFetchMore({}))
        model->fetchMore({});

    std::vector<int> columns;
    const QHeaderView* header = grid->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!grid->isColumnHidden(column))
            columns.push_back(column);
    }
    for (int column : columns)
        texts.titles << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();

    std::vector<int> rows;
    if (saveAll) {
        for (int row = 0; row < model->rowCount(); ++row)
            rows.push_back(row);
    } else if (grid->selectionModel() != nullptr) {
        for (const QModelIndex& index : grid->selectionModel()->selectedRows())
            rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
    }
    for (int row : rows) {
        QStringList cells;
        for (int column : columns)
            cells << CellText(model, row, column);
        texts.rows << cells;
    }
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

    const GridTexts texts = GridTextsOf(grid, saveAll);
    const bool written = kind == GridAsText    ? WriteGridText(fileName, texts)
                         : kind == GridAsExcel ? WriteGridXlsx(fileName, texts)
                                               : WriteGridHtml(fileName, texts);
    if (!written)
        throw std::runtime_error("Unable to write to " + fileName.toStdString());
}
