// The statistics window's opener, and the condition dialogs that run beside the window.
#include "statistics/StatisticFormOpener.h"
#include "platform/ModalWindows.h"

#include "app/MainWindow.h"
#include "data/LotteryState.h"
#include "statistics/TstatisticForm.h"

#include <QComboBox>
#include <QDialog>
#include <QTabWidget>

namespace {

// Condition dialogs running beside the statistics window.
int dialogsBeside = 0;

} // namespace

void OpenStatisticForm(int page, int divisor) {
    if (StatisticFormOpen && statisticForm != nullptr) {
        statisticForm->raise();
        statisticForm->activateWindow();
    } else {
        statisticForm = new TstatisticForm(frmMaim);
        statisticForm->SetBesideDialog(dialogsBeside > 0);
        statisticForm->show();
    }
    TstatisticForm* form = statisticForm;
    bool divisorChanged = false;
    if (divisor >= 3 && divisor <= 10 && form->divRzComboBox->currentIndex() != divisor - 3) {
        form->divRzComboBox->setCurrentIndex(divisor - 3);
        divisorChanged = true;
    }
    if (page >= 0 && page < kStatisticPageCount) {
        // The Divided page on view with another divisor: its counts are recomputed for it.
        if (form->RzPageControl->currentIndex() == page && divisorChanged && page == 11)
            form->RefreshStatistic();
        else
            form->RzPageControl->setCurrentIndex(page);
    }
    StatisticFormOpen = statisticForm != nullptr;
}

void StatisticDrawingsChanged() {
    if (StatisticFormOpen && statisticForm != nullptr)
        statisticForm->DrawingsChanged();
}

int ExecBesideStatisticForm(QDialog& dialog) {
    // Modal over the main window alone: the statistics window is no transient of it, so it is not
    // blocked. It does not stay above the dialog meanwhile.
    dialog.setWindowModality(Qt::WindowModal);
    ++dialogsBeside;
    if (statisticForm != nullptr)
        statisticForm->SetBesideDialog(true);
    struct Leave {
        ~Leave() {
            if (--dialogsBeside == 0 && statisticForm != nullptr)
                statisticForm->SetBesideDialog(false);
        }
    } leave;
    return ExecModal(dialog);
}
