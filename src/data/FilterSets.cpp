#include "FilterSets.h"

#include "DataMod.h"
#include "DatabaseSchema.h"
#include "platform/DiskFull.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"
#include "platform/RegularFile.h"
#include "platform/safefiles/FileIdentity.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kCopiedFields = 11;
// SQLite's result code for a file that is not a database.
const QString kNotADatabase = QStringLiteral("26");

// The database's own text goes to the log; the user is told what is wrong in their words.
void LogDatabaseText(const QString& file, const QString& text) {
    qWarning("Filter set %s: %s", qUtf8Printable(file), qUtf8Printable(text));
}

void Reopen(Query& query, const QString& sql) {
    query.Close();
    query.SetSQL(sql);
    query.Open();
}

// The query that reads a set's rows for the copy; the check reads them with it too, so that a set
// that passes can be copied.
const QString kSetRows = QStringLiteral("select * from Filters order by rowid");

// Why the filter database open on set cannot be loaded into a table of the given fields, as far as
// the file and its table tell; empty when it can. Nothing is changed.
QString SetFault(const Connection& set, const QStringList& fields) {
    const QString damaged = QStringLiteral("it is damaged");
    const QString notASet = QStringLiteral("it is not a filter set");
    // A read the disk refused: the file may be whole.
    const QString unreadable = QStringLiteral(
        "the disk could not read it (disk I/O error); make sure the disk works, then try again");
    QSqlQuery check(set.Handle());
    if (!check.exec(QStringLiteral("pragma integrity_check"))) {
        LogDatabaseText(set.Path(), check.lastError().text());
        if (DiskReadFailed(check.lastError()))
            return unreadable;
        return check.lastError().nativeErrorCode() == kNotADatabase ? notASet : damaged;
    }
    QStringList problems;
    while (check.next())
        problems << check.value(0).toString();
    if (problems != QStringList{QStringLiteral("ok")}) {
        LogDatabaseText(set.Path(), problems.join(u'\n'));
        const bool readFailed = std::any_of(problems.begin(), problems.end(),
                                            [](const QString& line) { return DiskReadFailed(line); });
        return readFailed ? unreadable : damaged;
    }
    const QSqlRecord record = set.Handle().record(QStringLiteral("Filters"));
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    if (names.join(u',').compare(fields.join(u','), Qt::CaseInsensitive) != 0)
        return notASet;
    return {};
}

// Opens rows on every row and field of the set, as the copy takes them, and checks their IDs: why
// they cannot be copied, or empty when they can (rows then holds them for the copy).
QString RowsFault(Query& rows, const QString& file) {
    try {
        Reopen(rows, kSetRows);
    } catch (const DatabaseError& e) {
        LogDatabaseText(file, QString::fromUtf8(e.what()));
        return QStringLiteral("its filters cannot be read");
    }
    const int id = rows.FieldIndex(QStringLiteral("ID"));
    QSet<qlonglong> seen;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        bool whole = false;
        const qlonglong value = rows.FieldText(id).toLongLong(&whole);
        if (!whole)
            return QStringLiteral("a filter in it has no whole-number ID");
        if (seen.contains(value))
            return QStringLiteral("it holds the filter ID %1 more than once").arg(value);
        seen.insert(value);
    }
    return {};
}

// Appends every row of source to target, field k to field k, as text (an empty field stays empty).
void CopyRows(Query& source, Query& target) {
    for (source.First(); !source.Eof(); source.Next()) {
        QVariantList values;
        for (int k = 0; k < kCopiedFields && k < source.FieldCount(); ++k) {
            const QVariant value = source.Field(k);
            values << (value.isNull() ? QVariant() : QVariant(value.toString()));
        }
        target.Append(values);
    }
}

// While it lives, every commit on the connection waits until its log is on disk (in WAL mode the
// program's own setting syncs the log only at a checkpoint); a sync that fails fails the commit.
class SyncedCommits {
public:
    explicit SyncedCommits(Connection& connection) : connection_(connection) {
        QSqlQuery query(connection.Handle());
        if (query.exec(QStringLiteral("PRAGMA synchronous")) && query.next())
            before_ = query.value(0).toInt();
        connection_.Exec(QStringLiteral("PRAGMA synchronous=FULL"));
    }
    ~SyncedCommits() {
        try {
            connection_.Exec(QStringLiteral("PRAGMA synchronous=%1").arg(before_));
        } catch (const DatabaseError&) {
        }
    }
    SyncedCommits(const SyncedCommits&) = delete;
    SyncedCommits& operator=(const SyncedCommits&) = delete;

private:
    Connection& connection_;
    int before_ = 2; // FULL
};

