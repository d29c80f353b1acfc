#pragma once

#include <QString>
#include <QStringList>

// The databases are laid from the schema kept in the program (src/data/sql). Each function writes
// a whole new database file at path, replacing one that is there, through a temporary file.

// The main database: every table, the shipped lotteries and the shipped filter rows.
void CreateMainDatabase(const QString& path);
// A filter database: the Filters table alone, with the shipped filter rows.
void CreateFiltersDatabase(const QString& path);

class Connection;
// Makes the table of load records (load_records.sql) in the database open on connection when it
// has none, inside the transaction under way; raises DatabaseError.
void MakeLoadRecordsTable(Connection& connection);
// Lays the tables of the main database, without rows, in the empty database open on connection;
// raises DatabaseError.
void LayMainTables(Connection& connection);
// The names of the tables the main database holds, as its schema lays them.
QStringList MainDatabaseTables();
