// The filter pages of the main window: which Filters rows the grids show, the condition editor
// floating over the selected Condition cell, the name and count hints.
#include "app/MainWindow.h"
#include "app/WidgetNaming.h"

#include "conditions/FocusedCellDelegate.h"
#include "data/DataMod.h"
#include "platform/HandlerGuard.h"
#include "platform/QueryModel.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>

namespace {

const QString kConditionField = QStringLiteral("Condition");

// Runs `place` whenever the grid's geometry changes under its cells (resize of its viewport).
class ResizeWatcher : public QObject {
public:
    ResizeWatcher(QObject* parent, std::function<void()> place) : QObject(parent), place_(std::move(place)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            place_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> place_;
};

} // namespace

void TfrmMaim::RzPageControl2Change() {
    QString sql;
    if (RzPageControl2->currentWidget() == TabSheet4)
        sql = QStringLiteral("Select * from Filters where Condition_Type = '1' order by ID asc");
    else if (RzPageControl2->currentWidget() == TabSheet5)
        sql = QStringLiteral("Select * from Filters where Condition_Type = '2' or Condition_Type = '3'");
    else
        return;
    Query& filters = DataMod->QueFilters;
    filters.Close();
    filters.SetSQL(sql);
    filters.Open();
}

void TfrmMaim::TabSheet4Enter() {
    condDBEditEh->setParent(TabSheet4);
    DBGridEhFBaseDrawColumnCell();
}

void TfrmMaim::TabSheet5Enter() {
    condDBEditEh->setParent(TabSheet5);
    DBGridEhFBaseDrawColumnCell();
}

void TfrmMaim::TabSheet6Enter() {
    condDBEditEh->setParent(TabSheet6);
    DBGridEhFBaseDrawColumnCell();
}

void TfrmMaim::ConnectFilterPages() {
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1, DBGridEhAdv2}) {
        grid->setItemDelegate(new FocusedCellDelegate(grid));
        auto place = [this] { DBGridEhFBaseDrawColumnCell(); };
        // The current row of the grid on view is the current filter.
        connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, grid, place](const QModelIndex& current) {
                    if (grid->isVisible() && current.isValid())
                        DataMod->QueFilters.MoveTo(current.row());
                    place();
                });
        connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, place);
        connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, place);
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, place);
        grid->viewport()->installEventFilter(new ResizeWatcher(grid, place));
        connect(grid, &QAbstractItemView::clicked, this, [this, grid](const QModelIndex& index) {
            // A click that ticked a mark has posted it, and the rows were read again: the clicked
            // cell is gone then, and there is no name to show.
            if (!index.isValid())
                return;
            const int column = index.column();
            RunGuarded([&] {
                if (grid == DBGridEhAdv2)
                    DBGridEhAdv2CellClick(column);
                else
                    DBGridEhFBaseCellClick(grid, column);
            });
        });
    }
    connect(FiltersSource, &QAbstractItemModel::modelReset, this, [this] { DBGridEhFBaseDrawColumnCell(); });
    connect(FiltersSource, &QueryModel::fieldPosted, this, [this](int, int field) {
        if (FiltersSource->query().FieldNames().value(field) == QLatin1String("Checked"))
            RunGuarded([this] { DBGridEhFBaseColumns1UpdateData(); });
    });
    connect(DBGridEhTickets->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (current.column() != previous.column())
                    RunGuarded([this] { DBGridEhTicketsColEnter(); });
            });
    connect(DBGridEhFBase, &QAbstractItemView::doubleClicked, this,
            Guarded([this] { DBGridEhFBaseDblClick(); }));
}

void TfrmMaim::DBGridEhFBaseDrawColumnCell() {
    QWidget* page = condDBEditEh->parentWidget();
    QTableView* grid = page == TabSheet4   ? DBGridEhFBase
                       : page == TabSheet5 ? DBGridEhAdv1
                       : page == TabSheet6 ? DBGridEhAdv2
                                           : nullptr;
    const QModelIndex current = grid ? grid->currentIndex() : QModelIndex();
    const bool onCondition = current.isValid() && FiltersSource &&
                             FiltersSource->query().FieldNames().value(current.column()) == kConditionField;
    const QRect cell = onCondition ? grid->visualRect(current) : QRect();
    if (!onCondition || !cell.isValid() || !grid->viewport()->rect().intersects(cell)) {
        condDBEditEh->hide();
        return;
    }
    condDBEditEh->setGeometry(QRect(grid->viewport()->mapTo(page, cell.topLeft()), cell.size()));
    // A condition longer than the cell shows its start, as the cell does; setText would leave the
    // cursor at the end and show the end.
    const QString condition = current.data().toString();
    if (condDBEditEh->isHidden() || condDBEditEh->text() != condition) {
        condDBEditEh->setText(condition);
        condDBEditEh->setCursorPosition(0);
    }
    condDBEditEh->show();
    condDBEditEh->raise();
}

void TfrmMaim::DBGridEhFBaseCellClick(QTableView* grid, int column) {
    if (grid->model()->headerData(column, Qt::Horizontal).toString() != QLatin1String("Filter Name"))
        return;
    const Query& filters = DataMod->QueFilters;
    const QString hint = QStringLiteral("Filter Name: ") +
                         filters.FieldText(filters.FieldIndex(QStringLiteral("Condition_Caption")));
    for (QTableView* shown : {DBGridEhFBase, DBGridEhAdv1})
        if (shown->isVisible())
            SetHint(shown, hint);
}

void TfrmMaim::DBGridEhAdv2CellClick(int column) {
    if (DBGridEhAdv2->model()->headerData(column, Qt::Horizontal).toString() != QLatin1String("Filter Name"))
        return;
    const Query& filters = DataMod->QueFilters;
    SetHint(DBGridEhAdv2, QStringLiteral("Filter Name: ") +
                              filters.FieldText(filters.FieldIndex(QStringLiteral("Condition_Caption"))));
}

void TfrmMaim::DBGridEhFBaseColumns1UpdateData() {
    // The grid has stored the tick; the count covers every filter, base and advanced alike.
    Query& count = DataMod->tmpQuery;
    count.Close();
    count.SetSQL(QStringLiteral("select count(*) from Filters where Checked = ?"));
    count.SetParams({QStringLiteral("1")});
    count.Open();
    const QString hint = QStringLiteral("Total Selected: ") + count.FieldText(0) + QStringLiteral(" Filters");
    count.Close();
    QTableView* grid = RzPageControl2->currentWidget() == TabSheet4   ? DBGridEhFBase
                       : RzPageControl2->currentWidget() == TabSheet5 ? DBGridEhAdv1
                                                                      : nullptr;
    if (grid == nullptr)
        return;
    SetHint(grid, hint);
    // The grid's hint reaches the status bar when the mouse enters the grid; the mark was just
    // set there, so the status bar shows the new count at once.
    ShowApplicationHint(hint);
}

void TfrmMaim::DBGridEhTicketsColEnter() {
    const int condition = DataMod->QueFilters.FieldIndex(kConditionField);
    const int caption = DataMod->QueFilters.FieldIndex(QStringLiteral("Condition_Caption"));
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1, DBGridEhAdv2}) {
        const QModelIndex current = grid->currentIndex();
        if (grid->isVisible() && current.isValid() && current.column() == condition)
            grid->setCurrentIndex(current.sibling(current.row(), caption));
    }
    DBGridEhFBaseDrawColumnCell();
}
