#include "HandlerGuard.h"

#include "Dialogs.h"

#include <QString>
#include <exception>

void RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        MessageBox(QString::fromUtf8(e.what()), ApplicationTitle(), MsgButtons::OK, MsgIcon::Error);
    } catch (...) {
        MessageBox(QStringLiteral("Unknown error."), ApplicationTitle(), MsgButtons::OK, MsgIcon::Error);
    }
}
