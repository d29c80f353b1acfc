#include "DrawingsFile.h"

#include <QFile>

QStringList LoadDrawingsLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DrawingsFileError("Cannot open file \"" + path.toStdString() + "\".");
    QStringList lines;
    for (QByteArray line : file.readAll().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines << QString::fromUtf8(line);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the text after the last line end is no line
    return lines;
}

QString DrawingDateLabel(const QString& line) {
    int blank = line.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : line.left(blank);
}

QString DrawingNumbersText(const QString& line) {
    int blank = line.indexOf(QLatin1Char(' '));
    return blank < 0 ? line : line.mid(blank + 1);
}
