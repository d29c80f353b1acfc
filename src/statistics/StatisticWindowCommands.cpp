/*
 * Connects the main window's menu items and buttons to the statistics window. Most handlers only
 * open it, on a given page or on none named; ChartGraph1Click also prepares a column and presses
 * the window's own chart button, reaching the window through the global statisticForm.
 */
#include "statistics/StatisticWindowCommands.h"

#include "app/MainWindow.h"
#include "data/DrawingsHistory.h"
#include "data/LotteryState.h"
#include "platform/HandlerGuard.h"
#include "statistics/StatisticFormOpener.h"
#include "statistics/TstatisticForm.h"

#include <QPushButton>
#include <QToolButton>

void BindStatisticWindowCommands(TfrmMaim& window) {
    // The position of a name is the page number its item opens, so "DrawingsNumber1" opens page 2.
    // The order must therefore follow the pages' numbering.
    static const char* const kPages[kStatisticPageCount] = {"ComprehensiveAnalyze1",
                                                            "DrawingsDistributing1",
                                                            "DrawingsNumber1",
                                                            "HotColdAnalyze1",
                                                            "OddEvenAnalyze1",
                                                            "BigSmallAnalyze1",
                                                            "BeJoinedAnalyze1",
                                                            "SumAnalyze1",
                                                            "ApartAnalyze1",
                                                            "IntervalAnalyze1",
                                                            "ACAnalyze1",
                                                            "ResidueAnalyze1",
                                                            "MultipleAnalyze1",
                                                            "SameTheTimeAppearCountAnalyze1",
                                                            "DraingsAnalyze1",
                                                            "UnitsNumber1",
                                                            "LottoNumberHits1"};
    // The page is captured by value, because the loop variable is gone by the time the item is
    // chosen.
    for (int page = 0; page < kStatisticPageCount; ++page)
        window.BindAction(window.MenuItem(QLatin1String(kPages[page])), [page] { OpenStatisticForm(page); });
    window.BindAction(window.MenuItem(QStringLiteral("ChartGraph1")), [] { ChartGraph1Click(); });
    QObject::connect(window.BtnInsertImage, &QToolButton::clicked, &window,
                     Guarded([] { OpenStatisticForm(); }));
    // "Chart" of the Standard page: a lottery without a drawings history has nothing to chart.
    QObject::connect(window.gensteRzBitBtn, &QPushButton::clicked, &window, Guarded([] {
                         // Asked before opening, so that without a history no window appears.
                         if (HasDrawingsHistoryOrSay())
                             OpenStatisticForm(1);
                     }));
}

void ChartGraph1Click() {
    // Read before the call below, which may open a window. Both tests are needed: closing clears
    // the flag, while the pointer can stay set until the closed window is deleted.
    const bool wasOpen = StatisticFormOpen && statisticForm != nullptr;
    OpenStatisticForm();
    if (statisticForm == nullptr)
        return;
    // A window that was already open keeps the column chosen in it. Column 2 is the first one that
    // can be charted, as the form ignores columns below 2.
    if (!wasOpen)
        statisticForm->SelectColumn(statisticForm->ResultGrids[0], 2);
    // Must follow the selection. click() does nothing while the button is disabled.
    statisticForm->BtnInsertImage->click();
}
