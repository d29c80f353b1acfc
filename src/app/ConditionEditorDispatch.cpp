// The Condition cell's ellipsis: the editor of the current filter's kind, prepared from its row.
#include "app/MainWindow.h"

#include "conditions/CurrentFilter.h"
#include "conditions/DrawingsFilterOpener.h"
#include "conditions/Tadv1Form.h"
#include "conditions/Tadv2Form.h"
#include "conditions/TbasefiltersForm.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalWindows.h"
#include "platform/StrToInt.h"
#include "statistics/StatisticFormOpener.h"

#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <memory>

namespace {

// The advanced kind a tag text names: exactly "22" to "39", else 0.
int AdvancedKindOf(const QString& tag) {
    if (tag.size() != 2)
        return 0;
    const int kind = StrToIntDef(tag.toStdString(), 0);
    return kind >= 22 && kind <= 39 ? kind : 0;
}

// After a base filter's dialog the cell editor is made read-only and shown afresh over the grid.
void RefreshCellEditor(QWidget* window) {
    auto* editor = window->findChild<QWidget*>(QStringLiteral("condDBEditEh"));
    if (editor == nullptr)
        return;
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setReadOnly(true);
    if (editor->isVisible()) {
        // Hiding the box would pass its focus on: a box opened by keys keeps the keys.
        const bool focused = editor->window()->focusWidget() == editor;
        editor->hide();
        editor->show();
        if (focused)
            editor->setFocus(Qt::OtherFocusReason);
    }
}

// Storing a condition reloads the grid's rows, which loses its current cell: the cell is put back
// afterwards, so the editor floats over it again and the user keeps their place.
class KeepCurrentCell {
public:
    explicit KeepCurrentCell(QTableView* grid)
        : grid_(grid), row_(grid ? grid->currentIndex().row() : -1),
          column_(grid ? grid->currentIndex().column() : -1) {}
    ~KeepCurrentCell() {
        if (grid_ == nullptr || row_ < 0 || grid_->currentIndex().isValid())
            return;
        const QModelIndex cell = grid_->model()->index(row_, column_);
        if (cell.isValid())
            RunGuarded([&] { grid_->setCurrentIndex(cell); });
    }
    KeepCurrentCell(const KeepCurrentCell&) = delete;
    KeepCurrentCell& operator=(const KeepCurrentCell&) = delete;

private:
    QPointer<QTableView> grid_;
    int row_, column_;
};

} // namespace

void TfrmMaim::condDBEditEhEditButtons0Click() {
    if (!HasCurrentFilter())
        return;
    QWidget* page = RzPageControl2->currentWidget();
    const KeepCurrentCell keep(page == TabSheet4   ? DBGridEhFBase
                               : page == TabSheet5 ? DBGridEhAdv1
                               : page == TabSheet6 ? DBGridEhAdv2
                                                   : nullptr);
    const QString caption = CurrentFilterText(QStringLiteral("Condition_Caption"));
    if (CurrentFilterText(QStringLiteral("Condition_Type")) == QLatin1String("1")) {
        auto dialog = std::make_unique<TbasefiltersForm>(this);
        basefiltersForm = dialog.get();
        dialog->setWindowTitle(dialog->windowTitle() + QStringLiteral(": ") + caption);
        dialog->filterEdit->setText(CurrentFilterText(QStringLiteral("Condition")));
        ExecModal(*dialog);
        dialog.reset();
        RefreshCellEditor(this);
        return;
    }
    const int kind = AdvancedKindOf(CurrentFilterText(QStringLiteral("Condition_Tag")));
    const QString memo = CurrentFilterText(QStringLiteral("Condition_Memo"));
    if (kind >= 22 && kind <= 27) {
        auto dialog = std::make_unique<Tadv1Form>(this);
        adv1Form = dialog.get();
        dialog->setWindowTitle(caption);
        dialog->PrepareKind(kind);
        dialog->FillFromMemo(memo);
        ExecBesideStatisticForm(*dialog);
    } else if (kind >= 28 && kind <= 37) {
        auto dialog = std::make_unique<Tadv2Form>(this);
        adv2Form = dialog.get();
        dialog->PrepareKind(kind, caption);
        dialog->FillFromMemo(memo);
        ExecBesideStatisticForm(*dialog);
    } else if (kind == 38 || kind == 39) {
        OpenDrawingsFilterDialog(this, kind, caption, memo);
    }
}
