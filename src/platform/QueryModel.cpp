#include "QueryModel.h"

#include "HandlerGuard.h"

QueryModel::QueryModel(Query& query, QObject* parent) : QAbstractTableModel(parent), query_(query) {
    query_.AddObserver(this, [this] {
        // A field set on one row changes that row alone: the grids keep their current cell and
        // their scroll position.
        if (const int row = query_.ChangedRow(); row >= 0 && row < rowCount()) {
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
            return;
        }
        beginResetModel();
        endResetModel();
    });
}

QueryModel::~QueryModel() {
    query_.RemoveObserver(this);
}

int QueryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !query_.Active() ? 0 : query_.RecordCount();
}

int QueryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !query_.Active() ? 0 : query_.FieldCount();
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    QVariant value = query_.Value(index.row(), index.column());
    if (checkFields_.contains(index.column())) {
        if (role == Qt::CheckStateRole)
            return value.toString() == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return value;
    return {};
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (titles_.contains(section))
        return titles_.value(section);
    return section >= 0 && section < query_.FieldCount() ? QVariant(query_.FieldNames().at(section))
                                                         : QVariant();
}

bool QueryModel::editable() const {
    // Only a query of one whole table can post an edit back.
    return !readOnly_ && query_.Active() && !query_.TableName().isEmpty();
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!editable() || !index.isValid())
        return f;
    if (checkFields_.contains(index.column()))
        return f | Qt::ItemIsUserCheckable;
    return checksOnly_ ? f : f | Qt::ItemIsEditable;
}

bool QueryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!editable() || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return false;
    if (checksOnly_ && !checkFields_.contains(index.column()))
        return false;
    QVariant stored = value;
    if (role == Qt::CheckStateRole && checkFields_.contains(index.column()))
        stored = value.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    else if (role != Qt::EditRole)
        return false;
    // Called from the view's event handling, so no exception may leave: a refused edit is shown
    // as the application shows any error, and the grid goes back to what the table holds.
    const QVariant old = query_.Value(index.row(), index.column());
    bool posted = false;
    RunGuarded([&] {
        query_.MoveTo(index.row());
        query_.SetField(index.column(), stored);
        try {
            query_.Post();
        } catch (...) {
            query_.SetField(index.column(), old);
            throw;
        }
        posted = true;
    });
    if (posted)
        emit fieldPosted(index.row(), index.column());
    return posted;
}
