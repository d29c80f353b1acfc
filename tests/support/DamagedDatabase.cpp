#include "DamagedDatabase.h"

#include "TestProgramDir.h"
#include "platform/Database.h"

#include <gtest/gtest.h>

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
    ASSERT_GT(root, 1);
    std::string bytes = ReadBytes(path);
    ASSERT_GE(static_cast<qint64>(bytes.size()), root * pageSize);
    bytes.replace(static_cast<std::size_t>((root - 1) * pageSize), static_cast<std::size_t>(pageSize),
                  static_cast<std::size_t>(pageSize), 'x');
    WriteBytes(path, bytes);
}
