#include "conditions/AssistantRange.h"

#include "platform/Database.h"

#include <QSqlError>
#include <QSqlQuery>

void EmptyTmpDrawings(Connection& connection) {
    connection.Exec(QStringLiteral("delete from tmpDrawings"));
}

void AppendTmpDrawings(Connection& connection, const std::vector<DrawingRow>& rows) {
    QSqlDatabase db = connection.Handle();
    db.transaction();
    QSqlQuery insert(db);
    bool stored =
        insert.prepare(QStringLiteral("insert into tmpDrawings (DrawDate, DrawNumbers) values (?, ?)"));
    for (std::size_t i = 0; stored && i < rows.size(); ++i) {
        insert.bindValue(0, rows[i].dateKey);
        insert.bindValue(1, rows[i].numbersText);
        stored = insert.exec();
    }
    if (!stored || !db.commit()) {
        const QString message = insert.lastError().text();
        db.rollback();
        throw DatabaseError(message);
    }
}
