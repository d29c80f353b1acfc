/*
 * Damages SQLite files at chosen places, and fills tables so that there are pages to damage. Each
 * damaging function first asks SQLite over a short-lived connection where the page lies, then
 * reads the whole file, replaces bytes of that page with 'x' and writes the file back. Pages are
 * numbered from 1, so page n starts at byte (n - 1) * page size.
 */
#include "DamagedDatabase.h"

#include "TestProgramDir.h"
#include "platform/Database.h"

#include <gtest/gtest.h>

namespace {

qint64 PageSize(Connection& connection) {
    Query page(connection, QStringLiteral("PRAGMA page_size"));
    page.Open();
    return page.Field(0).toLongLong();
}

// Writes over the page from `from` (its first byte: 0) to its end.
void OverwritePage(const QString& path, qint64 page, qint64 pageSize, qint64 from = 0) {
    // Page 1 starts with the file's header, without which the file is no database; a page number
    // of 0 is stopped here too.
    ASSERT_GT(page, 1);
    std::string bytes = ReadBytes(path);
    ASSERT_GE(static_cast<qint64>(bytes.size()), page * pageSize);
    // As many bytes go in as come out, so later pages keep their places: page 3 of 4096 bytes from
    // 100 on is 3996 bytes at offset 8292.
    bytes.replace(static_cast<std::size_t>((page - 1) * pageSize + from),
                  static_cast<std::size_t>(pageSize - from), static_cast<std::size_t>(pageSize - from), 'x');
    WriteBytes(path, bytes);
}

} // namespace

void OverwriteMiddleLeafOf(const QString& path, const QString& name) {
    qint64 leaf = 0;
    qint64 pageSize = 0;
    {
        Connection connection(QStringLiteral("damage"));
        connection.Open(path);
        pageSize = PageSize(connection);
        Query leaves(connection,
                     QStringLiteral("select pageno from dbstat where name = ? and pagetype = 'leaf' "
                                    "order by pageno"));
        leaves.SetParams({name});
        leaves.Open();
        // With three leaves, index 3 / 2 = 1 is the second, so a leaf lies on either side of the
        // chosen one.
        ASSERT_GE(leaves.RecordCount(), 3) << "the table has no leaf in its middle";
        leaf = leaves.Value(leaves.RecordCount() / 2, 0).toLongLong();
    }
    // The page's header and its list of cells stay: the table still counts its rows, but those of
    // the page cannot be read.
    const std::string bytes = ReadBytes(path);
    // Bytes 5 and 6 of a leaf's header give, high byte first, where its cell contents begin,
    // counted from the page's start: 14 and 16 give 14 * 256 + 16 = 3600.
    const auto at = static_cast<std::size_t>((leaf - 1) * pageSize + 5);
    ASSERT_GT(bytes.size(), at + 1);
    const qint64 cells =
        static_cast<unsigned char>(bytes[at]) * 256 + static_cast<unsigned char>(bytes[at + 1]);
    OverwritePage(path, leaf, pageSize, cells);
}

void OverwriteFreeListOf(const QString& path) {
    qint64 pageSize = 0;
    {
        Connection connection(QStringLiteral("damage"));
        connection.Open(path);
        pageSize = PageSize(connection);
        Query free(connection, QStringLiteral("PRAGMA freelist_count"));
        free.Open();
        ASSERT_GT(free.Field(0).toLongLong(), 0) << "no free pages";
    }
    const std::string bytes = ReadBytes(path);
    ASSERT_GE(bytes.size(), 36u);
    qint64 trunk = 0;
    // Bytes 32 to 35 of the file's header hold the first free-list page, high byte first: 0, 0, 1,
    // 2 give 258. The cast keeps bytes above 127 from counting as negative.
    for (int i = 32; i < 36; ++i)
        trunk = trunk * 256 + static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    OverwritePage(path, trunk, pageSize);
}

void FillTable(const QString& path, const QString& table, int fields, int rows) {
    Connection connection(QStringLiteral("fill"));
    connection.Open(path);
    QStringList marks;
    for (int i = 0; i < fields; ++i)
        marks << QStringLiteral("?");
    connection.InTransaction([&] {
        // One statement is prepared with a mark for each field and run again for each row; only
        // its bound values change.
        PreparedStatement row(
            connection,
            QStringLiteral("insert into %1 values (%2)").arg(table, marks.join(QLatin1Char(','))));
        for (int i = 1; i <= rows; ++i) {
            row.Bind(0, QString::number(i));
            for (int f = 1; f < fields; ++f)
                row.Bind(f, QStringLiteral("%1 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15").arg(i));
            row.Run();
        }
    });
}

void OverwriteFirstPageOf(const QString& path, const QString& name) {
    qint64 root = 0;
    qint64 pageSize = 0;
    {
        Connection connection(QStringLiteral("damage"));
        connection.Open(path);
        Query page(connection, QStringLiteral("PRAGMA page_size"));
        page.Open();
        pageSize = page.Field(0).toLongLong();
        Query object(connection, QStringLiteral("select rootpage from sqlite_master where name = ?"));
        object.SetParams({name});
        object.Open();
        root = object.Field(0).toLongLong();
    }
    // Tables and indexes have a root page of their own; a view is listed with 0 and stops here.
    ASSERT_GT(root, 1);
    std::string bytes = ReadBytes(path);
    ASSERT_GE(static_cast<qint64>(bytes.size()), root * pageSize);
    bytes.replace(static_cast<std::size_t>((root - 1) * pageSize), static_cast<std::size_t>(pageSize),
                  static_cast<std::size_t>(pageSize), 'x');
    WriteBytes(path, bytes);
}
