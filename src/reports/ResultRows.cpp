#include "ResultRows.h"

#include "platform/Database.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

qint64 PragmaValue(const QSqlDatabase& db, const char* pragma) {
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(pragma))) && query.next()
               ? query.value(0).toLongLong()
               : 0;
}

// Deletes every row of a table. The freed pages are not overwritten first (SQLite's "fast" secure
// delete): the room goes back to the file system afterwards, and overwriting millions of rows would
// only double the log.
void DeleteRows(Connection& db, const QString& table) {
    db.Exec(QStringLiteral("PRAGMA secure_delete=FAST"));
    db.Exec(QStringLiteral("delete from \"%1\"").arg(table));
}

} // namespace

void ReplaceTableRows(Connection& db, const QString& table, int fields,
                      const std::function<void(PreparedStatement& insert)>& fill,
                      const SpaceWorkRunner& giveBack) {
    // The log is not copied into the file at the commit, as it is after every larger commit: the
    // checkpoint of the room given back does it, beside its caller's event loop when it likes.
    const qint64 autoCheckpoint = PragmaValue(db.Handle(), "wal_autocheckpoint");
    db.Exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
    struct Restore {
        Connection& db;
        qint64 pages;
        ~Restore() {
            try {
                db.Exec(QStringLiteral("PRAGMA wal_autocheckpoint=%1").arg(pages));
            } catch (const DatabaseError&) {
            }
        }
    } restore{db, autoCheckpoint > 0 ? autoCheckpoint : 1000};
    db.InTransaction([&] {
        DeleteRows(db, table);
        QStringList marks;
        for (int i = 0; i < fields; ++i)
            marks << QStringLiteral("?");
        PreparedStatement insert(
            db,
            QStringLiteral("insert into \"%1\" values (%2)").arg(table, marks.join(QStringLiteral(", "))));
        fill(insert);
    });
    GiveBackFreeSpace(db, giveBack);
}

void EmptyResultTable(Connection& db, const QString& table, const SpaceWorkRunner& giveBack) {
    DeleteRows(db, table);
    GiveBackFreeSpace(db, giveBack);
}

void GiveBackFreeSpace(Connection& db, const SpaceWorkRunner& run) {
    // A step that fails leaves the rows right; only the file stays larger than it need be.
    std::function<bool()> vacuum;
    std::function<bool()> checkpoint;
    try {
        const QSqlDatabase handle = db.Handle();
        const qint64 pages = PragmaValue(handle, "page_count");
        const qint64 free = PragmaValue(handle, "freelist_count");
        if (free > 0 && free * 4 >= pages)
            vacuum = db.Beside(QStringLiteral("VACUUM"));
        checkpoint = db.Beside(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    } catch (const DatabaseError&) {
        return;
    }
    const auto work = [&vacuum, &checkpoint] {
        if (vacuum)
            vacuum();
        checkpoint();
    };
    if (run)
        run(work);
    else
        work();
}
