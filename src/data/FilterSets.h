#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

class SafeFileWriter;
class TDataMod;

// A lottery's own filter set: a Filters_Data.mdb in the lottery's folder holding a copy of the
// main database's Filters table. Rows are copied by their first eleven fields, by position.

// ProgramDir() + "Data/Filters_Data.mdb": the filter database every save goes through.
QString FilterTemplatePath();

// Empties the Filters table of the filter database at templatePath and fills it with the rows of
// the main database's Filters table, then closes it so that it can be copied. Raises
// std::runtime_error naming templatePath when a database step fails (the template keeps its rows;
// the database's text goes to the log): a FilterTemplateError, which tells a full disk apart.
void FillFilterTemplate(TDataMod& data, const QString& templatePath);

// The filter database could not be filled; DiskFull() when the disk that holds it is full, and
// then said in the full-disk words.
class FilterTemplateError : public std::runtime_error {
public:
    FilterTemplateError(const QString& templatePath, bool diskFull);
    bool DiskFull() const { return diskFull_; }

private:
    bool diskFull_;
};

// FillFilterTemplate, then copies the whole template to target (replacing it only once the copy
// is whole). Returns false, with errno telling why, when only the final copy failed, in which case
// target keeps its old content.
bool SaveFiltersTo(TDataMod& data, const QString& templatePath, const QString& target);

// A filter set that cannot be loaded; the message names the file and says what is wrong in the
// user's words (the database's own text goes to the log).
class FilterSetError : public std::runtime_error {
public:
    FilterSetError(const QString& file, const QString& reason);
    // The set could not be copied into the filters because the disk that holds fullFolder is full:
    // said in the full-disk words.
    static FilterSetError DiskFull(const QString& file, const QString& fullFolder);
    // The same fault told of another file (the ".FLT" marker the user chose for its database).
    FilterSetError For(const QString& file) const { return FilterSetError(file, reason_, fullFolder_); }

private:
    FilterSetError(const QString& file, const QString& reason, const QString& fullFolder);

    QString reason_;
    QString fullFolder_;
};

// The transaction that stores a load's filters and its record failed at its commit, and the
// record's absence could not be made sure on disk either: the database's log may still hold the
// commit. Whether the load is stored is for the next start to tell, from what the database holds
// then; until then the filters in use are those before the load.
class LoadRecordUnsure : public std::runtime_error {
public:
    LoadRecordUnsure(const QString& file, const QString& database);
};

// Replaces the rows of the main database's Filters table by those of the filter database at path.
// Raises std::runtime_error "Cannot find file:  " + path, before touching any table, when there is
// no file. The database is checked first, and FilterSetError is raised with the rows unchanged
// when it is not a database, SQLite's integrity check fails, its Filters table lacks the main
// table's eleven columns, a field of a row cannot be read (every row is read, with the query the
// copy uses, before anything changes), or an ID is no whole number or is held twice; also when
// the copy fails (it is one transaction: the rows then stay as they were). A record id, when given,
// is stored in the same transaction (IsLoadRecorded tells it afterwards), and that transaction is on
// disk when the call returns: the files that waited for the record may then let their old copies
// go. A commit that fails (its log's sync failing) may still leave the record in the log, for the
// next open to take: its absence is then made sure on disk by a synced transaction before
// FilterSetError is raised, or, when that fails too, LoadRecordUnsure is raised.
void LoadFiltersFrom(TDataMod& data, const QString& path, const QString& record = {});

// Whether the main database at database holds the record stored by the last LoadFiltersFrom;
// nothing when that cannot be told (the database cannot be read). No database: false. A database
// reached through a symbolic link is looked at where the link leads, as the program opens it.
std::optional<bool> IsLoadRecorded(const QString& database, const QString& record);

// Copies a file as a whole: the target is replaced only when the copy is complete. False with errno
// telling why (EIO: the source could not be read) when it could not.
bool CopyFileSafely(const QString& source, const QString& target);
// Writes the bytes of the file at source into a writer that the caller commits; false when the
// source cannot be read or a write failed.
bool WriteFileCopy(const QString& source, SafeFileWriter& out);
