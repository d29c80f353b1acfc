/*
 * Empties and fills the table tmpDrawings over the caller's connection; appending does not clear
 * it, so rows already there stay unless EmptyTmpDrawings runs first.
 */
#include "conditions/AssistantRange.h"

#include "platform/Database.h"

void EmptyTmpDrawings(Connection& connection) {
    connection.Exec(QStringLiteral("delete from tmpDrawings"));
}

void AppendTmpDrawings(Connection& connection, const std::vector<DrawingRow>& rows) {
    connection.InTransaction([&] {
        PreparedStatement insert(
            connection, QStringLiteral("insert into tmpDrawings (DrawDate, DrawNumbers) values (?, ?)"));
        for (const DrawingRow& row : rows) {
            // Both parameters are bound anew before each Run.
            insert.Bind(0, row.dateKey);
            insert.Bind(1, row.numbersText);
            insert.Run();
        }
    });
}
