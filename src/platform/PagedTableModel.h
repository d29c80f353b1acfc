#pragma once

#include "Database.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

// A read-only grid model over one table of a connection that reads its rows a block at a time as
// the grid asks for them, in rowid order: a table of millions of rows costs only the blocks on
// view. Refresh() takes the table as it now stands; until then the model shows no rows. A block of
// rows that cannot be read shows kUnreadable in its cells, never empty rows, and its error is
// handed to the read-failure handler.
class PagedTableModel : public QAbstractTableModel {
public:
    PagedTableModel(Connection& connection, QString table, QObject* parent = nullptr);

    // Reads the field names and the row count again and forgets the rows read so far. knownRows: the
    // rows the table holds as its writer counted them (the rows of one check, written in one go):
    // where its rowids run without gaps over that many, the count is taken, not made again over the
    // whole table (which takes seconds for millions of rows); otherwise the rows are counted.
    void Refresh(std::optional<qint64> knownRows = std::nullopt);
    // Shows no rows, as a closed query would.
    void Clear();
    // Called, once the event loop is free again, with the error of the first block of rows that
    // could not be read since the last Refresh (the grid asks for rows while it is drawn, where
    // nothing may be asked of the user).
    void SetReadFailure(std::function<void(const DatabaseError&)> said) { readFailure_ = std::move(said); }
    // What the cells of a row that cannot be read show.
    static const QString& Unreadable();
    // Walks every row of the table as it now stands, in rowid order, with one forward-only query
    // that holds a row at a time: `take` gets the query on each row in turn (fields by position) and
    // ends the walk by returning false. False when it was ended so; raises DatabaseError.
    bool ReadEveryRow(const std::function<bool(const QSqlQuery& row)>& take) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static constexpr int BlockRows = 256;
    // Blocks kept at once; the oldest are dropped beyond this.
    static constexpr std::size_t KeptBlocks = 64;

private:
    const std::vector<QVariantList>& Block(int block) const;
    void Forget();

    Connection& connection_;
    QString table_;
    QStringList names_;
    int rows_ = 0;
    qint64 firstRowid_ = 0;
    bool contiguous_ = false; // rowids run from firstRowid_ without gaps
    mutable std::map<int, std::vector<QVariantList>> blocks_;
    mutable std::vector<int> order_;   // blocks in the order they were read
    mutable std::set<int> unreadable_; // blocks that could not be read
    mutable bool failureTold_ = false; // since the last Refresh
    std::function<void(const DatabaseError&)> readFailure_;
};
