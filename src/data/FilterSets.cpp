#include "FilterSets.h"

#include "DataMod.h"
#include "platform/Paths.h"
#include "platform/SafeFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <stdexcept>

namespace {

constexpr int kCopiedFields = 11;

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

// Runs the steps on the target database as one transaction: a failure leaves its table as it was.
template <class Steps> void InTransaction(Connection& connection, Steps steps) {
    QSqlDatabase db = connection.Handle();
    db.transaction();
    try {
        steps();
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit())
        throw DatabaseError(QStringLiteral("The filters could not be stored."));
}

void Reopen(Query& query, const QString& sql) {
    query.Close();
    query.SetSQL(sql);
    query.Open();
}

void Execute(Query& query, const QString& sql) {
    query.Close();
    query.SetSQL(sql);
    query.ExecSQL();
    query.Close();
}

} // namespace

QString FilterTemplatePath() {
    return ProgramDir() + QStringLiteral("Data/Filters_Data.mdb");
}

bool CopyFileSafely(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    return WriteFileSafely(QFile::encodeName(target).toStdString(),
                           std::string_view(bytes.constData(), bytes.size()));
}

bool SaveFiltersTo(TDataMod& data, const QString& templatePath, const QString& target) {
    data.ConnectFilters(templatePath);
    try {
        Reopen(data.tmpQuery, QStringLiteral("select * from Filters order by rowid"));
        InTransaction(data.daConnectFilters, [&] {
            Execute(data.QueFilters2, QStringLiteral("delete from Filters"));
            Reopen(data.QueFilters2, QStringLiteral("select * from Filters"));
            CopyRows(data.tmpQuery, data.QueFilters2);
        });
        data.tmpQuery.Close();
    } catch (...) {
        data.DisconnectFilters();
        throw;
    }
    data.DisconnectFilters(); // the file is copied only once its connection is closed
    return CopyFileSafely(templatePath, target);
}

void LoadFiltersFrom(TDataMod& data, const QString& path) {
    if (!QFileInfo(path).isFile())
        throw std::runtime_error("Cannot find file:  " + path.toStdString());
    data.ConnectFilters(path);
    try {
        data.QueFilters.Close();
        Reopen(data.QueFilters2, QStringLiteral("select * from Filters order by rowid"));
        InTransaction(data.daConnect, [&] {
            Execute(data.tmpQuery, QStringLiteral("delete from Filters"));
            Reopen(data.tmpQuery, QStringLiteral("select * from Filters"));
            CopyRows(data.QueFilters2, data.tmpQuery);
        });
        data.tmpQuery.Close();
    } catch (...) {
        data.DisconnectFilters();
        throw;
    }
    data.DisconnectFilters();
}
