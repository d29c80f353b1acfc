// The statistics window's opener, and the condition dialogs that run beside the window.
#include "statistics/StatisticFormOpener.h"

#include "app/MainWindow.h"
#include "data/LotteryState.h"
#include "statistics/TstatisticForm.h"

#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QTabWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace {

// The condition dialogs running beside the statistics window.
std::vector<QPointer<QDialog>> dialogsBeside;

// Makes a dialog stay above the other windows or not. A shown dialog is not hidden and shown again
// for it, which would end its run: the window system is told directly.
void KeepOnTop(QDialog* dialog, bool onTop) {
    Qt::WindowFlags flags = dialog->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == dialog->windowFlags())
        return;
    dialog->overrideWindowFlags(flags);
    if (QWindow* handle = dialog->windowHandle())
        handle->setFlags(flags);
}

// A dialog beside the statistics window stays on top while the window does, so that neither hides
// the other for good: the user brings either to the front, and the main window stays below both.
void FollowStatisticForm(QDialog* dialog) {
    TstatisticForm* form = statisticForm;
    KeepOnTop(dialog, form != nullptr && form->StaysOnTop());
    if (form == nullptr)
        return;
    QObject::connect(form, &TstatisticForm::StayOnTopChanged, dialog,
                     [dialog](bool onTop) { KeepOnTop(dialog, onTop); });
    QObject::connect(form, &QObject::destroyed, dialog, [dialog] { KeepOnTop(dialog, false); });
}

} // namespace

void OpenStatisticForm(int page, int divisor) {
    if (StatisticFormOpen && statisticForm != nullptr) {
        statisticForm->raise();
        statisticForm->activateWindow();
    } else {
        statisticForm = new TstatisticForm(frmMaim);
        for (const QPointer<QDialog>& dialog : dialogsBeside)
            if (dialog != nullptr)
                FollowStatisticForm(dialog);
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

int ExecBesideStatisticForm(QDialog& dialog) {
    // Modal over the main window alone: the statistics window is no transient of the main window,
    // so the dialog does not block it.
    dialog.setWindowModality(Qt::WindowModal);
    FollowStatisticForm(&dialog);
    dialogsBeside.emplace_back(&dialog);
    struct Leave {
        QDialog* dialog;
        ~Leave() {
            std::erase_if(dialogsBeside,
                          [this](const QPointer<QDialog>& d) { return d == dialog || d == nullptr; });
        }
    } leave{&dialog};
    return dialog.exec();
}