void Execute(Query& query, const QString& sql) {
    query.Close();
    query.SetSQL(sql);
    query.ExecSQL();
    query.Close();
}

} // namespace

FilterSetError::FilterSetError(const QString& file, const QString& reason)
    : FilterSetError(file, reason, {}) {}

FilterSetError::FilterSetError(const QString& file, const QString& reason, const QString& fullFolder)
    : std::runtime_error(
          (fullFolder.isEmpty()
               ? QStringLiteral(
                     "The filter set \"%1\" cannot be loaded: %2. The filters have not been changed.")
                     .arg(file, reason)
               : DiskFullLoadMessage(fullFolder, QStringLiteral("the filter set \"%1\"").arg(file),
                                     QStringLiteral("The filters have not been changed.")))
              .toStdString()),
      reason_(reason), fullFolder_(fullFolder) {}

LoadRecordUnsure::LoadRecordUnsure(const QString& file, const QString& database)
    : std::runtime_error(
          QStringLiteral("The filter set \"%1\" could not be loaded for certain: the changes to the "
                         "database %2 could not be saved to disk. The project's tickets, picks, settings "
                         "and random lines are in place, the filters in use are those before the load: "
                         "at the next start the program keeps the whole project if the "
                         "database holds its filters then, and otherwise puts the work before the load "
                         "back.")
              .arg(file, QDir::toNativeSeparators(database))
              .toStdString()) {}

FilterSetError FilterSetError::DiskFull(const QString& file, const QString& fullFolder) {
    return FilterSetError(file, QString(), fullFolder);
}

FilterTemplateError::FilterTemplateError(const QString& templatePath, bool diskFull)
    : std::runtime_error(
          (diskFull
               ? DiskFullMessage(WrittenFolder(templatePath), QStringLiteral("the filters"),
                                 QStringLiteral("The filters are unchanged."))
               : QStringLiteral("The filters could not be saved: the filter database \"%1\" could not be "
                                "written.")
                     .arg(templatePath))
              .toStdString()),
      diskFull_(diskFull) {}

QString FilterTemplatePath() {
    return ProgramPath(ProgramEntry::DataFolder) + QStringLiteral("/Filters_Data.mdb");
}

