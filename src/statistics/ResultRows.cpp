/*
 * Replaces the contents of a table inside one transaction: the old rows are deleted, the caller's
 * function binds and executes the prepared insert as often as it needs, and an exception rolls
 * everything back before it travels on.
 */
#include "ResultRows.h"

#include "platform/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

[[noreturn]] void Fail(const QSqlQuery& query) {
    throw DatabaseError(query.lastError().text());
}

} // namespace

void ExecInsert(QSqlQuery& insert) {
    if (!insert.exec())
        Fail(insert);
}

void ReplaceTableRows(Connection& db, const QString& table, int fields,
                      const std::function<void(QSqlQuery& insert)>& fill) {
    QSqlDatabase handle = db.Handle();
    if (!handle.transaction())
        throw DatabaseError(handle.lastError().text());
    try {
        QSqlQuery clear(handle);
        // Placeholders can stand only for values, so the table name goes into the statement text.
        if (!clear.exec(QStringLiteral("delete from \"%1\"").arg(table)))
            Fail(clear);
        QStringList marks;
        for (int i = 0; i < fields; ++i)
            marks << QStringLiteral("?");
        QSqlQuery insert(handle);
        if (!insert.prepare(QStringLiteral("insert into \"%1\" values (%2)")
                                .arg(table, marks.join(QStringLiteral(", ")))))
            Fail(insert);
        // A failure must leave fill as an exception, as ExecInsert does it; an error swallowed
        // there would still be followed by the commit.
        fill(insert);
        if (!handle.commit())
            throw DatabaseError(handle.lastError().text());
    } catch (...) {
        handle.rollback();
        throw;
    }
}
