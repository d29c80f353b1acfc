/*
 * Copies one page of the tickets store into a database table and leaves the query open on that
 * table. TicketPageStart finds where the page begins in the mapped store, and a TicketReader
 * supplies the tickets from there. One Query runs the transaction, the inserts and the closing
 * select, so its SQL is set anew before each step.
 */
#include "TicketPage.h"

#include "TicketsFile.h"
#include "platform/Database.h"
#include "platform/MappedFile.h"

#include <QVariantList>
#include <filesystem>
#include <system_error>

namespace {

QString NumbersText(std::span<const int> numbers) {
    QString text;
    text.reserve(static_cast<qsizetype>(numbers.size() * 3));
    for (int number : numbers) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QString::fromStdString(TwoDigitText(number));
    }
    return text;
}

} // namespace

// Rows are only added here: whatever the table already holds stays beside the new ones.
void LoadTicketPage(std::int64_t page, Query& query, const std::string& path, const QString& table) {
    query.SetSQL(QStringLiteral("Select * from ") + table);
    std::error_code ec;
    // With the error code passed in, a failing file system check counts as a missing store instead
    // of throwing.
    if (page < 1 || !std::filesystem::exists(path, ec)) {
        query.Open();
        return;
    }
    MappedFile store;
    if (!store.open(path)) {
        query.Open();
        throw TicketsError("File error!");
    }

    // The rows go in within one transaction, then the query is opened on the table.
    const std::int64_t firstId = (page - 1) * TicketsFile::TicketsPerPage;
    const char* start = store.size() == 0 ? nullptr : TicketPageStart(store.begin(), store.end(), page);
    if (start != nullptr) {
        TicketReader reader(start, store.end());
        bool inTransaction = false;
        try {
            // Ends at the row limit, at the end of the store or at a ticket reported with page
            // marks, which is not inserted.
            for (int row = 1; row <= TicketsFile::TicketsPerPage && reader.Next() && reader.PageMarks() == 0;
                 ++row) {
                if (row == 1) {
                    // One transaction for the page; a connection already inside one just goes on.
                    query.SetSQL(QStringLiteral("begin"));
                    try {
                        query.ExecSQL();
                        // Stays false when begin is refused, so neither the commit nor the
                        // rollback below ends a transaction begun elsewhere.
                        inTransaction = true;
                    } catch (const DatabaseError&) {
                    }
                }
                query.SetSQL(QStringLiteral("insert into ") + table + QStringLiteral(" values (?, ?, ?)"));
                // Rows count from 1: with P tickets a page, page 3 starts at number 2P + 1.
                query.SetParams({QString::number(firstId + row), NumbersText(reader.Numbers()),
                                 reader.IsTagged() ? QStringLiteral("x") : QStringLiteral(" ")});
                query.ExecSQL();
            }
            if (inTransaction) {
                query.SetSQL(QStringLiteral("commit"));
                query.ExecSQL();
            }
        } catch (...) {
            if (inTransaction) {
                query.SetSQL(QStringLiteral("rollback"));
                // A failure while cleaning up is swallowed so that the caller gets the exception
                // that stopped the load.
                try {
                    query.ExecSQL();
                } catch (...) {
                }
            }
            query.SetSQL(QStringLiteral("Select * from ") + table);
            try {
                query.Open(); // the query stays open on the table, as after any other failure
            } catch (...) {
            }
            throw;
        }
    }
    query.SetSQL(QStringLiteral("Select * from ") + table);
    query.Open();
}
