#include "DatabaseSchema.h"

#include "platform/Database.h"
#include "platform/DiskFull.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace {

QString ReadSchemaFile(const QString& name) {
    QFile file(QStringLiteral(":/sql/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing schema file " + name.toStdString());
    return QString::fromUtf8(file.readAll());
}

void CreateDatabase(const QString& path, const QStringList& scripts) {
    QFileInfo target(path);
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.db-XXXXXX"));
    if (!temp.open())
        throw DatabaseError(QStringLiteral("Cannot create ") + path);
    temp.close();
    {
        Connection connection(QStringLiteral("schema-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
        connection.Open(temp.fileName());
        for (const QString& script : scripts)
            connection.ExecScript(ReadSchemaFile(script));
        connection.Close();
    }
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        throw DatabaseError(
            WriteFailureText(path, errno, QStringLiteral("Cannot write ") + path + QStringLiteral(".")));
    temp.setAutoRemove(false);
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
