#pragma once

// Helpers for driving the main window's generators and tickets grid in tests.

#include "StoreBytes.h"
#include "support/MainWindowFixture.h"

#include "data/LotteryState.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

// Readable Qt texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << '{' << texts.join(QStringLiteral(", ")).toStdString() << '}';
}

// A shown main window of a lottery of `from` numbers, `match` drawn and `bonus` bonus balls.
// `settings` is written as the lottery's Current_Set.ini before the window is shown ("": the
// program's template).
inline TfrmMaim& ShowTestLottery(MainWindowFixture& f, int from, int match, int bonus = 0,
                                 const std::string& settings = std::string()) {
    WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")),
               "[PlayLottery]\r\nLotteryName=Test\r\nFrom=" + std::to_string(from) +
                   "\r\nMatch=" + std::to_string(match) + "\r\nBouns=" + std::to_string(bonus) +
                   "\r\nLotteryFile=Test.Txt\r\n");
    if (!settings.empty())
        WriteBytes(f.dir().file(QStringLiteral("Test/Current_Set.ini")), settings);
    return f.show();
}

// Empties the program folder's wheel designs, so that a test lists only the designs it writes.
inline void ClearWheelDesigns(MainWindowFixture& f) {
    QDir formula(f.dir().file(QStringLiteral("Formula")));
    formula.removeRecursively();
    QDir().mkpath(formula.path());
}

// Writes a wheel design into the program folder's Formula folder.
inline void WriteDesign(MainWindowFixture& f, const QString& name, const std::string& bytes) {
    WriteBytes(f.dir().file(QStringLiteral("Formula/") + name), bytes);
}

inline void Pick(TfrmMaim& w, std::initializer_list<int> numbers) {
    for (int n : numbers)
        w.RzButton[n - 1]->click();
}

inline QString StorePath(MainWindowFixture& f) {
    return f.dir().file(QStringLiteral("Data/Tickets.Txt"));
}

// One row of the tickets grid as the user sees it.
struct GridRow {
    QString id, tickets, tag;
    bool operator==(const GridRow&) const = default;
};
inline void PrintTo(const GridRow& row, std::ostream* os) {
    *os << '[' << row.id.toStdString() << " | " << row.tickets.toStdString() << " | " << row.tag.toStdString()
        << ']';
}

inline std::vector<GridRow> GridRows(const TfrmMaim& w) {
    std::vector<GridRow> rows;
    const QAbstractItemModel* model = w.DBGridEhTickets->model();
    for (int r = 0; model != nullptr && r < model->rowCount(); ++r)
        rows.push_back({model->index(r, 0).data().toString(), model->index(r, 1).data().toString(),
                        model->index(r, 2).data().toString()});
    return rows;
}

// The ids shown by the grid, first and last ("" when it is empty).
inline std::pair<QString, QString> GridIdRange(const TfrmMaim& w) {
    const std::vector<GridRow> rows = GridRows(w);
    if (rows.empty())
        return {};
    return {rows.front().id, rows.back().id};
}

// The numbers as the grid and ticket lines show them: two digits joined by blanks.
inline QString NumbersText(const std::vector<int>& numbers) {
    QStringList texts;
    for (int n : numbers)
        texts << NumberText(n);
    return texts.join(QLatin1Char(' '));
}

// Every combination of k of the numbers, in lexicographic order of their places.
inline std::vector<std::vector<int>> Combinations(const std::vector<int>& numbers, int k) {
    std::vector<std::vector<int>> out;
    std::vector<int> current;
    auto walk = [&](auto&& self, std::size_t from) -> void {
        if (static_cast<int>(current.size()) == k) {
            out.push_back(current);
            return;
        }
        for (std::size_t i = from; i < numbers.size(); ++i) {
            current.push_back(numbers[i]);
            self(self, i + 1);
            current.pop_back();
        }
    };
    walk(walk, 0);
    return out;
}

inline std::string StoreOf(const std::vector<std::vector<int>>& tickets) {
    std::vector<std::string> bytes;
    for (const std::vector<int>& t : tickets)
        bytes.push_back(TicketBytes(t));
    return StoreBytes(bytes);
}

// What the user sees of the tickets store besides the grid.
struct StoreView {
    QString pages, total, hint;
    long long currentPage;
};
inline StoreView ViewOf(const TfrmMaim& w) {
    return {w.LabelPage->text(), w.LabelTotal->text(), w.DBGridEhTickets->toolTip(), CurrentPage};
}
inline void ExpectSameView(const StoreView& a, const StoreView& b, const std::string& what) {
    EXPECT_EQ(a.pages, b.pages) << what;
    EXPECT_EQ(a.total, b.total) << what;
    EXPECT_EQ(a.hint, b.hint) << what;
    EXPECT_EQ(a.currentPage, b.currentPage) << what;
}

// The box that ends a generation of `tickets` tickets ("1 line", "2 lines").
inline QString GeneratedTip(qsizetype tickets) {
    return QStringLiteral("Total Generates: %1!\nYou can use filters to further optimize!")
        .arg(tickets == 1 ? QStringLiteral("1 line") : QStringLiteral("%1 lines").arg(tickets));
}
