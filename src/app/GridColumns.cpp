/*
 * Sizes grid columns from their titles, the texts on view, a floor and any width the user dragged.
 * What is known of a column is kept as dynamic properties on the grid itself, so the functions
 * share it without a table of their own. Fit stores a column's rule, FittedWidth turns the rule
 * into pixels, and LastColumnKeeper applies the result again when the viewport or another column
 * changes size. A flag on the grid marks the program's own resizing, so that the listener for
 * dragged widths passes it over. Fitting does nothing until the grid has a model.
 */
#include "GridColumns.h"

#include "data/LotteryState.h"
#include "tickets/Combinations.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTableView>
#include <QVariant>

namespace {

constexpr const char* kFitting = "fittingColumns";

// The number is the logical column, so a width stays with its column when columns are moved. A
// property that was never set reads as invalid, which FittedWidth takes as no width set by hand.
QByteArray HandWidthKey(int column) {
    return "handWidth" + QByteArray::number(column);
}

QByteArray FloorKey(int column) {
    return "floorWidth" + QByteArray::number(column);
}

QByteArray TitleOnlyKey(int column) {
    return "titleOnly" + QByteArray::number(column);
}

// While the program itself sets widths, the title row's resize signals are not the user's.
class Fitting {
public:
    // The former value is kept because these scopes nest: setting a width in Fit can signal
    // LastColumnKeeper, which opens a scope of its own. Clearing the flag at the inner end would
    // let the rest of the outer work pass for the user's dragging.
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

// Walks the columns as they stand on screen, from the right, but returns the logical index that
// the width calls take. The result is -1 when no column is visible.
int LastVisibleColumn(const QTableView* grid) {
    const QHeaderView* header = grid->horizontalHeader();
    for (int visual = header->count() - 1; visual >= 0; --visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            return header->logicalIndex(visual);
    return -1;
}

int TitleWidth(const QTableView* grid, int column) {
    return grid->horizontalHeader()->sectionSizeHint(column);
}

// The widest of the column's title and its texts on view, cell margins included.
int ContentsWidth(const QTableView* grid, int column) {
    const QAbstractItemView* view = grid; // where sizeHintForColumn is public
    return std::max(view->sizeHintForColumn(column), TitleWidth(grid, column));
}

// The width of a cell that shows the text, cell margins and grid line included.
int CellWidth(const QTableView* grid, const QString& text) {
    // The margin applies on both sides of the text: with a style margin of 2, a text of 40 pixels
    // needs 40 + 2 * 3 + 1 = 47 with the grid line.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return grid->fontMetrics().horizontalAdvance(text) + 2 * margin + (grid->showGrid() ? 1 : 0);
}

// A width set by hand wins even over the floor. Otherwise the larger of content and floor counts:
// content 48 and floor 70 give 70, while a hand width of 30 gives 30.
int FittedWidth(const QTableView* grid, int column) {
    const QVariant byHand = grid->property(HandWidthKey(column).constData());
    if (byHand.isValid())
        return byHand.toInt();
    const int shown = grid->property(TitleOnlyKey(column).constData()).toBool() ? TitleWidth(grid, column)
                                                                                : ContentsWidth(grid, column);
    return std::max(shown, grid->property(FloorKey(column).constData()).toInt());
}

// See KeepLastColumnWhole.
class LastColumnKeeper : public QObject {
public:
    // The grid is the parent and deletes the keeper with itself.
    explicit LastColumnKeeper(QTableView* grid) : QObject(grid), grid_(grid) {
        grid->viewport()->installEventFilter(this);
        // Changes of the last column are passed over, since they come from the stretching or from
        // Apply; Fit therefore calls Apply directly.
        QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
            if (column != LastVisibleColumn(grid_))
                Apply();
        });
    }

