/*
 * Keeps a table of texts as one joined string plus the end offset of every cell, filled in row
 * order through Add and EndRow and read back by Text.
 */
#include "statistics/StatisticPage.h"

#include <stdexcept>

StatisticFields::StatisticFields(int fieldCount, bool wholeRows)
    : fieldCount_(fieldCount > 0 ? fieldCount : 0), wholeRows_(wholeRows) {}

int StatisticFields::Rows() const {
    return rows_;
}

void StatisticFields::Add(std::string_view text) {
    // Values beyond the row's last field are dropped, so they cannot shift the following rows.
    if (filled_ >= fieldCount_)
        return;
    text_.append(text);
    if (text_.size() > UINT32_MAX)
        throw std::length_error("Too much statistics text.");
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    ++filled_;
}

void StatisticFields::EndRow() {
    // Text finds a cell by multiplication, so each finished row must own exactly fieldCount_
    // offsets.
    while (filled_ < fieldCount_)
        Add({});
    filled_ = 0;
    ++rows_;
}

void StatisticFields::AddRow(std::span<const std::string> values) {
    for (const std::string& value : values)
        Add(value);
    EndRow();
}

std::string_view StatisticFields::Text(int row, int field) const {
    if (row < 0 || field < 0 || field >= fieldCount_ || row >= rows_)
        return {};
    const std::size_t cell = static_cast<std::size_t>(row) * static_cast<std::size_t>(fieldCount_) +
                             static_cast<std::size_t>(field);
    // A cell begins where the one before it ended, across rows too: "7" and "12" have the ends 1
    // and 3.
    const std::uint32_t begin = cell == 0 ? 0 : ends_[cell - 1];
    return std::string_view(text_).substr(begin, ends_[cell] - begin);
}
