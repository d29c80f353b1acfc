#pragma once

#include "support/MainWindowFixture.h"

#include "data/LotteryState.h"
#include "platform/Controls.h"

#include <QPlainTextEdit>
#include <QPushButton>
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

// A shown main window of a lottery with `from` numbers, `match` drawn and `bonus` bonus balls.
inline TfrmMaim& ShowLottery(MainWindowFixture& f, int from, int match, int bonus = 0) {
    WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")),
               "[PlayLottery]\r\nLotteryName=Test\r\nFrom=" + std::to_string(from) +
                   "\r\nMatch=" + std::to_string(match) + "\r\nBouns=" + std::to_string(bonus) +
                   "\r\nLotteryFile=Test.Txt\r\n");
    return f.show();
}

// The numbers whose buttons on the main window are picked, ascending.
inline std::vector<int> PickedNumbers(const TfrmMaim& w) {
    std::vector<int> numbers;
    for (QPushButton* b : w.NumberButtons())
        if (FontColor(b) == TfrmMaim::kPicked)
            numbers.push_back(Tag(b));
    return numbers;
}

inline QStringList InfoLines(const TfrmMaim& w) {
    return w.MemInfo->toPlainText().split(QLatin1Char('\n'));
}

// Clicks the number buttons of the main window, as the user would.
inline void ClickNumbers(TfrmMaim& w, std::initializer_list<int> numbers) {
    for (int n : numbers)
        w.RzButton[n - 1]->click();
}

// "01 02 ... " for first..last, each text followed by a blank.
inline QString RunText(int first, int last) {
    QString text;
    for (int n = first; n <= last; ++n)
        text += NumberText(n) + QLatin1Char(' ');
    return text;
}
