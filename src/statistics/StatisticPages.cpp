// The page map of the statistics window: one entry per page, in tab order.
#include "statistics/StatisticPage.h"

#include "statistics/DividedMultipleStat.h"
#include "statistics/DrawingPages.h"
#include "statistics/HotColdStat.h"
#include "statistics/LockedNumberStat.h"
#include "statistics/MetricPages.h"
#include "statistics/NumberHitsStat.h"
#include "statistics/OddEvenLowHighStat.h"
#include "statistics/PriorDrawingsStat.h"
#include "statistics/RangeStat.h"
#include "statistics/SumStat.h"

// An entry's position is its page number. The tabs and the Switch menu follow this order,
// kLockedNumberPage (13) and kReportPage (16) point into it, and BuildPages tests for 3, 9 and 11,
// so moving an entry means changing all of these. Each entry sets either `compute` or `report` and
// leaves the other null. A page without a chart, such as 1 or 13, uses empty strings and not null,
// because BuildPages reads the first character of the chart name.
const std::array<StatisticPage, kStatisticPageCount>& StatisticPages() {
    // Built on the first call and kept until the program ends, so references to entries stay
    // valid. The array's size is fixed: a surplus entry does not compile, but a forgotten one
    // compiles and leaves null pointers in the last place.
    static const std::array<StatisticPage, kStatisticPageCount> pages = {{
        {"Base", "ComprehensiveAnalyze", "comDBGridEh", "comChart2", "DBGridEh1", "Base", CalcBaseStat,
         nullptr},
        {"Drawings Distributing", "DrawingsDistributing", "distributingDBGridEh", "", "", "",
         CalcDistributingStat, nullptr},
        {"Drawings", "DrawingsNumber", "drawingsDBGridEh", "drawingsChart2", "DBGridEh5", "Drawings",
         CalcDrawingsStat, nullptr},
        {"Hot-Cold ", "hotcold", "hotcoldDBGridEh", "hotcoldChart2", "DBGridEh7", "Hot-Cold", CalcHotColdStat,
         nullptr},
        {"Odd-Even", "OddEven", "oddevenDBGridEh", "oddevenChart2", "DBGridEh3", "Odd-Even", CalcOddEvenStat,
         nullptr},
        {"Low-High", "BigSmall", "bigsmallDBGridEh", "bigsmallChart2", "DBGridEh4", "Low-High",
         CalcLowHighStat, nullptr},
        {"Successive", "BeJoined", "bejoinedDBGridEh", "bejoinedChart2", "DBGridEh2", "Successive",
         CalcSuccessiveStat, nullptr},
        {"Sum", "SumA", "sumDBGridEh", "sumChart2", "DBGridEh6", "Sum", CalcSumStat, nullptr},
        {"Distance", "Apart", "apartDBGridEh", "disChart2", "DBGridEh8", "Distance", CalcDistanceStat,
         nullptr},
        {"Range", "IntervalA", "intervalDBGridEh", "intervalChart2", "DBGridEh10", "Range", CalcRangeStat,
         nullptr},
        {"AC", "ACA", "acDBGridEh", "acChart2", "DBGridEh9", "AC", CalcACStat, nullptr},
        {"Divided", "Residue", "divDBGridEh", "divChart2", "DBGridEh11", "Divided", CalcDividedStat, nullptr},
        {"Multiple", "Multiple", "multipleDBGridEh", "muChart2", "DBGridEh12", "Multiple", CalcMultipleStat,
         nullptr},
        {"Locked Number", "AppearCount", "appearDBGridEh", "", "", "", CalcLockedNumberStat, nullptr},
        {"Prior Drawings", "BeforeDrawings", "beforedrawingsDBGridEh", "priChart2", "DBGridEh13",
         "Drawings Analyze", CalcPriorDrawingsStat, nullptr},
        {"Units Number", "UnitsNumbers", "unitsnumberDBGridEh", "unitsChart2", "DBGridEh14",
         "Units Number Analyze", CalcUnitsNumberStat, nullptr},
        {"Lotto Number Hits ", "NumbersHits", "", "", "", "", nullptr, CalcNumberHitsStat},
    }};
    return pages;
}
