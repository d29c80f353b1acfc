#pragma once

// Result rows of a report written as one piece: the old rows of the table go and the new ones come
// in within one transaction, through one prepared insert; a failure rolls everything back, so the
// table keeps the rows it had.

#include <QString>
#include <functional>

class Connection;
class PreparedStatement;

// Empties `table` and runs fill with the prepared "insert into table values (?, ...)" of `fields`
// parameters, then commits. Raises DatabaseError on failure, after the rollback.
void ReplaceTableRows(Connection& db, const QString& table, int fields,
                      const std::function<void(PreparedStatement& insert)>& fill);
