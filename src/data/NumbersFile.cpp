#include "NumbersFile.h"

#include "DrawingsFile.h"

#include <algorithm>
#include <set>

QString NumbersFileName(const QString& chosen) {
    return chosen.endsWith(QLatin1String(".Num"), Qt::CaseSensitive) ? chosen
                                                                     : chosen + QStringLiteral(".Num");
}

void SaveNumbersFile(const QString& path, const QString& selection) {
    SaveDrawingsLines(path, {selection.trimmed()}); // text lines, CR LF, written whole
}

QString ReadNumbersFileLine(const QString& path) {
    const QStringList lines = LoadDrawingsLines(path);
    return lines.isEmpty() ? QString() : lines.first();
}

std::vector<int> CollectRecentNumbers(const QList<DrawingLine>& drawings, int selected, int n) {
    const int count = std::clamp<int>(selected + 1, 0, static_cast<int>(drawings.size()));
    std::set<int> numbers;
    for (int j = 1; j <= n && count - j >= 0; ++j)
        numbers.insert(drawings[count - j].numbers.begin(), drawings[count - j].numbers.end());
    return {numbers.begin(), numbers.end()};
}
