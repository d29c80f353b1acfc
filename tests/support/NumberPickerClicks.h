#pragma once

// The number picker driven as a user picks numbers with the mouse.

#include "support/DialogKeys.h"

#include "common/TnumPanelForm.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

// Clicks each of numbers (from 1) on the open picker with the mouse, then presses Return on the
// last one clicked, which must have the focus.
inline void ClickNumbersThenReturn(TnumPanelForm& picker, const std::vector<int>& numbers) {
    ASSERT_TRUE(ActivateDialog(picker));
    ASSERT_FALSE(numbers.empty());
    for (int n : numbers)
        QTest::mouseClick(picker.RzButton[n - 1], Qt::LeftButton);
    QWidget* last = picker.RzButton[numbers.back() - 1];
    EXPECT_EQ(QApplication::focusWidget(), last);
    QTest::keyClick(last, Qt::Key_Return);
}
