#pragma once

// Checks that every position of a check list of ball positions can be reached and is shown whole.

#include <QApplication>
#include <QListWidget>
#include <gtest/gtest.h>
#include <string>

// Each item, scrolled to, lies whole inside the list's viewport, and its tick box and text fit its
// cell.
inline void ExpectEveryPositionWhole(QListWidget* list, const std::string& where) {
    ASSERT_GT(list->count(), 0) << where;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        list->scrollToItem(item);
        QApplication::processEvents();
        const QRect cell = list->visualItemRect(item);
        const QSize needed = list->sizeHintForIndex(list->model()->index(i, 0));
        EXPECT_TRUE(list->viewport()->rect().contains(cell))
            << where << ": position " << item->text().toStdString() << " not whole on view";
        EXPECT_GE(cell.width(), needed.width()) << where << ": position " << item->text().toStdString();
        EXPECT_GE(cell.height(), needed.height()) << where << ": position " << item->text().toStdString();
    }
}
