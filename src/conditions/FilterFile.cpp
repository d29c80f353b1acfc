#include "conditions/FilterFile.h"

#include "common/ParseRangeList.h"
#include "data/DrawingsFile.h"
#include "platform/SafeFileWriter.h"
#include "platform/StrToInt.h"
#include "platform/Trim.h"

#include <QFile>

namespace {

void AppendLine(QByteArray& bytes, const QString& line) {
    bytes += line.toLatin1();
    bytes += "\r\n";
}

} // namespace

QByteArray FilterFileBytes(const FilterFileContent& content) {
    QByteArray bytes;
    AppendLine(bytes, content.positions);
    if (content.logic)
        AppendLine(bytes, *content.logic);
    for (const QString& row : content.rows)
        AppendLine(bytes, row);
    return bytes;
}

FilterFileContent ParseFilterFile(const QByteArray& bytes, bool withLogic) {
    QStringList lines = DrawingsLinesOf(bytes);
    if (lines.isEmpty())
        throw FilterFileError("The filter file is empty.");
    FilterFileContent content;
    content.positions = lines.takeFirst();
    try {
        content.positionList = ParseRangeList(Trim(content.positions));
    } catch (const EConvertError&) {
        throw FilterFileError("The positions line of the filter file is no number list: \"" +
                              content.positions.toStdString() + "\"");
    }
    if (withLogic) {
        if (lines.isEmpty())
            throw FilterFileError("The filter file has no logical condition line.");
        const QString logic = lines.takeFirst();
        if (logic.isEmpty() || logic.at(0) < QLatin1Char('0') || logic.at(0) > QLatin1Char('9'))
            throw FilterFileError(
                "The logical condition line of the filter file does not begin with a digit: \"" +
                logic.toStdString() + "\"");
        content.logic = logic;
    }
    content.rows = lines;
    return content;
}

QString FilterFileName(const QString& chosen) {
    return chosen.endsWith(QStringLiteral(".Ffl"), Qt::CaseSensitive) ? chosen
                                                                      : chosen + QStringLiteral(".Ffl");
}

void WriteFilterFile(const QString& path, const FilterFileContent& content) {
    const QByteArray bytes = FilterFileBytes(content);
    SafeFileWriter writer(QFile::encodeName(path).toStdString());
    writer.write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!writer.commit())
        throw FilterFileError("Cannot write file: " + path.toStdString());
}

FilterFileContent ReadFilterFile(const QString& path, bool withLogic) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FilterFileError("Cannot open file: " + path.toStdString());
    return ParseFilterFile(file.readAll(), withLogic);
}
