// The filter pages of the main window: which Filters rows the grids show.
#include "app/MainWindow.h"

#include "data/DataMod.h"

#include <QTabWidget>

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
