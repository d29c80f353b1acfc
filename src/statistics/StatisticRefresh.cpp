#include "statistics/StatisticRefresh.h"

#include "common/ParseRangeList.h"
#include "data/DrawingsFile.h"
#include "filtering/Selection.h"
#include "platform/StrToInt.h"
#include "platform/Trim.h"

#include <exception>

std::vector<DrawingRow> LoadStatisticRange(const QString& drawingsPath, int from, int to) {
    return DrawingsBetween(DrawingRowsOf(LoadDrawingsLines(drawingsPath)), from, to);
}

void ParseStatisticRange(StatisticInput& input) {
    input.numbers.clear();
    input.selections.clear();
    input.numbers.reserve(input.rows.size());
    input.selections.reserve(input.rows.size());
    for (const DrawingRow& row : input.rows) {
        try {
            input.numbers.push_back(ParseRangeList(Trim(row.numbersText)));
        } catch (const EConvertError& error) {
            input.numbers.clear();
            input.selections.clear();
            throw StatisticError("Drawing " + row.dateKey.toStdString() + ": " + error.what());
        }
        input.selections.push_back(SelectByPositions(input.numbers.back(), input.positions));
    }
}

void WriteStatisticTable(Connection& db, const QString& table, const std::vector<DrawingRow>& rows,
                         const StatisticFields& fields, const std::function<void()>& step) {
    const int width = static_cast<int>(db.TableFields(table).size());
    const QVariant null(QMetaType::fromType<QString>());
    db.InTransaction([&] {
        db.Exec(QStringLiteral("delete from \"%1\"").arg(table));
        QStringList marks;
        for (int i = 0; i < width; ++i)
            marks << QStringLiteral("?");
        PreparedStatement insert(
            db, QStringLiteral("insert into \"%1\" values (%2)").arg(table, marks.join(QLatin1Char(','))));
        const int pageFields = fields.FieldCount();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (step)
                step();
            insert.Bind(0, rows[r].dateKey);
            if (width > 1)
                insert.Bind(1, rows[r].numbersText.isNull() ? null : QVariant(rows[r].numbersText));
            const int row = static_cast<int>(r);
            for (int f = 2; f < width; ++f) {
                const std::string_view text =
                    f - 2 < pageFields && row < fields.Rows() ? fields.Text(row, f - 2) : std::string_view();
                insert.Bind(f, text.empty() ? null
                                            : QVariant(QString::fromUtf8(
                                                  text.data(), static_cast<qsizetype>(text.size()))));
            }
            insert.Run();
        }
    });
}

StatisticOutcome RefreshStatisticPage(Connection& db, const StatisticPage& page, StatisticInput& input,
                                      const std::function<void()>& step) {
    StatisticOutcome outcome;
    outcome.drawings = static_cast<int>(input.rows.size());
    if (page.grid[0] == '\0') { // the report page has no table
        ParseStatisticRange(input);
        if (page.report != nullptr)
            outcome.report = page.report(input);
        return outcome;
    }
    StatisticTable own;
    StatisticFields fields;
    std::exception_ptr failure;
    try {
        ParseStatisticRange(input);
        if (page.compute != nullptr)
            fields = page.compute(input);
        else if (page.ownRows != nullptr)
            own = page.ownRows(input);
    } catch (...) {
        failure = std::current_exception();
        fields = StatisticFields();
        own = StatisticTable();
    }
    if (page.ownRows != nullptr && !failure)
        WriteStatisticTable(db, QString::fromLatin1(page.table), own.rows, own.fields, step);
    else
        WriteStatisticTable(db, QString::fromLatin1(page.table), input.rows, fields, step);
    if (failure)
        std::rethrow_exception(failure);
    return outcome;
}
