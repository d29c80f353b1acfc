#pragma once

// Opening the report windows from the main window in tests.

#include "common/DriveModal.h"
#include "support/MainWindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <functional>

// Opens a window of type Form through the main window's item or button named `opener`; `step`
// runs on it once it is up (a window that pauses after showing its progress does not), then `close` ends it,
// so that no test hangs on it.
template <class Form>
void OpenReportWindow(
    MainWindowFixture& f, const char* opener, const std::function<void(Form&)>& step,
    const std::function<void(Form&)>& close = [](Form& form) { form.close(); }) {
    bool ran = false;
    WhenModal([&](QWidget* dialog) {
        auto* form = qobject_cast<Form*>(dialog);
        ASSERT_NE(form, nullptr) << opener;
        if constexpr (requires { form->Sleep; })
            form->Sleep = nullptr; // no pause after the progress window shows
        step(*form);
        ran = true;
        if (form->isVisible())
            close(*form);
    });
    const QString name = QLatin1String(opener);
    if (auto* button = f.window().findChild<QAbstractButton*>(name))
        button->click();
    else
        f.window().MenuItem(name)->trigger();
    EXPECT_TRUE(ran) << opener;
}
