#include "statistics/PageFields.h"

#include "common/ParseRangeList.h"
#include "filtering/Selection.h"
#include "platform/StrToInt.h"
#include "platform/Trim.h"

SelectedDrawings SelectRangeDrawings(const std::vector<DrawingRow>& rows, const std::vector<int>& positions) {
    SelectedDrawings drawings;
    drawings.reserve(rows.size());
    for (const DrawingRow& row : rows) {
        try {
            drawings.push_back(SelectByPositions(ParseRangeList(Trim(row.numbersText)), positions));
        } catch (const EConvertError& error) {
            throw EConvertError("Drawing " + row.dateKey.toStdString() + ": " + error.what());
        }
    }
    return drawings;
}
