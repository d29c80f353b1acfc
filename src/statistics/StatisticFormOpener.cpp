// The statistics window's opener.
#include "statistics/StatisticFormOpener.h"

#include "app/MainWindow.h"
#include "data/LotteryState.h"
#include "statistics/TstatisticForm.h"

#include <QComboBox>
#include <QTabWidget>

void OpenStatisticForm(int page, int divisor) {
    if (StatisticFormOpen && statisticForm != nullptr) {
        statisticForm->raise();
        statisticForm->activateWindow();
    } else {
        statisticForm = new TstatisticForm(frmMaim);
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
