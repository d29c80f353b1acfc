/*
 * Turns exceptions leaving an event handler into message boxes. RunGuarded sorts them by type and
 * hands database failures to SayDatabaseFailure, which loops while an accepted remedy fails with
 * another database error.
 */
#include "HandlerGuard.h"

#include "Database.h"
#include "Dialogs.h"

#include <QString>
#include <exception>
#include <optional>

bool SayDatabaseFailure(const DatabaseError& error) {
    std::optional<DatabaseError> said(error);
    bool applied = false;
    while (said) {
        const DatabaseRemedy* remedy = said->Remedy();
        const QString text = QString::fromUtf8(said->what());
        if (remedy == nullptr) {
            ShowError(text);
            break;
        }
        if (MessageBox(text + QStringLiteral("\n\n") + remedy->question, QStringLiteral("Error"),
                       MsgButtons::YesNo, MsgIcon::Warning, mrNo) != mrYes)
            break;
        const std::function<QString()> apply = remedy->apply; // outlives the error it came with
        try {
            const QString outcome = apply();
            // Reached only when apply() did not throw, so a failed remedy does not count as
            // carried out.
            applied = true;
            MessageBox(outcome, QStringLiteral("Information"), MsgButtons::OK, MsgIcon::Information);
            said.reset();
        } catch (const DatabaseError& failed) {
            // The next pass asks about the new failure's own remedy, or just shows it when there
            // is none.
            said.emplace(failed);
        } catch (const std::exception& failed) {
            ShowError(QString::fromUtf8(failed.what()));
            said.reset();
        }
    }
    return applied;
}

void RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const DatabaseError& e) {
        // The result is dropped: the handler is not run again after a remedy.
        SayDatabaseFailure(e);
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowError(QStringLiteral("Unknown error."));
    }
}
