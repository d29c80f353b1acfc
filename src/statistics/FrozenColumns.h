#pragma once

#include <QObject>

class QTableView;

// Keeps the first columns of a grid in place when it scrolls sideways: a view of those columns
// alone lies over the grid's left edge, on the grid's model, selection, delegate, font and colours.
// The grid scrolls sideways by whole columns that start where the frozen ones end, so no column
// lies half under them (the last scroll position excepted, which shows the last column whole), and
// a current cell under them is scrolled out from under them.
class TFrozenColumns : public QObject {
    Q_OBJECT
public:
    TFrozenColumns(QTableView* grid, int columns);

    QTableView* View() const { return frozen_; }
    // Lays the frozen view over the columns again (after their widths or visibility changed).
    void Update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The width of the frozen columns on view.
    int FrozenWidth() const;
    // Brings the sideways scroll position to the start of a column, onward from `from`.
    void SnapScroll(int value, int from);
    // Scrolls the column out from under the frozen columns.
    void ShowColumn(int column);

    QTableView* grid_;
    QTableView* frozen_;
    int columns_;
    int scrolled_ = 0; // the last sideways scroll position
};
