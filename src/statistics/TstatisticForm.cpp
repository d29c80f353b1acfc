#include "statistics/TstatisticForm.h"

#include "app/WindowRoom.h"
#include "common/TprogresForm.h"
#include "data/DataMod.h"
#include "data/DrawingsHistory.h"
#include "data/LotteryState.h"
#include "metrics/LineChart.h"
#include "platform/FreedMemory.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalWindows.h"
#include "platform/QueryModel.h"
#include "platform/StrToInt.h"
#include "statistics/ColumnDistribution.h"
#include "statistics/RangeStat.h"
#include "statistics/StatisticRefresh.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Runs `chart` for Enter, Return or Space on the grid it watches.
class ChartKeys : public QObject {
public:
    ChartKeys(QObject* grid, std::function<void()> chart) : QObject(grid), chart_(std::move(chart)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool chooses =
            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        if (!chooses || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        chart_();
        return true;
    }

private:
    std::function<void()> chart_;
};

// A grid whose rows were read again has no current cell, and so no cell to show the focus on: given
// the focus by the keys, it makes the first row's cell of `column()` current, as a new grid makes
// its first cell current.
class CellOnFocus : public QObject {
public:
    CellOnFocus(QTableView* grid, std::function<int()> column)
        : QObject(grid), grid_(grid), column_(std::move(column)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason &&
            !grid_->currentIndex().isValid() && grid_->model()->rowCount() > 0) {
            const int column = std::min(column_(), grid_->model()->columnCount() - 1);
            grid_->selectionModel()->setCurrentIndex(grid_->model()->index(0, column),
                                                     QItemSelectionModel::NoUpdate);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView* grid_;
    std::function<int()> column_;
};

// Made with a window, goes with it: once the window is gone, gives what it freed back to the system.
class MemoryGivenBack : public QObject {
public:
    using QObject::QObject;
    MemoryGivenBack(const MemoryGivenBack&) = delete;
    MemoryGivenBack& operator=(const MemoryGivenBack&) = delete;
    ~MemoryGivenBack() override {
        QMetaObject::invokeMethod(
            qApp, [] { GiveBackFreedMemory(); }, Qt::QueuedConnection);
    }
};

} // namespace

QPointer<TstatisticForm> statisticForm;
QString statTableName;
std::vector<int> statPositions;

namespace {

constexpr int kWidth = 1090;
constexpr int kHeight = 540;
constexpr int kWideColumn = 120;
constexpr char kSelectedColumn[] = "selectedColumn";

// Pages whose grid's cell click runs again after every recomputation.
bool Redraws(int page) {
    return page == 0 || (page >= 2 && page <= 12) || page == 14 || page == 15;
}

} // namespace

TstatisticForm::TstatisticForm(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("statisticForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The main window's close ends the program whether or not this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Statistics"));
    resize(kWidth, kHeight);
    DataSource = new QueryModel(DataMod->tmpStatistic, this);
    DataSource->setReadOnly(true);
    tmpSource = new QueryModel(DataMod->tmpQuery, this);
    tmpSource->setReadOnly(true);

    BuildTopBar();
    BuildPages();
    auto* bottom = new QWidget(this);
    BuildBottomBar(bottom);
    auto* tools = new QWidget(this);
    BuildToolColumn(tools);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bottomRzPanel);
    auto* middle = new QHBoxLayout;
    middle->addWidget(RzPageControl, 1);
    middle->addWidget(tools);
    layout->addLayout(middle, 1);
    layout->addWidget(bottom);
    BindHandlers();
    FitOnScreen(owner);
    // The window holds the lists and rows of the whole history: once it is gone, what it freed is
    // given back to the system.
    new MemoryGivenBack(this);
}

// The window keeps its designed size where the screen allows and is never larger than the screen's
// free area; it opens centred on its owner, wholly on the screen.
void TstatisticForm::FitOnScreen(QWidget* owner) {
    resize(kWidth, kHeight);
    PlaceWithinScreen(*this, owner);
}

