#include "MainWindowPlacement.h"

#include "GridColumns.h"
#include "MainWindow.h"

#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace {

// The width a splitter pane needs to show its grid's columns whole.
int PaneWidth(QWidget* pane, QTableView* grid) {
    return pane->sizeHint().width() - grid->sizeHint().width() + WholeColumnsWidth(grid);
}

// Keeps a panel at its least width: set now, and again whenever its contents change.
class NarrowestWidth : public QObject {
public:
    explicit NarrowestWidth(QWidget* panel) : QObject(panel), panel_(panel) { Apply(); }
    void Apply() {
        const int width = panel_->minimumSizeHint().width();
        if (width > 0 && panel_->maximumWidth() != width)
            panel_->setMaximumWidth(width);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest)
            Apply();
        return false;
    }

private:
    QWidget* panel_;
};

} // namespace

void KeepNarrowest(QWidget* panel) {
    auto* keeper = new NarrowestWidth(panel);
    panel->installEventFilter(keeper);
}

void LetButtonsShrinkToCaptions(const QList<QWidget*>& regions) {
    QList<QPushButton*> buttons;
    for (QWidget* region : regions) {
        buttons += region->findChildren<QPushButton*>();
        if (auto* b = qobject_cast<QPushButton*>(region))
            buttons += b;
    }
    for (QPushButton* b : buttons) {
        if (b->maximumWidth() < QWIDGETSIZE_MAX) // a button of a fixed size keeps it
            continue;
        const QFontMetrics fm = b->fontMetrics();
        b->setMinimumWidth(
            std::min(b->sizeHint().width(),
                     fm.horizontalAdvance(b->text()) + 3 * fm.averageCharWidth() + (b->menu() ? 16 : 0)));
    }
}

QSize OpeningSize(QSize wanted, QSize minimum, QSize room) {
    return wanted.boundedTo(room).expandedTo(minimum);
}

void PlaceMainWindow(TfrmMaim& w, const QRect& room) {
    // Layouts may still hold least sizes worked out before the controls got theirs.
    for (QLayout* layout : w.findChildren<QLayout*>())
        layout->invalidate();
    w.RzPanel4->setMaximumWidth(w.RzPanel4->minimumSizeHint().width()); // see KeepNarrowest
    if (QLayout* layout = w.layout())
        layout->activate();
    QWidget* filters = w.RzSplitter->widget(0);
    QWidget* tickets = w.RzSplitter->widget(1);
    const int filtersWidth = std::max(PaneWidth(filters, w.DBGridEhFBase), filters->minimumWidth());
    const int ticketsWidth = std::max(PaneWidth(tickets, w.DBGridEhTickets), tickets->minimumWidth());

    const QSize hint = w.sizeHint();
    const QSize wanted(hint.width() - w.RzSplitter->sizeHint().width() + filtersWidth + ticketsWidth +
                           w.RzSplitter->handleWidth(),
                       hint.height());
    const QSize size = w.testAttribute(Qt::WA_Resized) ? w.size() : wanted;
    w.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                      OpeningSize(size, w.minimumSizeHint(), room.size()), room));
    w.RzSplitter->setSizes({filtersWidth, ticketsWidth});
}

void PlaceMainWindow(TfrmMaim& w) {
    PlaceMainWindow(w, w.screen()->availableGeometry());
}
