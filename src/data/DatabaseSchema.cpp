#include "DatabaseSchema.h"

#include "platform/Database.h"
#include "platform/DiskFull.h"
#include "platform/safefiles/FileIdentity.h"
#include "platform/safefiles/SafeFileWriter.h"
#include "platform/safefiles/TemporaryFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <cerrno>
#include <stdexcept>

namespace {

QString ReadSchemaFile(const QString& name) {
    QFile file(QStringLiteral(":/sql/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing schema file " + name.toStdString());
    return QString::fromUtf8(file.readAll());
}

// The new database is made in a scratch file of the one writer (named in the scratch-file list, held
// while it is made), synced and renamed into place, its folder synced.
void CreateDatabase(const QString& path, const QStringList& scripts) {
    SafeFileWriter temp(QFile::encodeName(path).toStdString());
    if (!temp.ok())
        throw DatabaseError(WriteFailureText(path, temp.error(),
                                             QStringLiteral("Cannot create ") + path + QStringLiteral(".")));
    {
        Connection connection(QStringLiteral("schema-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
        connection.Open(QFile::decodeName(temp.temporaryPath().c_str()));
        // A scratch file is thrown away whole when its making fails: its rollback log is kept in
        // memory, so that a kill leaves no "-journal" beside it that no clean-up knows.
        connection.Exec(QStringLiteral("PRAGMA journal_mode=MEMORY"));
        for (const QString& script : scripts)
            connection.ExecScript(ReadSchemaFile(script));
        connection.Close();
    }
    if (!temp.commit() || !SyncFolder(FolderOf(temp.targetPath())))
        throw DatabaseError(WriteFailureText(path, temp.error() != 0 ? temp.error() : errno,
                                             QStringLiteral("Cannot write ") + path + QStringLiteral(".")));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

const QStringList& MainTableScripts() {
    static const QStringList scripts{QStringLiteral("main_tables.sql"), QStringLiteral("filters_table.sql")};
    return scripts;
}

} // namespace

void CreateMainDatabase(const QString& path) {
    CreateDatabase(path, MainTableScripts() + QStringList{QStringLiteral("lotteries.sql"),
                                                          QStringLiteral("filters_rows.sql")});
}

void LayMainTables(Connection& connection) {
    for (const QString& script : MainTableScripts())
        connection.ExecScript(ReadSchemaFile(script));
}

QStringList MainDatabaseTables() {
    static const QRegularExpression create(QStringLiteral(R"(^CREATE TABLE (\w+))"),
                                           QRegularExpression::MultilineOption);
    QStringList tables;
    for (const QString& script : MainTableScripts())
        for (const auto& match : create.globalMatch(ReadSchemaFile(script)))
            tables << match.captured(1);
    return tables;
}

void CreateFiltersDatabase(const QString& path) {
    CreateDatabase(path, {QStringLiteral("filters_table.sql"), QStringLiteral("filters_rows.sql")});
}

void MakeLoadRecordsTable(Connection& connection) {
    // One statement, run without a transaction of its own.
    QStringList lines;
    for (const QString& line : ReadSchemaFile(QStringLiteral("load_records.sql")).split(QLatin1Char('\n')))
        if (!line.trimmed().startsWith(QLatin1String("--")))
            lines << line;
    QString statement = lines.join(QLatin1Char('\n')).trimmed();
    if (statement.endsWith(QLatin1Char(';')))
        statement.chop(1);
    connection.Exec(statement);
}