TstatisticForm::~TstatisticForm() = default;

void TstatisticForm::BindHandlers() {
    connect(fromComboBox, &QComboBox::activated, this, Guarded([this] { fromComboBoxChange(); }));
    connect(toComboBox, &QComboBox::activated, this, Guarded([this] { fromComboBoxChange(); }));
    connect(seposCheckList, &QListWidget::itemChanged, this, Guarded([this] { seposCheckListChange(); }));
    connect(RzPageControl, &QTabWidget::currentChanged, this, Guarded([this] { RzPageControlChange(); }));
    connect(IntervalRzComboBox, &QComboBox::activated, this, Guarded([this] { IntervalRzComboBoxChange(); }));
    connect(divRzComboBox, &QComboBox::activated, this, Guarded([this] { IntervalRzComboBoxChange(); }));
    connect(stayRzCheckBox, &QCheckBox::clicked, this, Guarded([this] { stayRzCheckBoxClick(); }));
    for (int p = 0; p < kStatisticPageCount; ++p) {
        QTableView* grid = ResultGrids[static_cast<std::size_t>(p)];
        if (grid == nullptr)
            continue;
        // The selected column follows the current cell, moved with the mouse or the keys; it is
        // kept while a refresh reopens the table. Moved onto another column by the keys, the page
        // charts that column, as a click on it does.
        connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, grid, p](const QModelIndex& current, const QModelIndex& previous) {
                    if (!current.isValid())
                        return;
                    grid->setProperty(kSelectedColumn, current.column());
                    if (previous.isValid() && current.column() != previous.column() && grid->hasFocus() &&
                        QGuiApplication::mouseButtons() == Qt::NoButton &&
                        Charts[static_cast<std::size_t>(p)] != nullptr)
                        RunGuarded([this, p] { CellClick(p); });
                });
        // Enter and Space chart the current cell's column.
        grid->installEventFilter(new ChartKeys(grid, [this, p] {
            if (Charts[static_cast<std::size_t>(p)] != nullptr)
                RunGuarded([this, p] { CellClick(p); });
        }));
        connect(grid, &QTableView::clicked, this, [this, grid, p](const QModelIndex& index) {
            RunGuarded([this, grid, p, column = index.column()] {
                SelectColumn(grid, column);
                if (Charts[static_cast<std::size_t>(p)] != nullptr)
                    CellClick(p);
            });
        });
    }
    for (QTableView* grid : grids_)
        grid->installEventFilter(
            new CellOnFocus(grid, [this, grid] { return std::max(0, SelectedColumn(grid)); }));
    BindCommands();
}

void TstatisticForm::showEvent(QShowEvent* event) {
    // The main window owns the window, but the window is no transient of it: a condition dialog
    // that is modal over the main window leaves this window usable beside it.
    if (QWindow* handle = windowHandle())
        handle->setTransientParent(nullptr);
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    RunGuarded([this] { FormShow(); });
}

void TstatisticForm::closeEvent(QCloseEvent* event) {
    StatisticFormOpen = false;
    // The rows of the page on view are held for its grid alone.
    DataMod->tmpStatistic.Close();
    QWidget::closeEvent(event);
}

void TstatisticForm::FormShow() {
    {
        const QSignalBlocker blocker(seposCheckList);
        seposCheckList->clear();
        for (int position = 1; position <= DrawnCount + BonusCount; ++position) {
            auto* item = new QListWidgetItem(QString::number(position), seposCheckList);
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            item->setCheckState(position <= DrawnCount ? Qt::Checked : Qt::Unchecked);
        }
    }
    // New lists open on the last twenty drawings.
    const HistoryDrawings history = CurrentDrawings(MissingHistory::Raises);
    TellOfHistoryReading(history);
    ShowDrawingLists(FollowDrawings(DrawingLists{}, DrawingRowsOf(history.drawings)));
    listsFilled_ = true;
    fromComboBoxChange();
}