    void Apply() {
        const QHeaderView* header = grid_->horizontalHeader();
        const int last = LastVisibleColumn(grid_);
        if (applying_ || last < 0 || grid_->model() == nullptr)
            return;
        // The calls below signal resized sections at once, which would lead back into this method;
        // the flag ends that round at the check above.
        applying_ = true;
        int others = 0;
        for (int column = 0; column < header->count(); ++column)
            if (column != last && !header->isSectionHidden(column))
                others += header->sectionSize(column);
        const int floor = FittedWidth(grid_, last);
        // With a viewport of 500, other columns of 380 and a floor of 100, 120 pixels are left and
        // the column stretches. With others of 420 only 80 are left, so it is set to 100 and the
        // grid scrolls.
        const bool room = grid_->viewport()->width() - others >= floor;
        {
            Fitting fitting(grid_);
            // Stretching has to be off before the width is set, or the header would go on sizing
            // the last column itself.
            if (header->stretchLastSection() != room)
                grid_->horizontalHeader()->setStretchLastSection(room);
            if (!room && header->sectionSize(last) != floor)
                grid_->setColumnWidth(last, floor);
        }
        applying_ = false;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            Apply();
        // The event is watched, not consumed: the viewport still has to handle its own resize.
        return false;
    }

private:
    QTableView* grid_;
    bool applying_ = false;
};

constexpr const char* kKeeper = "lastColumnKeeper";

void Fit(QTableView* grid, int column, int floor, bool titleOnly) {
    if (grid->model() == nullptr || column >= grid->model()->columnCount())
        return;
    // Floor and title rule are stored before the width is worked out because FittedWidth reads
    // them from the grid; the keeper and WholeColumnsWidth use them again later.
    grid->setProperty(FloorKey(column).constData(), floor);
    grid->setProperty(TitleOnlyKey(column).constData(), titleOnly);
    {
        Fitting fitting(grid);
        grid->setColumnWidth(column, FittedWidth(grid, column));
    }
    // A grid without a keeper yields null here. The cast relies on KeepLastColumnWhole being the
    // one place that sets this property.
    if (auto* keeper = static_cast<LastColumnKeeper*>(grid->property(kKeeper).value<QObject*>()))
        keeper->Apply();
}

// Two-digit numbers joined by blanks, as the tickets grid shows a ticket.
QString TicketText(int numbers) {
    QStringList texts;
    for (int i = 0; i < numbers; ++i)
        texts << QStringLiteral("00");
    return texts.join(QLatin1Char(' '));
}

} // namespace

// An ID of 12345 reserves room for five zeros. Zero or a negative ID sets no floor, so the title
// and the IDs on view decide.
void FitIdColumn(QTableView* grid, int column, long long largestId) {
    // Digits are equally wide in the grid fonts; zeros stand for any digits.
    const int digits = static_cast<int>(QString::number(std::max(largestId, 0LL)).size());
    Fit(grid, column, largestId > 0 ? CellWidth(grid, QString(digits, QLatin1Char('0'))) : 0, false);
}

void FitTextColumn(QTableView* grid, int column) {
    Fit(grid, column, 0, false);
}

void FitTitleColumn(QTableView* grid, int column, int floor) {
    Fit(grid, column, floor, true);
}

// Showing a column again signals a width above zero, which the listener could not tell from
// dragging without this flag.
void SetColumnShown(QTableView* grid, int column, bool shown) {
    Fitting fitting(grid);
    grid->setColumnHidden(column, !shown);
}

void KeepLastColumnWhole(QTableView* grid) {
    auto* keeper = new LastColumnKeeper(grid);
    // Fit finds the keeper through this property. A second call would leave the first keeper
    // working beside the new one.
    grid->setProperty(kKeeper, QVariant::fromValue<QObject*>(keeper));
    keeper->Apply();
}

void RememberWidthsSetByHand(QTableView* grid) {
    QHeaderView* header = grid->horizontalHeader();
    QObject::connect(header, &QHeaderView::sectionResized, grid, [grid](int column, int, int width) {
        // Hiding a column, and the last column filling the rest of the row, are no choice of the user.
        if (grid->property(kFitting).toBool() || width == 0 || grid->isColumnHidden(column))
            return;
        // While the last column stretches, its width is what the row leaves over. Once stretching
        // is off, dragging it does count as a choice and becomes the floor the keeper holds.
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
        // The last column may be stretched at the moment, so its fitted width is taken. With 18
        // for frame and scroll bar, columns of 60 and 150 and a fitted last one of 50, the result
        // is 278 however wide the last one stands.
        width += column == last ? FittedWidth(grid, column) : grid->columnWidth(column);
    }
    return width;
}

void FitTicketColumns(QTableView* grid, long long largestId, int numbersPerTicket) {
    if (grid->model() == nullptr || grid->model()->columnCount() < 3)
        return;
    FitIdColumn(grid, 0, largestId);
    Fit(grid, 1, numbersPerTicket > 0 ? CellWidth(grid, TicketText(numbersPerTicket)) : 0, false);
    FitTextColumn(grid, 2);
}

void FitTicketColumnsToLottery(QTableView* grid) {
    // 6 of 49 gives 13,983,816 combinations, so eight digits are reserved even for a small store.
    // The cap holds for this estimate alone: a larger TotalTickets still widens the column.
    const long long everyCombination =
        std::min<long long>(CountCombinations(MaxNumber, DrawnCount), 99'999'999);
    FitTicketColumns(grid, std::max(TotalTickets, everyCombination), DrawnCount + BonusCount);
}
