#pragma once

#include <QString>

class QWidget;

// Opens the "Drawings Filter" dialog for the current row of the filters query, of kind 38
// ("Delete History Drawings") or 39 ("Hot-Cold Filter"): prepares it from the row's caption and
// memo, shows it modally (its Ok posts the row) and frees it.
void OpenDrawingsFilterDialog(QWidget* owner, int kind, const QString& caption, const QString& memo);
