// The condition dialog of the current filter row.
#include "MainWindow.h"

void TfrmMaim::condDBEditEhEditButtons0Click() {}