void TstatisticForm::ShowDrawingLists(const DrawingLists& lists) {
    if (lists.dates != drawingDates_) {
        drawingDates_ = lists.dates;
        drawingDateItems_->setStringList(drawingDates_);
    }
    fromComboBox->setCurrentIndex(lists.chosen.from);
    toComboBox->setCurrentIndex(lists.chosen.to);
}

void TstatisticForm::DrawingsChanged() {
    // A file that could not be read when the window was shown may be read now.
    listsFilled_ = true;
    RefreshStatistic();
}

void TstatisticForm::fromComboBoxChange() {
    RefreshStatistic();
}

void TstatisticForm::seposCheckListChange() {
    statPositions = MarkedPositions();
    RefreshStatistic();
}

void TstatisticForm::RzPageControlChange() {
    RefreshStatistic();
}

void TstatisticForm::IntervalRzComboBoxChange() {
    RefreshStatistic();
}

void TstatisticForm::stayRzCheckBoxClick() {
    SetStayOnTop(stayRzCheckBox->isChecked());
}

void TstatisticForm::SetStayOnTop(bool stay) {
    stayOnTop_ = stay;
    ApplyStayOnTop();
}

void TstatisticForm::SetBesideDialog(bool beside) {
    besideDialog_ = beside;
    ApplyStayOnTop();
}

void TstatisticForm::ApplyStayOnTop() {
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, stayOnTop_ && !besideDialog_);
    if (flags == windowFlags())
        return;
    // The window system is told directly: the window is neither hidden nor moved for it.
    overrideWindowFlags(flags);
    if (QWindow* handle = windowHandle())
        handle->setFlags(flags);
}

std::vector<int> TstatisticForm::MarkedPositions() const {
    std::vector<int> positions;
    for (int i = 0; i < seposCheckList->count(); ++i)
        if (seposCheckList->item(i)->checkState() == Qt::Checked)
            positions.push_back(StrToInt(seposCheckList->item(i)->text()));
    return positions;
}

