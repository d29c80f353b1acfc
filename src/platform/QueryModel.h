#pragma once

#include "Database.h"

#include <QAbstractTableModel>
#include <QSet>

// A data-aware grid's model: shows a Query's rows and follows every change of the query.
// Columns can be hidden, titled, and shown as check boxes ("1" ticked, "0" cleared); edits made in
// the grid are posted to the query's table at once.
class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryModel(Query& query, QObject* parent = nullptr);
    ~QueryModel() override;

    Query& query() const { return query_; }
    void setTitle(int field, const QString& title) { titles_[field] = title; }
    // Every column titled by its field's name again.
    void clearTitles() { titles_.clear(); }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    void setCheckField(int field) { checkFields_.insert(field); }
    // Only the check-box fields can be changed in the grid; the other cells are shown, not edited.
    void setChecksOnly(bool checksOnly) { checksOnly_ = checksOnly; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // A field changed in the grid has been posted to the table.
    void fieldPosted(int row, int field);

private:
    bool editable() const;

    Query& query_;
    QHash<int, QString> titles_;
    QSet<int> checkFields_;
    bool readOnly_ = false;
    bool checksOnly_ = false;
};