std::optional<bool> IsLoadRecorded(const QString& database, const QString& record) {
    // Looked at before the program opens the database; never waited on.
    const QFileInfo given(database);
    if (!given.exists() && !given.isSymLink())
        return false;
    // Through a link, the file it leads to (SQLite keeps the log beside that file). A link that
    // leads nowhere now may lead to a disk that is away: that cannot be told.
    const QString real =
        QFile::decodeName(RealPathOf(QFile::encodeName(database).toStdString(), LastName::Followed).c_str());
    if (real.isEmpty() || !QFileInfo(real).isFile())
        return std::nullopt;
    try {
        Connection connection(QStringLiteral("load-record"));
        connection.Open(real);
        Query query(connection, QStringLiteral("select count(*) from sqlite_master where type = 'table' and "
                                               "name = 'LoadRecords'"));
        query.Open();
        if (query.Value(0, 0).toInt() == 0)
            return false;
        Query rows(connection, QStringLiteral("select count(*) from LoadRecords where SetId = ?"));
        rows.SetParams({record});
        rows.Open();
        return rows.Value(0, 0).toInt() > 0;
    } catch (const DatabaseError& e) {
        LogDatabaseText(database, QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

bool WriteFileCopy(const QString& source, SafeFileWriter& out) {
    QFile in;
    if (!OpenRegularFileForReading(in, source))
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    out.write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return out.ok();
}

bool CopyFileSafely(const QString& source, const QString& target) {
    SafeFileWriter out(QFile::encodeName(target).toStdString());
    if (WriteFileCopy(source, out) && out.commit())
        return true;
    errno = out.error() != 0 ? out.error() : EIO; // the source could not be read
    return false;
}

void FillFilterTemplate(TDataMod& data, const QString& templatePath) {
    try {
        data.ConnectFilters(templatePath);
        Reopen(data.tmpQuery, QStringLiteral("select * from Filters order by rowid"));
        data.daConnectFilters.InTransaction([&] {
            Execute(data.QueFilters2, QStringLiteral("delete from Filters"));
            Reopen(data.QueFilters2, QStringLiteral("select * from Filters"));
            CopyRows(data.tmpQuery, data.QueFilters2);
        });
        data.tmpQuery.Close();
    } catch (const DatabaseError& e) {
        data.tmpQuery.Close();
        data.DisconnectFilters();
        LogDatabaseText(templatePath, QString::fromUtf8(e.what()));
        throw FilterTemplateError(templatePath, e.DiskFull());
    }
    data.DisconnectFilters(); // the file is copied only once its connection is closed
}

bool SaveFiltersTo(TDataMod& data, const QString& templatePath, const QString& target) {
    FillFilterTemplate(data, templatePath);
    return CopyFileSafely(templatePath, target);
}

namespace {

// A commit whose log could not be synced may still be whole in the log, and taken by the next
// open. A synced transaction that writes LoadRecords afresh, without any load's record, takes its
// place in the log: once it is on disk, no open finds the failed one. False when it could not be
// made sure.
bool ForgetLoadRecord(Connection& connection) {
    try {
        SyncedCommits synced(connection);
        connection.InTransaction([&] {
            MakeLoadRecordsTable(connection);
            connection.Exec(QStringLiteral("delete from LoadRecords"));
            connection.Exec(QStringLiteral("insert into LoadRecords (SetId) values ('')"));
        });
        return true;
    } catch (const DatabaseError& e) {
        LogDatabaseText(connection.Path(), QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace

void LoadFiltersFrom(TDataMod& data, const QString& path, const QString& record) {
    bool committing = false; // the filters' transaction failed at its commit
    if (!QFileInfo(path).isFile())
        throw std::runtime_error("Cannot find file:  " + path.toStdString());
    // Nothing changes before the whole set has passed its checks.
    try {
        try {
            data.ConnectFilters(path);
        } catch (const DatabaseError& e) {
            // The system would not open the file: nothing of it was read, and nothing is changed.
            LogDatabaseText(path, QString::fromUtf8(e.what()));
            data.DisconnectFilters();
            throw FilterSetError(path,
                                 QStringLiteral("it could not be opened; make sure the disk that holds it is "
                                                "connected and works and that the file may be read, "
                                                "then try again"));
        }
        QString fault =
            SetFault(data.daConnectFilters, data.daConnect.TableFields(QStringLiteral("Filters")));
        if (fault.isEmpty())
            fault = RowsFault(data.QueFilters2, path);
        if (!fault.isEmpty()) {
            data.DisconnectFilters();
            throw FilterSetError(path, fault);
        }
        data.QueFilters.Close();
        // A load's record lets the files that waited for it drop their old copies: it is on disk
        // before the call returns.
        std::optional<SyncedCommits> synced;
        if (!record.isEmpty())
            synced.emplace(data.daConnect);
        committing = false;
        data.daConnect.InTransaction([&] {
            Execute(data.tmpQuery, QStringLiteral("delete from Filters"));
            Reopen(data.tmpQuery, QStringLiteral("select * from Filters"));
            CopyRows(data.QueFilters2, data.tmpQuery);
            data.tmpQuery.Close();
            if (!record.isEmpty()) {
                MakeLoadRecordsTable(data.daConnect);
                data.daConnect.Exec(QStringLiteral("delete from LoadRecords"));
                data.daConnect.Exec(QStringLiteral("insert into LoadRecords (SetId) values (?)"), {record});
            }
            committing = true; // all that is left is the commit
        });
        data.tmpQuery.Close();
    } catch (const DatabaseError& e) {
        data.tmpQuery.Close();
        data.DisconnectFilters();
        LogDatabaseText(path, QString::fromUtf8(e.what()));
        if (committing && !record.isEmpty() && !ForgetLoadRecord(data.daConnect))
            throw LoadRecordUnsure(path, data.daConnect.Path());
        if (e.DiskFull())
            throw FilterSetError::DiskFull(path, QFileInfo(data.daConnect.Path()).absolutePath());
        throw FilterSetError(path, QStringLiteral("it could not be copied into the filters"));
    }
    data.DisconnectFilters();
}
