#pragma once

// The pages of the statistics window as the core sees them: what a page computation is given (the
// drawings of the range, parsed once), what it gives back (its field texts for every row), and the
// page map that names each page's table, grid, chart and computation.

#include "data/DrawingsRange.h"
#include "metrics/DrawingMetric.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The drawings of the range, oldest first, and the window's settings.
struct StatisticInput {
    std::vector<DrawingRow> rows;          // date key and numbers text (untrimmed) of each drawing
    std::vector<std::vector<int>> numbers; // each drawing's numbers: its trimmed text, parsed
    std::vector<int> positions;            // the marked 1-based positions, ascending (may be empty)
    DrawingSelections selections;          // each drawing's numbers at the positions, in position order
    int maxNumber = 49;                    // the lottery's highest number
    int rangeCount = 5;                    // the Range page's box ("2" .. "15")
    int divisor = 3;                       // the Divided page's box ("3" .. "10")
};

// A page's values, FieldCount() texts a row, row after row. An empty text is a field the page
// leaves empty (written as NULL).
// Most pages give, for every row of the range, its fields 2, 3, ...; the table then holds one row
// per drawing, its date key and numbers text in fields 0 and 1, and a row the page adds after the
// range (Hot-Cold's row for the next drawing) has those two fields empty.
// A page with rows of its own (Locked Number: one row per number) gives whole rows (wholeRows):
// its texts are fields 0, 1, ... and the table holds exactly its rows.
class StatisticFields {
public:
    explicit StatisticFields(int fieldCount = 0, bool wholeRows = false);

    int FieldCount() const { return fieldCount_; }
    bool WholeRows() const { return wholeRows_; }
    int Rows() const;

    // Appends the next field of the row being filled; fields past FieldCount() are dropped.
    void Add(std::string_view text);
    // Completes the row being filled, the fields not given left empty.
    void EndRow();
    // Appends a whole row: the values in field order; fields past them stay empty, values past
    // FieldCount() are dropped.
    void AddRow(std::span<const std::string> values);

    // The text of the field-th text of row `row` (field 2 + field of the table; field `field` of
    // whole rows).
    std::string_view Text(int row, int field) const;

private:
    int fieldCount_;
    bool wholeRows_;
    int rows_ = 0;
    int filled_ = 0; // fields of the row being filled
    std::string text_;
    std::vector<std::uint32_t> ends_; // end of each field's text in text_
};

// A page computation: the page's fields for every row of the range (one row per drawing, in
// order). It raises an error with a message for the user on input it cannot measure.
using StatisticComputation = StatisticFields (*)(const StatisticInput& input);
// The computation of a page that writes a text report instead of a table.
using StatisticReport = std::string (*)(const StatisticInput& input);

struct StatisticPage {
    const char* caption;      // tab caption, as shown
    const char* table;        // result table
    const char* grid;         // result grid's object name ("" on the report page)
    const char* chart;        // page chart's object name ("" when the page has none)
    const char* distribution; // distribution grid's object name ("" when the page has none)
    const char* title;        // chart title passed on a cell click ("" without a chart)
    // The page's values (nullptr on the report page).
    StatisticComputation compute;
    // The report page's text (page 16); nullptr on the table pages.
    StatisticReport report;
};

constexpr int kStatisticPageCount = 17;
constexpr int kLockedNumberPage = 13;
constexpr int kReportPage = 16;

// The first columns of a page's table that its grid keeps in place when it scrolls sideways, and
// that its print repeats on every page across: the drawing's date and numbers; on the Locked Number
// page, whose rows are numbers, the number.
constexpr int FrozenColumnsOf(int page) {
    return page == kLockedNumberPage ? 1 : 2;
}

// The page map, by page index 0 .. 16.
const std::array<StatisticPage, kStatisticPageCount>& StatisticPages();
