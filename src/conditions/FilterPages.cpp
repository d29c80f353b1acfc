// The filter pages of the main window: which Filters rows the grids show, the condition editor
// floating over the selected Condition cell, the name and count hints.
#include "app/MainWindow.h"
#include "app/WidgetNaming.h"

#include "conditions/FocusedCellDelegate.h"
#include "data/DataMod.h"
#include "platform/HandlerGuard.h"
#include "platform/QueryModel.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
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

// The keys of the condition box: Enter, F2 and Alt+Down open the condition editor (the box's
// "..." button); the keys that move between rows, and Left at the start of the text, move the grid
// under the box. Ctrl+A selects the whole condition, and on an empty box it does what it does on
// the grid's other cells: it selects all the rows.
class CellEditorKeys : public QObject {
public:
    CellEditorKeys(QLineEdit* editor, std::function<QTableView*()> grid)
        : QObject(editor), editor_(editor), grid_(std::move(grid)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != editor_ || event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (OpensEditor(*key)) {
            if (QAction* ellipsis = editor_->findChild<QAction*>(QStringLiteral("condDBEditEhEditButtons0")))
                ellipsis->trigger();
            return true;
        }
        QTableView* grid = grid_();
        if (grid != nullptr && key->matches(QKeySequence::SelectAll) && editor_->text().isEmpty()) {
            grid->selectAll();
            return true;
        }
        if (grid == nullptr || !MovesGrid(*key))
            return QObject::eventFilter(watched, event);
        grid->setFocus(Qt::OtherFocusReason);
        QKeyEvent moved(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(grid, &moved);
        return true;
    }

private:
    static bool OpensEditor(const QKeyEvent& key) {
        const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
        switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            return mods == Qt::NoModifier;
        case Qt::Key_Down:
            return mods == Qt::AltModifier;
        default:
            return false;
        }
    }
    bool MovesGrid(const QKeyEvent& key) const {
        if (key.modifiers() & (Qt::AltModifier | Qt::ShiftModifier))
            return false;
        switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        case Qt::Key_Left:
            return editor_->cursorPosition() == 0 && !editor_->hasSelectedText();
        default:
            return false;
        }
    }

    QLineEdit* editor_;
    std::function<QTableView*()> grid_;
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
    setTabOrder(DBGridEhFBase, condDBEditEh);
    DBGridEhFBaseDrawColumnCell();
}

void TfrmMaim::TabSheet5Enter() {
    condDBEditEh->setParent(TabSheet5);
    setTabOrder(DBGridEhAdv1, condDBEditEh);
    DBGridEhFBaseDrawColumnCell();
}

void TfrmMaim::TabSheet6Enter() {
    condDBEditEh->setParent(TabSheet6);
    setTabOrder(DBGridEhAdv2, condDBEditEh);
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
                    // Moved onto a Condition cell, by key or by click, the box over it takes the
                    // keys; a grid that moved without the focus leaves it where it is. (The
                    // window's own focus counts, so a row put back while a dialog is in front
                    // has its box take the keys when the window is active again.)
                    if (window()->focusWidget() == grid && condDBEditEh->isVisible() &&
                        condDBEditEh->parentWidget() == grid->parentWidget())
                        condDBEditEh->setFocus(Qt::OtherFocusReason);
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
    condDBEditEh->installEventFilter(
        new CellEditorKeys(condDBEditEh, [this] { return GridUnderCellEditor(); }));
    connect(FiltersSource, &QAbstractItemModel::modelReset, this, [this] { DBGridEhFBaseDrawColumnCell(); });
    // A condition stored on the row under the box shows in the box.
    connect(FiltersSource, &QAbstractItemModel::dataChanged, this, [this] {
        const QTableView* grid = GridUnderCellEditor();
        if (grid == nullptr || condDBEditEh->isHidden() || !grid->currentIndex().isValid())
            return;
        const QString condition = grid->currentIndex().data().toString();
        if (condDBEditEh->text() != condition) {
            condDBEditEh->setText(condition);
            condDBEditEh->setCursorPosition(0);
        }
    });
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

QTableView* TfrmMaim::GridUnderCellEditor() const {
    const QWidget* page = condDBEditEh->parentWidget();
    return page == TabSheet4   ? DBGridEhFBase
           : page == TabSheet5 ? DBGridEhAdv1
           : page == TabSheet6 ? DBGridEhAdv2
                               : nullptr;
}

void TfrmMaim::DBGridEhFBaseDrawColumnCell() {
    QWidget* page = condDBEditEh->parentWidget();
    QTableView* grid = GridUnderCellEditor();
    const QModelIndex current = grid ? grid->currentIndex() : QModelIndex();
    const bool onCondition = current.isValid() && FiltersSource &&
                             FiltersSource->query().FieldNames().value(current.column()) == kConditionField;
    const QRect cell = onCondition ? grid->visualRect(current) : QRect();
    if (!onCondition || !cell.isValid() || !grid->viewport()->rect().intersects(cell)) {
        // The keys go back to the grid under the box, not on to the next control.
        // (Only a grid with a current cell: one that has lost its rows would take the focus by
        // making its first cell the current one, and the current filter with it.)
        if (current.isValid() && window()->focusWidget() == condDBEditEh)
            grid->setFocus(Qt::OtherFocusReason);
        condDBEditEh->hide();
        if (grid != nullptr)
            grid->setFocusPolicy(Qt::StrongFocus);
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
    // The box covers the grid's current cell: Tab and Shift+Tab stop on the box alone, never on a
    // grid whose focus could not be seen. (A click or the box's own keys still reach the grid.)
    grid->setFocusPolicy(Qt::ClickFocus);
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
