#pragma once

// A shown main window of a test lottery whose drawings file the test writes, and helpers for
// driving the statistics window.

#include "support/MainWindowFixture.h"

#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "statistics/StatisticFormOpener.h"
#include "statistics/TstatisticForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>
#include <string>

// `count` drawings of 6 numbers and a bonus: drawing i (from 1) "1/<i>/2020" with the numbers
// i mod 40 + 1 .. + 5 and the bonus 49.
inline std::string TestHistory(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += "1/";
        text += std::to_string(i);
        text += "/2020";
        for (int k = 0; k < 6; ++k) {
            const int n = i % 40 + 1 + k;
            text += n < 10 ? " 0" : " ";
            text += std::to_string(n);
        }
        text += " 49\r\n";
    }
    return text;
}

// Shows the main window of a 6/49 lottery with one bonus ball and the given drawings file.
inline TfrmMaim& ShowStatisticLottery(MainWindowFixture& f, const std::string& drawings, int bonus = 1) {
    WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")),
               "[PlayLottery]\r\nLotteryName=Test\r\nFrom=49\r\nMatch=6\r\nBouns=" + std::to_string(bonus) +
                   "\r\nLotteryFile=Test.Txt\r\n");
    WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), drawings);
    return f.show();
}

// Runs the deferred deletes, so that a window freed on close is gone.
inline void DeleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Does what a user's choice of an item in a drop-down list does.
inline void ChooseItem(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Does what a user's click on a cell does: the cell becomes the current one, then the grid reports
// the click.
inline void ClickCell(QTableView* grid, int row, int column) {
    const QModelIndex index = grid->model()->index(row, column);
    grid->setCurrentIndex(index);
    emit grid->clicked(index);
}

// The text of a cell of the statistics result table on view.
inline QString Cell(int row, int field) {
    return DataMod->tmpStatistic.Value(row, field).toString();
}

// A test that shows a lottery's main window and closes the statistics window at its end.
class StatisticWindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (statisticForm != nullptr)
            statisticForm->close();
        DeleteClosedWindows();
    }
    // Shows the main window over `drawings` test drawings and opens the statistics window on `page`.
    TstatisticForm& Open(int page, int drawings = 30) {
        ShowStatisticLottery(f, TestHistory(drawings));
        OpenStatisticForm(page);
        EXPECT_NE(statisticForm, nullptr);
        return *statisticForm;
    }

    MainWindowFixture f;
};
