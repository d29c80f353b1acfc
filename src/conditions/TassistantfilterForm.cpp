/*
 * Shows a range of past drawings in a grid beside charts and a frequency grid. A change of range
 * refills the tmpDrawings table, reopens its query, rebuilds AssistantPositions and runs
 * ShowFilterAnalysis; a change of ticks repeats only the last two steps. The grids read two
 * queries that belong to DataMod, so that object must exist before the dialog is built.
 */
#include "conditions/TassistantfilterForm.h"

#include "app/WidgetNaming.h"
#include "app/WindowRoom.h"
#include "conditions/AssistantRange.h"
#include "conditions/PositionCheckList.h"
#include "data/DataMod.h"
#include "data/DrawingsHistory.h"
#include "data/LotteryState.h"
#include "metrics/DistributionChart.h"
#include "metrics/PagedLineChart.h"
#include "platform/Controls.h"
#include "platform/HandlerGuard.h"
#include "platform/QueryModel.h"
#include "platform/StrToInt.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

// The ticked positions in list order, rebuilt before each analysis this dialog starts. Being
// global, the list keeps its last content after the dialog is closed.
std::vector<int> AssistantPositions;
QPointer<TassistantfilterForm> assistantfilterForm;

namespace {

QTableView* Grid(const QString& name, QueryModel* model, QWidget* parent) {
    auto* grid = Named(new QTableView(parent), name);
    // The grid only displays query results, so editing is switched off in the model. setModel
    // takes no ownership; the models belong to the dialog.
    model->setReadOnly(true);
    grid->setModel(model);
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The arrow keys move between cells; Tab and Shift+Tab go on to the next control.
    grid->setTabKeyNavigation(false);
    return grid;
}

// The drawings of the current lottery; a file that cannot be read raises the file error.
std::vector<DrawingRow> ReadDrawingRows() {
    const HistoryDrawings history = CurrentDrawings(MissingHistory::Raises);
    TellOfHistoryReading(history);
    return DrawingRowsOf(history.drawings);
}

void OpenTmpDrawings() {
    Query& drawings = DataMod->tmpDrawings;
    // An open query may still show the table as it was, so it is closed and run again after each
    // change. Ordering by rowid lists the drawings as they were appended.
    drawings.Close();
    drawings.SetSQL(QStringLiteral("select * from tmpDrawings order by rowid"));
    drawings.Open();
}

} // namespace

TassistantfilterForm::TassistantfilterForm(QWidget* owner)
    : QDialog(owner), DrawingsSource(new QueryModel(DataMod->tmpDrawings, this)),
      FrequencySource(new QueryModel(DataMod->tmpQuery, this)) {
    setObjectName(QStringLiteral("assistantfilterForm"));
    setWindowTitle(QStringLiteral("Filters Assistant"));
    resize(900, 640);
    auto* layout = new QVBoxLayout(this);
    BuildToolbar();
    layout->addWidget(RzToolbar1);

    auto* range = new QHBoxLayout;
    fromComboBox = Named(new QComboBox(this), QStringLiteral("fromComboBox"));
    toComboBox = Named(new QComboBox(this), QStringLiteral("toComboBox"));
    Label = Named(new QLabel(this), QStringLiteral("Label"));
    for (QComboBox* box : {fromComboBox, toComboBox})
        SetDropDownRows(box, 20);
    range->addWidget(new QLabel(QStringLiteral("From:"), this));
    range->addWidget(fromComboBox, 1);
    range->addWidget(new QLabel(QStringLiteral("To:"), this));
    range->addWidget(toComboBox, 1);
    range->addWidget(Label, 1);
    layout->addLayout(range);

    // "Contain Positions:" the ball positions in 9 columns; a lottery of many positions scrolls to
    // the rows beyond the third.
    auto* positions = new QHBoxLayout;
    positions->addWidget(new QLabel(QStringLiteral("Contain Positions:"), this));
    seposCheckList = Named(new QListWidget(this), QStringLiteral("seposCheckList"));
    LayPositionsInRows(seposCheckList, 9, 2, 3);
    positions->addWidget(seposCheckList);
    positions->addStretch(1);
    layout->addLayout(positions);

    auto* body = new QSplitter(Qt::Horizontal, this);
    DBGridEhdrawings = Grid(QStringLiteral("DBGridEhdrawings"), DrawingsSource, body);
    auto* charts = new QWidget(body);
    auto* chartLayout = new QVBoxLayout(charts);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    Chart = Named(new TDistributionChart(charts), QStringLiteral("Chart"));
    Chart2 = Named(new TPagedLineChart(charts), QStringLiteral("Chart2"));
    // One chart is hidden from the start, because VisibleChart tells the two apart by their hidden
    // flags.
    Chart2->hide();
    chartLayout->addWidget(Chart, 2);
    chartLayout->addWidget(Chart2);
    DBGridEhFBase = Grid(QStringLiteral("DBGridEhFBase"), FrequencySource, charts);
    chartLayout->addWidget(DBGridEhFBase, 1);
    // The drawings keep their own width; the charts take the rest.
    body->setStretchFactor(0, 0);
    body->setStretchFactor(1, 1);
    body->setSizes({300, 600});
    layout->addWidget(body, 1);

    // On a small screen the window is made smaller, its whole frame on the screen.
    PlaceWithinScreen(*this, owner);

    // currentIndexChanged also fires when the program sets the index, so code that fills these
    // boxes has to block their signals.
    connect(fromComboBox, &QComboBox::currentIndexChanged, this, Guarded([this] { fromComboBoxChange(); }));
    connect(toComboBox, &QComboBox::currentIndexChanged, this, Guarded([this] { fromComboBoxChange(); }));
    connect(seposCheckList, &QListWidget::itemChanged, this, Guarded([this] { seposCheckListChange(); }));
}