void TstatisticForm::RefreshStatistic() {
    // A drawings file that could not be read when the window was shown: nothing to compute.
    if (!listsFilled_)
        return;
    const int p = RzPageControl->currentIndex();
    const StatisticPage& page = StatisticPages()[static_cast<std::size_t>(p)];
    statTableName = QString::fromLatin1(page.table);
    const bool hasTable = p != kReportPage;
    // The grid shows the page's table from its first row, laid out anew.
    auto showTable = [&](bool computed) {
        Query& q = DataMod->tmpStatistic;
        q.Close();
        q.SetSQL(QStringLiteral("select * from %1 order by rowid").arg(statTableName));
        q.Open();
        AdjustColumns(p, computed);
    };
    StatisticInput input;
    HistoryDrawings history;
    try {
        history = CurrentDrawings(MissingHistory::Raises);
    } catch (...) {
        // The drawings file cannot be read: the page shows its own table, emptied.
        if (hasTable) {
            DataMod->daConnect.Exec(QStringLiteral("delete from \"%1\"").arg(statTableName));
            showTable(false);
            ClearColumnDistribution(p);
        }
        throw;
    }
    TellOfHistoryReading(history); // the file may have changed since the window opened
    const std::vector<DrawingRow> drawings = DrawingRowsOf(history.drawings);
    // The lists name the drawings of the file as it now stands, so the page shows the range they name.
    ShowDrawingLists(FollowDrawings(
        {drawingDates_, {fromComboBox->currentIndex(), toComboBox->currentIndex()}}, drawings));
    input.rows = DrawingsBetween(drawings, fromComboBox->currentIndex(), toComboBox->currentIndex());
    statPositions = MarkedPositions();
    input.positions = statPositions;
    input.maxNumber = MaxNumber;
    input.rangeCount = RangeRunCount(IntervalRzComboBox->currentText());
    input.divisor = StrToInt(divRzComboBox->currentText());
    const QString total = QStringLiteral("Total: %1 Drawings").arg(input.rows.size());

    StatisticOutcome outcome;
    {
        auto progress = std::make_unique<TprogresForm>(this);
        progresForm = progress.get();
        // The report page steps once per number it lists, Locked Number once per number it writes,
        // the other pages once per row of the range.
        const int steps = p == kReportPage || p == kLockedNumberPage ? std::clamp(MaxNumber, 0, 80)
                                                                     : static_cast<int>(input.rows.size());
        progress->ProgressBar->setRange(0, steps);
        ShowModal(*progress);
        try {
            outcome = RefreshStatisticPage(DataMod->daConnect, page, input, [&] { progress->StepIt(); });
            if (p == kReportPage)
                for (int k = 0; k < steps; ++k)
                    progress->StepIt();
        } catch (...) {
            // The rows stand without their values: no adjustment, chart or distribution of the page.
            progress.reset();
            if (hasTable) {
                totalLabel->setText(total);
                showTable(false);
                ClearColumnDistribution(p);
            }
            throw;
        }
        progress.reset();
        if (hasTable) {
            totalLabel->setText(total);
            showTable(true);
        }
    }
    if (p == kReportPage) {
        if (page.report != nullptr) {
            totalLabel->setText(total);
            HitsMemo->setPlainText(QString::fromStdString(outcome.report));
            HitsMemo->moveCursor(QTextCursor::Start);
        }
    } else if (Redraws(p)) {
        // The page charts its own selected column; with none it shows no chart and no distribution,
        // rather than those of the page before.
        if (SelectedColumn(ResultGrids[static_cast<std::size_t>(p)]) >= 2)
            CellClick(p);
        else
            ClearColumnDistribution(p);
    }
    // Lays the controls out again at the same width.
    resize(width() + 1, height());
    resize(width() - 1, height());
}

void TstatisticForm::AdjustColumns(int page, bool computed) {
    QTableView* grid = ResultGrids[static_cast<std::size_t>(page)];
    if (grid == nullptr)
        return;
    const int columns = DataSource->columnCount();
    DataSource->clearTitles();
    for (int c = 0; c < columns; ++c)
        grid->setColumnHidden(c, false);
    const int selected = SelectedColumn(grid);
    if (selected >= 0 && DataSource->rowCount() > 0 && selected < columns)
        grid->setCurrentIndex(DataSource->index(0, selected));
    if (computed)
        AdjustComputedColumns(grid, page, columns);
    // No title is cut.
    QHeaderView* header = grid->horizontalHeader();
    for (int c = 0; c < columns; ++c)
        if (!grid->isColumnHidden(c))
            grid->setColumnWidth(c, std::max(grid->columnWidth(c), header->sectionSizeHint(c)));
}

void TstatisticForm::AdjustComputedColumns(QTableView* grid, int page, int columns) {
    switch (page) {
    case 1:
        for (int c = MaxNumber + 2; c < columns; ++c)
            grid->setColumnHidden(c, true);
        break;
    case 2:
        for (int k = static_cast<int>(statPositions.size()) + 1; k + 1 < columns; ++k)
            grid->setColumnHidden(k + 1, true);
        break;
    case 3:
        for (int c = 2; c <= 4; ++c)
            grid->setColumnWidth(c, kWideColumn);
        break;
    case 9: {
        // The run columns are titled by their runs; the columns no run uses keep "Tmp" and hide.
        const std::vector<RangeRun> runs =
            RangeRuns(MaxNumber, RangeRunCount(IntervalRzComboBox->currentText()));
        for (std::size_t k = 0; k < runs.size() && static_cast<int>(k) + 2 < columns; ++k)
            if (const QString title = RangeRunTitle(runs[k]); !title.isNull())
                DataSource->setTitle(static_cast<int>(k) + 2, title);
        emit DataSource->headerDataChanged(Qt::Horizontal, 0, columns - 1);
        for (int c = 2; c < columns; ++c)
            if (DataSource->headerData(c, Qt::Horizontal).toString().startsWith(QLatin1String("Tmp")))
                grid->setColumnHidden(c, true);
        break;
    }
    case 11: {
        const int divisor = StrToInt(divRzComboBox->currentText());
        for (int c = divisor + 3; c <= 12 && c < columns; ++c)
            grid->setColumnHidden(c, true);
        break;
    }
    case kLockedNumberPage:
        grid->setColumnWidth(1, 300);
        for (int c = 2; c <= 5; ++c)
            grid->setColumnWidth(c, 200);
        for (int c = 6; c <= 8 && c < columns; ++c)
            grid->setColumnHidden(c, true);
        return;
    default:
        break;
    }
    // The numbers column is wide enough for a whole drawing.
    grid->resizeColumnToContents(1);
    grid->setColumnWidth(1, std::max(kWideColumn, grid->columnWidth(1)));
}

