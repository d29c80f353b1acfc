#pragma once

// Helpers for driving the main window's filter pages and the filters assistant in tests.

#include "tickets/TicketsWindowFixture.h"

#include "data/DataMod.h"

#include <QDate>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVariant>

// A shown main window of a 6-of-49 lottery (bonus balls as given) whose drawings file holds the
// lines; the lottery's folder exists beforehand unless `newFolder`, so nothing is measured at show.
inline TfrmMaim& ShowFilterLottery(MainWindowFixture& f, const QStringList& drawingLines, int bonus = 0,
                                   bool newFolder = false) {
    std::string bytes;
    for (const QString& line : drawingLines)
        bytes += line.toStdString() + "\r\n";
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), bytes);
    if (!newFolder)
        QDir().mkpath(f.dir().file(QStringLiteral("Test")));
    TfrmMaim& w = f.create();
    w.DefaultConditionsPause = nullptr;
    return ShowTestLottery(f, 49, 6, bonus);
}

// The first value of the first row an SQL text gives on the main database ("<none>" for no row).
inline QString SqlValue(const QString& sql, const QVariantList& params = {}) {
    QSqlQuery query(DataMod->daConnect.Handle());
    query.prepare(sql);
    for (const QVariant& p : params)
        query.addBindValue(p);
    query.exec();
    return query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

// One field of the Filters row of a kind (the row's ID is its kind).
inline QString FilterField(int kind, const char* field) {
    return SqlValue(QStringLiteral("select %1 from Filters where ID = ?").arg(QLatin1String(field)), {kind});
}

inline int CountRows(const QString& where) {
    return SqlValue(QStringLiteral("select count(*) from Filters where ") + where).toInt();
}

// Drawing lines "M/D/YYYY a b c d e f", one a day from 1/1/2012, with the numbers given per drawing.
inline QStringList DrawingLines(const std::vector<std::vector<int>>& drawings) {
    QStringList lines;
    QDate date(2012, 1, 1); // one drawing a day
    for (const auto& numbers : drawings) {
        QString line = QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
        date = date.addDays(1);
        for (int n : numbers)
            line += QLatin1Char(' ') + NumberText(n);
        lines << line;
    }
    return lines;
}

// n drawings of 6 numbers, drawing i holding i .. i+5 (wrapped within 1..49).
inline QStringList CountedDrawings(int n) {
    std::vector<std::vector<int>> drawings;
    for (int i = 0; i < n; ++i) {
        std::vector<int> numbers;
        for (int k = 0; k < 6; ++k)
            numbers.push_back((i + k) % 49 + 1);
        drawings.push_back(numbers);
    }
    return DrawingLines(drawings);
}
