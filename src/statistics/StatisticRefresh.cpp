/*
 * Recomputes a statistics page and rewrites its table. RefreshStatisticPage leads:
 * ParseStatisticRange fills the input's numbers and selections from its rows, the page's own
 * function computes from them, and WriteStatisticTable puts the result in place of the old rows.
 * FollowDrawings stands apart from that path and carries the chosen range over to a changed list
 * of drawings.
 */
#include "statistics/StatisticRefresh.h"

#include "data/DrawingFit.h"
#include "filtering/Selection.h"

#include <algorithm>
#include <exception>

namespace {

// The item of `after` that holds the drawing item `item` of `before` named: the same occurrence of
// its date; `otherwise` when there is none.
int KeptItem(const QStringList& before, int item, const QStringList& after, int otherwise) {
    // An item of -1, as a list without a choice gives, ends here too.
    if (item < 0 || item >= before.size())
        return otherwise;
    const QString& date = before[item];
    // Counts the equal dates before the item. With before = A, B, B and item 2 this is 1, so in A,
    // B, B, C the match at 1 is passed over and the one at 2 returned.
    qsizetype occurrence = 0;
    for (qsizetype i = 0; i < item; ++i)
        occurrence += before[i] == date ? 1 : 0;
    // The count goes down only where the date matches, since && tests the date first.
    for (qsizetype i = 0; i < after.size(); ++i)
        if (after[i] == date && occurrence-- == 0)
            return static_cast<int>(i);
    return otherwise;
}

} // namespace

DrawingLists FollowDrawings(const DrawingLists& lists, const std::vector<DrawingRow>& drawings) {
    DrawingLists followed;
    followed.dates.reserve(static_cast<qsizetype>(drawings.size()));
    for (const DrawingRow& row : drawings)
        followed.dates << row.dateKey;
    if (followed.dates == lists.dates)
        return lists;
    // Each end falls back by itself, so a kept From can stand beside a default To; their order is
    // not checked here.
    const DrawingRangeItems start = DefaultDrawingRange(static_cast<int>(drawings.size()));
    followed.chosen = {KeptItem(lists.dates, lists.chosen.from, followed.dates, start.from),
                       KeptItem(lists.dates, lists.chosen.to, followed.dates, start.to)};
    return followed;
}

void ParseStatisticRange(StatisticInput& input) {
    // Cleared first, so that a second call on the same input does not append. Afterwards entry i
    // of both lists belongs to rows[i].
    input.numbers.clear();
    input.selections.clear();
    input.numbers.reserve(input.rows.size());
    input.selections.reserve(input.rows.size());
    for (const DrawingRow& row : input.rows) {
        input.numbers.push_back(row.numbers);
        input.selections.push_back(SelectByPositions(row.numbers, input.positions));
    }
}

void WriteStatisticTable(Connection& db, const QString& table, const std::vector<DrawingRow>& rows,
                         const StatisticFields& fields, const std::function<void()>& step) {
    // The insert names no columns, so it needs exactly one mark for each field the table has.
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
        // Fields 0 and 1 come from the range unless the page gives whole rows.
        const int first = fields.WholeRows() ? 0 : 2;
        // With 20 rows in the range and 25 from the page, 25 are written, the last five without
        // date and numbers.
        const std::size_t count = fields.WholeRows()
                                      ? static_cast<std::size_t>(fields.Rows())
                                      : std::max(rows.size(), static_cast<std::size_t>(fields.Rows()));
        for (std::size_t r = 0; r < count; ++r) {
            if (step)
                step();
            if (first == 2) {
                const bool inRange = r < rows.size();
                insert.Bind(0, inRange ? QVariant(rows[r].dateKey) : null);
                if (width > 1)
                    insert.Bind(1, inRange ? QVariant(rows[r].numbersText) : null);
            }
            const int row = static_cast<int>(r);
            for (int f = first; f < width; ++f) {
                // Table field f is the page's field f - first: with first = 2, field 10 reads the
                // page's field 8. Past the page's fields or rows the text stays empty.
                const std::string_view text = f - first < pageFields && row < fields.Rows()
                                                  ? fields.Text(row, f - first)
                                                  : std::string_view();
                // Each field is bound for every row, nulls included, so no row relies on what the
                // statement held before.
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
        outcome.report = page.report(input);
        return outcome;
    }
    StatisticFields fields;
    std::exception_ptr failure;
    // The error is held back, not passed on at once, so that the table is still rewritten for the
    // new range.
    try {
        ParseStatisticRange(input);
        fields = page.compute(input);
    } catch (...) {
        failure = std::current_exception();
        // Empty fields leave only the dates and numbers to write.
        fields = StatisticFields();
    }
    WriteStatisticTable(db, QString::fromLatin1(page.table), input.rows, fields, step);
    // Raised only after the write. If the write itself fails, its own error passes on instead and
    // this one is dropped.
    if (failure)
        std::rethrow_exception(failure);
    return outcome;
}
