// The Drawings Filter dialog's opener; the dialog itself is not part of the program yet.
#include "conditions/DrawingsFilterOpener.h"

void OpenDrawingsFilterDialog(QWidget* owner, int kind, const QString& caption, const QString& memo) {
    (void)owner;
    (void)kind;
    (void)caption;
    (void)memo;
}
