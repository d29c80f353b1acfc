#pragma once

#include <QObject>

class QTableView;

// Keeps the first columns of a grid in place when it scrolls sideways: a view of those columns
// alone lies over the grid's left edge, on the grid's model, selection, delegate, font and colours.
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
    QTableView* grid_;
    QTableView* frozen_;
    int columns_;
};
