#include "GridWriters.h"

#include "platform/Paths.h"
#include "platform/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <xlsxwriter.h>

namespace {

void AppendLine(std::string& out, const QStringList& cells) {
    out += cells.join(QLatin1Char('\t')).toStdString();
}

std::string Escaped(const QString& text) {
    return text.toHtmlEscaped().toStdString();
}

void AppendHtmlRow(std::string& out, const QStringList& cells, const char* cellTag) {
    out += "<tr>";
    for (const QString& cell : cells) {
        out += '<';
        out += cellTag;
        out += '>';
        out += Escaped(cell);
        out += "</";
        out += cellTag;
        out += '>';
    }
    out += "</tr>\r\n";
}

bool WriteCells(lxw_worksheet* sheet, lxw_row_t row, const QStringList& cells, lxw_format* format) {
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const std::string text = cells[column].toStdString();
        if (worksheet_write_string(sheet, row, static_cast<lxw_col_t>(column), text.c_str(), format) !=
            LXW_NO_ERROR)
            return false;
    }
    return true;
}

} // namespace

std::string GridTextBytes(const GridTexts& grid) {
    std::string out;
    AppendLine(out, grid.titles);
    for (const QStringList& row : grid.rows) {
        out += "\r\n";
        AppendLine(out, row);
    }
    return out;
}

std::string GridHtmlBytes(const GridTexts& grid) {
    std::string out =
        "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n</head>\r\n<body>\r\n"
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n";
    AppendHtmlRow(out, grid.titles, "th");
    for (const QStringList& row : grid.rows)
        AppendHtmlRow(out, row, "td");
    out += "</table>\r\n</body>\r\n</html>\r\n";
    return out;
}

bool WriteGridText(const QString& path, const GridTexts& grid) {
    return WriteFileSafely(path.toStdString(), GridTextBytes(grid));
}

bool WriteGridHtml(const QString& path, const GridTexts& grid) {
    return WriteFileSafely(path.toStdString(), GridHtmlBytes(grid));
}

bool WriteGridXlsx(const QString& path, const GridTexts& grid) {
    // The workbook is built in a scratch file beside the target, then put in its place whole.
    QTemporaryFile scratch(QFileInfo(path).absolutePath() + QStringLiteral("/XXXXXX.xlsx"));
    if (!scratch.open())
        return false;
    const std::string scratchPath = QDir::toNativeSeparators(scratch.fileName()).toStdString();
    scratch.close();

    lxw_workbook* book = workbook_new(scratchPath.c_str());
    if (book == nullptr)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    bool ok = sheet != nullptr && WriteCells(sheet, 0, grid.titles, bold);
    for (qsizetype row = 0; ok && row < grid.rows.size(); ++row)
        ok = WriteCells(sheet, static_cast<lxw_row_t>(row + 1), grid.rows[row], nullptr);
    ok = workbook_close(book) == LXW_NO_ERROR && ok;
    if (!ok)
        return false;

    QFile built(scratch.fileName());
    if (!built.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = built.readAll();
    built.close();
    return WriteFileSafely(path.toStdString(), std::string_view(bytes.constData(), bytes.size()));
}

QString GridExportFileName(const QString& chosen, int kind) {
    static const char* const extensions[] = {"", ".txt", ".xlsx", ".html"};
    if (kind < GridAsText || kind > GridAsHtml)
        return chosen;
    const QString added = QLatin1String(extensions[kind]);
    const QString ext = ExtractFileExt(chosen);
    const QString capitalised = added.left(2).toUpper() + added.mid(2);
    if (ext == added || ext == added.toUpper() || ext == capitalised)
        return chosen;
    return chosen + added;
}