int TstatisticForm::SelectedColumn(const QTableView* grid) const {
    const QVariant column = grid->property(kSelectedColumn);
    return column.isValid() ? column.toInt() : -1;
}

void TstatisticForm::SelectColumn(QTableView* grid, int column) {
    grid->setProperty(kSelectedColumn, column);
    if (column >= 0 && column < grid->model()->columnCount() && grid->model()->rowCount() > 0) {
        const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
        grid->setCurrentIndex(grid->model()->index(row, column));
    }
}

void TstatisticForm::CellClick(int page) {
    QTableView* grid = ResultGrids[static_cast<std::size_t>(page)];
    TLineChart* chart = Charts[static_cast<std::size_t>(page)];
    if (grid == nullptr || chart == nullptr || SelectedColumn(grid) < 2)
        return;
    ShowColumnDistribution(grid, chart,
                           QString::fromLatin1(StatisticPages()[static_cast<std::size_t>(page)].title));
}

void TstatisticForm::ClearColumnDistribution(int page) {
    if (TLineChart* chart = Charts[static_cast<std::size_t>(page)])
        chart->ShowPoints({}, QString());
    PrepareTmpQuery(DataMod->tmpQuery);
    FitDistributionGrids();
}

void TstatisticForm::FitDistributionGrids() {
    // Every page's distribution grid shows table tmp: each fits its columns to its rows, and to
    // its titles when it has none.
    for (QTableView* distribution : DistributionGrids)
        if (distribution != nullptr)
            distribution->resizeColumnsToContents();
}

void TstatisticForm::ShowColumnDistribution(QTableView* grid, TLineChart* chart, const QString& title) {
    const int column = SelectedColumn(grid);
    const Query& q = DataMod->tmpStatistic;
    std::vector<QString> texts;
    std::vector<QString> dates;
    if (q.Active() && column >= 0 && column < q.FieldCount()) {
        texts.reserve(static_cast<std::size_t>(q.RecordCount()));
        dates.reserve(static_cast<std::size_t>(q.RecordCount()));
        for (int r = 0; r < q.RecordCount(); ++r) {
            texts.push_back(q.Value(r, column).toString());
            dates.push_back(q.Value(r, 0).toString());
        }
    }
    const ColumnDistribution distribution = ComputeColumnDistribution(texts, dates);
    std::vector<TLineChart::Point> points;
    points.reserve(distribution.points.size());
    for (const ColumnPoint& point : distribution.points)
        points.push_back({point.x, point.y, point.label});
    const QString caption = DataSource->headerData(column, Qt::Horizontal).toString();
    chart->ShowPoints(points, title + QStringLiteral(" (") + caption + QStringLiteral(")"));
    PrepareTmpQuery(DataMod->tmpQuery);
    AppendDistributionRows(DataMod->tmpQuery, ValueDistribution{{}, distribution.rows});
    FitDistributionGrids();
}
