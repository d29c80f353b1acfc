#include "GridColumns.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVariant>

namespace {

constexpr const char* kFitting = "fittingColumns";

QByteArray HandWidthKey(int column) {
    return "handWidth" + QByteArray::number(column);
}

QByteArray IdKey(int column) {
    return "idColumn" + QByteArray::number(column);
}

// While the program itself sets widths, the title row's resize signals are not the user's.
class Fitting {
public:
    explicit Fitting(QTableView* grid) : grid_(grid), was_(grid->property(kFitting).toBool()) {
        grid_->setProperty(kFitting, true);
    }
    ~Fitting() { grid_->setProperty(kFitting, was_); }
    Fitting(const Fitting&) = delete;
    Fitting& operator=(const Fitting&) = delete;

private:
    QTableView* grid_;
    bool was_;
};

int LastVisibleColumn(const QTableView* grid) {
    const QHeaderView* header = grid->horizontalHeader();
    for (int visual = header->count() - 1; visual >= 0; --visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            return header->logicalIndex(visual);
    return -1;
}

// The widest of the column's title and its texts on view, cell margins included.
int ContentsWidth(const QTableView* grid, int column) {
    const QAbstractItemView* view = grid; // where sizeHintForColumn is public
    return std::max(view->sizeHintForColumn(column), grid->horizontalHeader()->sectionSizeHint(column));
}

int NineDigitsWidth(const QTableView* grid) {
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return grid->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 2 * margin +
           (grid->showGrid() ? 1 : 0);
}

int FittedWidth(const QTableView* grid, int column, bool isId) {
    const QVariant byHand = grid->property(HandWidthKey(column).constData());
    if (byHand.isValid())
        return byHand.toInt();
    const int contents = ContentsWidth(grid, column);
    return isId ? std::max(contents, NineDigitsWidth(grid)) : contents;
}

void Fit(QTableView* grid, int column, bool isId) {
    if (grid->model() == nullptr || column >= grid->model()->columnCount())
        return;
    grid->setProperty(IdKey(column).constData(), isId);
    Fitting fitting(grid);
    grid->setColumnWidth(column, FittedWidth(grid, column, isId));
}

} // namespace

void FitIdColumn(QTableView* grid, int column) {
    Fit(grid, column, true);
}

void FitTextColumn(QTableView* grid, int column) {
    Fit(grid, column, false);
}

void SetColumnShown(QTableView* grid, int column, bool shown) {
    Fitting fitting(grid);
    grid->setColumnHidden(column, !shown);
}

void RememberWidthsSetByHand(QTableView* grid) {
    QHeaderView* header = grid->horizontalHeader();
    QObject::connect(header, &QHeaderView::sectionResized, grid, [grid](int column, int, int width) {
        // Hiding a column, and the last column filling the rest of the row, are no choice of the user.
        if (grid->property(kFitting).toBool() || width == 0 || grid->isColumnHidden(column))
            return;
        if (grid->horizontalHeader()->stretchLastSection() && column == LastVisibleColumn(grid))
            return;
        grid->setProperty(HandWidthKey(column).constData(), width);
    });
}

int WholeColumnsWidth(const QTableView* grid) {
    int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    if (grid->verticalHeader()->isVisible())
        width += grid->verticalHeader()->width();
    if (grid->model() == nullptr)
        return width;
    const int last = LastVisibleColumn(grid);
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        if (grid->isColumnHidden(column))
            continue;
        const bool isId = grid->property(IdKey(column).constData()).toBool();
        width += column == last ? FittedWidth(grid, column, isId) : grid->columnWidth(column);
    }
    return width;
}

void FitTicketColumns(QTableView* grid) {
    if (grid->model() == nullptr || grid->model()->columnCount() < 3)
        return;
    FitIdColumn(grid, 0);
    FitTextColumn(grid, 1);
    FitTextColumn(grid, 2);
}
