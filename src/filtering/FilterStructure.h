#pragma once

// One filter prepared for a filtering run: everything the per-ticket test of its kind needs, taken
// from one row of the Filters table, so that the run never goes back to the database.

#include "filtering/LogicList.h"

#include <QString>
#include <cstdint>
#include <vector>

struct TFilters_Structure {
    std::vector<int> Values;    // accepted measures of a base filter
    std::vector<int> Positions; // 1-based ticket positions of a base filter; kind 38: compared positions
    bool Hold = true;           // true: a ticket passes when the test holds; false: when it does not
    int Condition_Tag = 0;      // the filter kind; it alone chooses the test
    int Condition_Type = 0;     // 1 base, 2 advanced rows (22-24), 3 set and drawing kinds (25-39)
    QString Condition_Caption;  // the filter's name, as the report shows it
    std::int64_t PassCount = 0; // tickets that passed this filter in a run
    std::vector<int> SubKinds;  // per row: sub-kind (22-24) or lock key (28)
    std::vector<std::vector<int>> RowSets;      // per row: number set; kind 38: one per past drawing
    std::vector<std::vector<int>> RowPositions; // per row: 1-based positions
    std::vector<std::vector<int>> RowValues;    // per row: accepted values or counts; kind 38: one list
    LogicList RowLogic;                         // how the rows' results combine
};
