#include "TicketPage.h"

#include "TicketsFile.h"
#include "platform/Database.h"
#include "platform/MappedFile.h"

#include <QVariantList>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

QString NumbersText(std::span<const int> numbers) {
    QString text;
    text.reserve(static_cast<qsizetype>(numbers.size() * 3));
    for (int number : numbers) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QString::fromStdString(TwoDigitText(number));
    }
    return text;
}

// The first byte of page `page`: just past the (page - 1)-th page mark; nullptr when the store
// has fewer marks. Page marks are found with memchr, so a late page costs little more than one
// read of the bytes before it.
const char* PageStart(const MappedFile& store, std::int64_t page) {
    const char* pos = store.begin();
    const char* const end = store.end();
    for (std::int64_t mark = 1; mark < page; ++mark) {
        pos = static_cast<const char*>(
            std::memchr(pos, TicketsFile::PageMark, static_cast<std::size_t>(end - pos)));
        if (pos == nullptr)
            return nullptr;
        ++pos;
    }
    return pos;
}

} // namespace

void LoadTicketPage(std::int64_t page, Query& query, const std::string& path, const QString& table) {
    query.SetSQL(QStringLiteral("Select * from ") + table);
    std::error_code ec;
    if (page < 1 || !std::filesystem::exists(path, ec)) {
        query.Open();
        return;
    }
    MappedFile store;
    if (!store.open(path)) {
        query.Open();
        throw TicketsError("File error!");
    }

    // The rows go in within one transaction, then the query is opened on the table.
    const std::int64_t firstId = (page - 1) * TicketsFile::TicketsPerPage;
    const char* start = store.size() == 0 ? nullptr : PageStart(store, page);
    if (start != nullptr) {
        TicketReader reader(start, store.end());
        bool inTransaction = false;
        try {
            for (int row = 1; row <= TicketsFile::TicketsPerPage && reader.Next() && reader.PageMarks() == 0;
                 ++row) {
                if (!inTransaction) {
                    query.SetSQL(QStringLiteral("begin"));
                    query.ExecSQL();
                    inTransaction = true;
                }
                query.SetSQL(QStringLiteral("insert into ") + table + QStringLiteral(" values (?, ?, ?)"));
                query.SetParams({QString::number(firstId + row), NumbersText(reader.Numbers()),
                                 reader.IsTagged() ? QStringLiteral("x") : QStringLiteral(" ")});
                query.ExecSQL();
            }
            if (inTransaction) {
                query.SetSQL(QStringLiteral("commit"));
                query.ExecSQL();
            }
        } catch (...) {
            if (inTransaction) {
                query.SetSQL(QStringLiteral("rollback"));
                try {
                    query.ExecSQL();
                } catch (...) {
                }
            }
            query.SetSQL(QStringLiteral("Select * from ") + table);
            throw;
        }
    }
    query.SetSQL(QStringLiteral("Select * from ") + table);
    query.Open();
}
