#include "PagedTableModel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <limits>
#include <utility>

namespace {

// SQLite's code for a database whose pages are damaged.
constexpr int kSqliteCorrupt = 11;

// Runs sql on connection; a failure raises the connection's error for it (damage found in the
// table is said in the connection's words).
QSqlQuery Run(const Connection& connection, const QString& sql, const QVariantList& params = {}) {
    QSqlQuery query(connection.Handle());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw connection.Error(query.lastError(), sql);
    for (const QVariant& param : params)
        query.addBindValue(param);
    if (!query.exec())
        throw connection.Error(query.lastError(), sql);
    return query;
}

} // namespace

PagedTableModel::PagedTableModel(Connection& connection, QString table, QObject* parent)
    : QAbstractTableModel(parent), connection_(connection), table_(std::move(table)) {}

void PagedTableModel::Refresh(std::optional<qint64> knownRows) {
    beginResetModel();
    Forget();
    try {
        const Connection& db = connection_;
        QSqlQuery fields = Run(db, QStringLiteral("select * from \"%1\" limit 0").arg(table_));
        const QSqlRecord record = fields.record();
        for (int i = 0; i < record.count(); ++i)
            names_ << record.fieldName(i);
        // The first and the last rowid each come from one step down the table's tree; only the
        // count walks every row.
        const auto rowid = [&](const char* order) -> std::optional<qint64> {
            QSqlQuery end = Run(
                db, QStringLiteral("select rowid from \"%1\" order by rowid %2 limit 1").arg(table_, order));
            if (end.next())
                return end.value(0).toLongLong();
            if (end.lastError().isValid())
                throw connection_.Error(end.lastError(), end.lastQuery());
            return std::nullopt;
        };
        const std::optional<qint64> first = rowid("asc");
        const std::optional<qint64> last = first ? rowid("desc") : std::nullopt;
        qint64 count = 0;
        if (first && knownRows && *last - *first + 1 == *knownRows) {
            count = *knownRows;
        } else if (first) {
            QSqlQuery counted = Run(db, QStringLiteral("select count(*) from \"%1\"").arg(table_));
            if (!counted.next())
                throw connection_.Error(counted.lastError(), counted.lastQuery());
            count = counted.value(0).toLongLong();
        }
        rows_ = static_cast<int>(std::min<qint64>(count, std::numeric_limits<int>::max()));
        firstRowid_ = first.value_or(0);
        contiguous_ = count > 0 && *last - firstRowid_ + 1 == count;
    } catch (...) {
        Forget();
        endResetModel();
        throw;
    }
    endResetModel();
}

void PagedTableModel::Clear() {
    beginResetModel();
    Forget();
    endResetModel();
}

bool PagedTableModel::ReadEveryRow(const std::function<bool(const QSqlQuery& row)>& take) const {
    const QString sql = QStringLiteral("select * from \"%1\" order by rowid").arg(table_);
    QSqlQuery query = Run(connection_, sql);
    while (query.next())
        if (!take(query))
            return false;
    if (query.lastError().isValid())
        throw connection_.Error(query.lastError(), sql);
    return true;
}

const QString& PagedTableModel::Unreadable() {
    static const QString text = QStringLiteral("(cannot be read)");
    return text;
}

void PagedTableModel::Forget() {
    blocks_.clear();
    order_.clear();
    unreadable_.clear();
    failureTold_ = false;
    names_.clear();
    rows_ = 0;
}

const std::vector<QVariantList>& PagedTableModel::Block(int block) const {
    auto found = blocks_.find(block);
    if (found != blocks_.end())
        return found->second;
    if (blocks_.size() >= KeptBlocks) {
        blocks_.erase(order_.front());
        order_.erase(order_.begin());
    }
    std::vector<QVariantList>& rows = blocks_[block];
    order_.push_back(block);
    unreadable_.erase(block);
    try {
        const Connection& db = connection_;
        // Rowids without gaps (the rows of one check) are reached at once; otherwise the rows are
        // counted off from the first.
        const QString sql =
            contiguous_ ? QStringLiteral("select * from \"%1\" where rowid >= ? and rowid < ? order by rowid")
                              .arg(table_)
                        : QStringLiteral("select * from \"%1\" order by rowid limit ? offset ?").arg(table_);
        QSqlQuery query =
            contiguous_
                ? Run(db, sql,
                      {firstRowid_ + qint64(block) * BlockRows, firstRowid_ + qint64(block + 1) * BlockRows})
                : Run(db, sql, {BlockRows, qint64(block) * BlockRows});
        const int fields = query.record().count();
        while (query.next()) {
            QVariantList values;
            values.reserve(fields);
            for (int i = 0; i < fields; ++i)
                values << query.value(i);
            rows.push_back(std::move(values));
        }
        if (query.lastError().isValid())
            throw connection_.Error(query.lastError(), sql);
        // Rows the table counted that are not there: its pages do not agree (a damaged page whose
        // rows SQLite took as others), which is said as damage found in the table.
        if (std::cmp_not_equal(rows.size(), std::min(BlockRows, rows_ - block * BlockRows)))
            throw connection_.Error(QSqlError(QString(), QStringLiteral("database disk image is malformed"),
                                              QSqlError::StatementError, QString::number(kSqliteCorrupt)),
                                    sql);
    } catch (const DatabaseError& error) {
        // A damaged page, a page the disk could not read, or the connection closed: the rows say
        // that they cannot be read, and the error is told once the grid is drawn.
        rows.clear();
        unreadable_.insert(block);
        if (!failureTold_ && readFailure_) {
            failureTold_ = true;
            QMetaObject::invokeMethod(
                const_cast<PagedTableModel*>(this),
                [this, error] {
                    if (readFailure_)
                        readFailure_(error);
                },
                Qt::QueuedConnection);
        }
    }
    return rows;
}

int PagedTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int PagedTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant PagedTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_ || index.column() >= names_.size() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const std::vector<QVariantList>& rows = Block(index.row() / BlockRows);
    if (unreadable_.count(index.row() / BlockRows) != 0)
        return Unreadable();
    const auto row = static_cast<std::size_t>(index.row() % BlockRows);
    if (row >= rows.size() || index.column() >= rows[row].size())
        return {};
    return rows[row][index.column()];
}

QVariant PagedTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < names_.size() ? QVariant(names_[section]) : QVariant();
    return section + 1;
}
