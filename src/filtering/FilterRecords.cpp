/*
 * Turns the checked rows of the Filters table into the records a filtering run works on.
 * ReadCheckedFilterRows copies the rows out of the database as text; AddFilterRecord then takes
 * one such row, picks a path by its type and converts the text. A record is built in a local
 * variable and appended only once its parsing has succeeded, so a row that cannot be parsed leaves
 * the list untouched, half-read rows included.
 */
#include "FilterRecords.h"

#include "common/ParseRangeList.h"
#include "filtering/AdvancedMemo.h"
#include "filtering/GroupMemo.h"
#include "platform/Database.h"
#include "platform/StrToInt.h"

namespace {

QString FilterMessage(const QString& caption, const char* what) {
    return QStringLiteral("Filter Name: [") + caption + QStringLiteral("] ") + QLatin1String(what);
}

// Reads the memo of a set or drawing filter with the parser of its kind.
void ParseSetMemo(TFilters_Structure& r, const std::string& memo) {
    switch (r.Condition_Tag) {
    case 25:
    case 26:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 39:
        ParseGroupMemo(memo, r.RowSets, r.RowPositions, r.RowValues, r.RowLogic);
        break;
    case 27:
        ParseMustContainMemo(memo, r.RowSets, r.RowPositions, r.RowLogic);
        break;
    case 28:
        ParseLockedNumbersMemo(memo, r.SubKinds, r.RowSets, r.RowPositions, r.RowValues, r.RowLogic);
        break;
    // This kind has one position list for the whole record, so Positions is filled instead of
    // RowPositions, and RowLogic stays as constructed.
    case 38:
        ParseHistoryDrawingsMemo(memo, r.RowSets, r.Positions, r.RowValues);
        break;
    default:
        break;
    }
}

} // namespace

std::vector<FilterRow> ReadCheckedFilterRows(Query& query) {
    query.Close();
    query.SetSQL(QStringLiteral("select * from Filters where Checked='1'"));
    query.Open();
    query.First();
    // A column the result lacks reads as empty text instead of failing, so it is handled like a
    // blank field further on.
    auto field = [&query](const char* name) {
        const int index = query.FieldIndex(QLatin1String(name));
        return index < 0 ? QString() : query.FieldText(index);
    };
    std::vector<FilterRow> rows;
    // The braces fill FilterRow by position, so this order has to follow the order of its members;
    // all are QString, and a swap would still compile.
    for (; !query.Eof(); query.Next())
        rows.push_back({field("Condition_Type"), field("Condition"), field("Condition_Caption"),
                        field("Condition_Tag"), field("IncludePos"), field("HoldRemove"),
                        field("Condition_Memo")});
    return rows;
}

QString AddFilterRecord(const FilterRow& row, int ticketLength, std::vector<TFilters_Structure>& records) {
    const QString& caption = row.Condition_Caption;
    const QString& type = row.Condition_Type;
    if (type != QLatin1String("1") && type != QLatin1String("2") && type != QLatin1String("3"))
        return {};
    if (row.Condition.isEmpty())
        return FilterMessage(caption, "condition is empty!");

    TFilters_Structure r;
    r.Condition_Caption = caption;
    // Any text but "1", an empty one included, reverses the filter: it then passes the tickets for
    // which its test does not hold.
    r.Hold = row.HoldRemove == QLatin1String("1");
    r.PassCount = 0;
    if (type == QLatin1String("1")) {
        try {
            r.Values = ParseRangeList(row.Condition);
        } catch (const std::exception&) {
            return FilterMessage(caption, "condition formate error!");
        }
        r.Condition_Type = StrToInt(type);
        r.Condition_Tag = StrToInt(row.Condition_Tag);
        // The positions the test looks at: a filter without them (the shipped rows hold a single
        // blank) is reported by name and not taken. A text that is no number list raises its
        // conversion error.
        if (row.IncludePos.trimmed().isEmpty())
            return FilterMessage(caption, "positions are empty!");
        r.Positions = ParseRangeList(row.IncludePos);
        // Copied, not moved, because the loop below still reads r.Positions. With a ticketLength
        // of 6, a position of 7 gives the message after the append.
        records.push_back(r);
        for (int p : r.Positions)
            if (p > ticketLength)
                return FilterMessage(caption, "positon formate error!");
        return {};
    }
    if (type == QLatin1String("2")) {
        try {
            // The kind comes first because the parser takes it as an argument. Inside the try, a
            // std::exception from its conversion becomes the message; the type "3" path converts
            // the kind before its try, so there the exception reaches the caller.
            r.Condition_Tag = StrToInt(row.Condition_Tag);
            ParseAdvancedMemo(r.Condition_Tag, row.Condition_Memo.toStdString(), r.SubKinds, r.RowPositions,
                              r.RowValues, r.RowLogic);
        } catch (const std::exception&) {
            return FilterMessage(caption, "condition formate error!");
        }
        r.Condition_Type = StrToInt(type);
        records.push_back(std::move(r));
        return {};
    }
    r.Condition_Type = StrToInt(type);
    r.Condition_Tag = StrToInt(row.Condition_Tag);
    try {
        ParseSetMemo(r, row.Condition_Memo.toStdString());
    } catch (const std::exception&) {
        return FilterMessage(caption, "condition formate error!");
    }
    records.push_back(std::move(r));
    return {};
}
