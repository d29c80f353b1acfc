#pragma once

// Result rows of a report written as one piece: the old rows of the table go and the new ones come
// in within one transaction, through one prepared insert; a failure rolls everything back, so the
// table keeps the rows it had. Emptying or replacing the rows gives their room in the database
// file back (GiveBackFreeSpace), so that the file stays small once its result tables are empty.

#include <QString>
#include <functional>

class Connection;
class PreparedStatement;

// Runs the work that gives the room back (GiveBackFreeSpace) where its caller likes: a window runs
// it on a thread of its own under its progress window (Connection::Beside). Unset, it runs on the
// calling thread.
using SpaceWorkRunner = std::function<void(const std::function<void()>& work)>;

// Empties `table` and runs fill with the prepared "insert into table values (?, ...)" of `fields`
// parameters, then commits and gives the room of the old rows back (through giveBack when set).
// Raises DatabaseError on failure, after the rollback.
void ReplaceTableRows(Connection& db, const QString& table, int fields,
                      const std::function<void(PreparedStatement& insert)>& fill,
                      const SpaceWorkRunner& giveBack = {});

// Deletes every row of `table` and gives their room back. Raises DatabaseError.
void EmptyResultTable(Connection& db, const QString& table, const SpaceWorkRunner& giveBack = {});

// Gives the room of deleted rows back to the file system: when free pages make up a quarter of the
// database file or more, the file is rebuilt without them (VACUUM); then the write-ahead log is
// copied into the file and cut to nothing. The work runs through `run` when it is set (it must
// leave the connection alone until the work has ended). The rows stay as they are; a database busy
// with a statement in progress keeps its size until the next time.
void GiveBackFreeSpace(Connection& db, const SpaceWorkRunner& run = {});
