// The opener of the Drawings Filter dialog: prepares it from the row's stored condition, runs it
// and frees it. The dialog's Ok posts the row itself.
#include "conditions/DrawingsFilterOpener.h"

#include "conditions/DrawingsFilterMemo.h"
#include "conditions/Tadv3Form.h"
#include "statistics/StatisticFormOpener.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

namespace {

void PrepareHistoryDrawings(Tadv3Form& dialog, const QString& memo) {
    const HistoryDrawingsMemo stored = ReadHistoryDrawingsMemo(memo);
    dialog.MatchCounts = stored.counts;
    if (memo.isEmpty())
        return;
    // A stored condition opens on what it holds: its drawings, positions and counts.
    dialog.conListBox->addItems(stored.rows);
    dialog.KeepListedRows = true;
    dialog.MemoPositions = stored.positions;
}

void PrepareHotCold(Tadv3Form& dialog, const QString& memo) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             dialog.Label6, dialog.tjLabel, dialog.Label7, dialog.tjLabel2, dialog.RzEdit1, dialog.RzEdit2,
             dialog.fconditionEdit, dialog.fconditionEdit2, dialog.StatisticBitBtn})
        w->setVisible(true);
    const std::optional<HotColdMemo> stored = ReadHotColdMemo(memo);
    if (!stored)
        return; // the dialog computes the hot and cold numbers when it shows
    dialog.RzEdit1->setText(stored->rows.hotNumbers);
    dialog.fconditionEdit->setText(stored->rows.hotCondition);
    dialog.RzEdit2->setText(stored->rows.coldNumbers);
    dialog.fconditionEdit2->setText(stored->rows.coldCondition);
    dialog.KeepHotCold = true;
    dialog.MemoPositions = stored->positions;
}

} // namespace

void OpenDrawingsFilterDialog(QWidget* owner, int kind, const QString& caption, const QString& memo) {
    auto dialog = std::make_unique<Tadv3Form>(owner);
    dialog->Kind = kind;
    dialog->setWindowTitle(caption);
    if (kind == kHotColdKind)
        PrepareHotCold(*dialog, memo);
    else
        PrepareHistoryDrawings(*dialog, memo);
    ExecBesideStatisticForm(*dialog);
}
