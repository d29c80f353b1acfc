#include "HandlerGuard.h"

#include "Dialogs.h"

#include <QString>
#include <exception>

void RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(QStringLiteral("Unknown error."));
    }
}
