#include "ResultRows.h"

#include "platform/Database.h"

#include <QStringList>

void ReplaceTableRows(Connection& db, const QString& table, int fields,
                      const std::function<void(PreparedStatement& insert)>& fill) {
    db.InTransaction([&] {
        db.Exec(QStringLiteral("delete from \"%1\"").arg(table));
        QStringList marks;
        for (int i = 0; i < fields; ++i)
            marks << QStringLiteral("?");
        PreparedStatement insert(
            db,
            QStringLiteral("insert into \"%1\" values (%2)").arg(table, marks.join(QStringLiteral(", "))));
        fill(insert);
    });
}