TassistantfilterForm::~TassistantfilterForm() = default;

void TassistantfilterForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_)
        return;
    // Set before the call, so later show events neither reset the chosen range nor repeat a failed
    // start.
    shown_ = true;
    RunGuarded([this] { FormShow(); });
}

void TassistantfilterForm::FormShow() {
    // The table is emptied before the history is read, so a read error leaves an empty grid and
    // not drawings from an earlier use.
    EmptyTmpDrawings(DataMod->daConnect);
    OpenTmpDrawings();
    const std::vector<DrawingRow> rows = ReadDrawingRows();
    QStringList keys;
    for (const DrawingRow& row : rows)
        keys << row.dateKey;
    const DrawingRangeItems range = DefaultDrawingRange(static_cast<int>(rows.size()));
    for (QComboBox* box : {fromComboBox, toComboBox}) {
        // Clearing and filling a box changes its current index. Unblocked, each change would
        // refill the table and run the analysis with a half-set range.
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(keys);
    }
    {
        const QSignalBlocker quietFrom(fromComboBox), quietTo(toComboBox);
        fromComboBox->setCurrentIndex(range.from);
        toComboBox->setCurrentIndex(range.to);
    }
    // The indexes were set silently, so the refill and analysis are started here, once, with both
    // ends in place.
    fromComboBoxChange();
    DataMod->tmpQuery.First();
}

void TassistantfilterForm::fromComboBoxChange() {
    // The table is emptied and the query reopened before the read that can fail, so after an error
    // the grid shows no drawings of the old range.
    EmptyTmpDrawings(DataMod->daConnect);
    OpenTmpDrawings();
    const std::vector<DrawingRow> rows = ReadDrawingRows();
    AppendTmpDrawings(DataMod->daConnect,
                      DrawingsBetween(rows, fromComboBox->currentIndex(), toComboBox->currentIndex()));
    // The second reopening makes the appended rows visible; the record count below depends on it.
    OpenTmpDrawings();
    Label->setText(QStringLiteral("Total: %1 Drawings").arg(DataMod->tmpDrawings.RecordCount()));
    // The positions are collected before the analysis, so AssistantPositions is current when it
    // runs.
    RebuildPositions();
    ShowFilterAnalysis(*this);
}

void TassistantfilterForm::seposCheckListChange() {
    RebuildPositions();
    ShowFilterAnalysis(*this);
}

// The number comes from the item's text, not its index: with "1" and "3" ticked the result is {1,
// 3}. With no ticks the list is empty.
void TassistantfilterForm::RebuildPositions() {
    AssistantPositions.clear();
    for (int i = 0; i < seposCheckList->count(); ++i)
        if (seposCheckList->item(i)->checkState() == Qt::Checked)
            AssistantPositions.push_back(StrToInt(seposCheckList->item(i)->text()));
}

QWidget* TassistantfilterForm::VisibleChart() const {
    // isHidden works even before the dialog is on screen, where isVisible would be false for both
    // charts. If neither is hidden, Chart is returned. The casts give both branches one type.
    return !Chart->isHidden() ? static_cast<QWidget*>(Chart) : static_cast<QWidget*>(Chart2);
}
