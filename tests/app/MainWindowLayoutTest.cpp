// The main window's layout: it fits a 1024x768 screen with every control inside its parent and no
// label, edit or list over another; it opens centred with room for the grids' columns; the
// splitter keeps both panes; the tickets grid's columns fit their texts and keep a width set by hand.
#include "support/MainWindowFixture.h"

#include "app/GridColumns.h"
#include "app/MainWindowPlacement.h"
#include "data/LotteryState.h"
#include "tickets/Combinations.h"
#include "tickets/TicketsFile.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The controls a user reads or works: labels, edits, lists, grids, buttons and combo boxes.
bool IsControl(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w);
}

bool IsQtInternal(const QWidget* w) {
    return w->objectName().startsWith(QLatin1String("qt_"));
}

std::string Describe(const QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    return (QString::fromLatin1(w->metaObject()->className()) + " \"" + w->objectName() + "\" \"" + text +
            "\"")
        .toStdString();
}

// Every control on view below the root lies inside its parent and overlaps none of its siblings.
void ExpectLaidOutWhole(QWidget* root, const std::string& where) {
    QList<QWidget*> parents = root->findChildren<QWidget*>();
    parents << root;
    for (QWidget* parent : parents) {
        if (!parent->isVisible() || IsQtInternal(parent) || qobject_cast<QAbstractItemView*>(parent))
            continue;
        std::vector<QWidget*> controls;
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow() && !IsQtInternal(child) && IsControl(child))
                controls.push_back(child);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            EXPECT_TRUE(parent->rect().contains(controls[i]->geometry()))
                << where << ": " << Describe(controls[i]) << " sticks out of " << Describe(parent);
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << where << ": " << Describe(controls[i]) << " over " << Describe(controls[j]);
        }
    }
}

void Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The widest text of a grid column (title included), as the view measures it.
int ContentsWidth(QTableView* grid, int column) {
    const QAbstractItemView* view = grid;
    return std::max(view->sizeHintForColumn(column), grid->horizontalHeader()->sectionSizeHint(column));
}

// The width of the IDs of a store of every combination of the lottery.
int EveryCombinationIds(QTableView* grid) {
    return grid->fontMetrics().horizontalAdvance(QString::number(CountCombinations(MaxNumber, DrawnCount)));
}

// Every visible column of the grid is on view whole: none reaches past the grid's viewport.
void ExpectColumnsOnView(QTableView* grid) {
    const QHeaderView* header = grid->horizontalHeader();
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        if (grid->isColumnHidden(column))
            continue;
        EXPECT_LE(header->sectionViewportPosition(column) + ContentsWidth(grid, column),
                  grid->viewport()->width())
            << grid->objectName().toStdString() << " column " << column;
    }
}

// A store of `count` tickets of 6 numbers, or of 9 (with bonus numbers) where isLong(i).
template <class IsLong> void WriteStore(int count, IsLong isLong) {
    TicketWriter writer(TicketsFilePath.toStdString());
    for (int i = 0; i < count; ++i) {
        std::vector<int> numbers{5, 9, 14, 23, 31, 38};
        if (isLong(i))
            numbers.insert(numbers.end(), {42, 3, 7});
        writer.WriteTicket(numbers);
    }
    writer.Commit();
}

int TextWidth(QTableView* grid, const char* text) {
    return grid->fontMetrics().horizontalAdvance(QString::fromLatin1(text));
}

} // namespace

TEST(MainWindowLayout, FitsA1024x768ScreenWithEveryPageLaidOutWhole) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
    EXPECT_LE(least.width(), 1024);
    EXPECT_LE(least.height(), 700) << "room is left for a title bar and a task bar";
    w.resize(1024, 700);
    Settle();
    ASSERT_EQ(w.size(), QSize(1024, 700));
    for (int page = 0; page < w.GenRzPageControl->count(); ++page) {
        w.GenRzPageControl->setCurrentIndex(page);
        for (int filters = 0; filters < 2; ++filters) {
            w.RzPageControl2->setCurrentIndex(filters);
            Settle();
            ExpectLaidOutWhole(&w, w.GenRzPageControl->tabText(page).toStdString() + " / " +
                                       w.RzPageControl2->tabText(filters).toStdString());
        }
    }
    // The buttons at the right end of the window are on it.
    for (QWidget* right : {static_cast<QWidget*>(w.BitBtnFiltering), static_cast<QWidget*>(w.RzBitBtn[0])})
        EXPECT_LE(right->mapTo(&w, right->rect().bottomRight()).x(), w.width()) << Describe(right);
}

TEST(MainWindowLayout, OpensCentredWithEveryColumnOfBothGridsOnView) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    WriteStore(150, [](int) { return true; }); // tickets with bonus numbers: 9 numbers each
    w.ShowNewTicketStore();
    for (const QRect& room : {QRect(0, 0, 1600, 1000), QRect(40, 30, 1920, 1050)}) {
        w.setAttribute(Qt::WA_Resized, false); // no size restored from the working state
        PlaceMainWindow(w, room);
        Settle();
        EXPECT_LE((w.geometry().center() - room.center()).manhattanLength(), 2) << room.width();
        EXPECT_TRUE(room.contains(w.geometry())) << room.width();
        ExpectColumnsOnView(w.DBGridEhFBase);
        ExpectColumnsOnView(w.DBGridEhTickets);
        EXPECT_GT(w.DBGridEhTickets->columnWidth(0), EveryCombinationIds(w.DBGridEhTickets));
    }
    // A small screen: the window takes it whole; a restored size is kept where it fits and gives
    // the grids their room, and made wider where it does not.
    w.setAttribute(Qt::WA_Resized, false);
    PlaceMainWindow(w, QRect(0, 0, 1024, 740));
    EXPECT_EQ(w.geometry(), QRect(0, 0, 1024, 740));
    w.resize(1500, 700);
    PlaceMainWindow(w, QRect(0, 0, 1600, 1000));
    EXPECT_EQ(w.geometry(), QRect(50, 150, 1500, 700));
    w.resize(900, 700);
    PlaceMainWindow(w, QRect(0, 0, 1600, 1000));
    Settle();
    EXPECT_GT(w.width(), 900);
    EXPECT_EQ(w.height(), 700);
    ExpectColumnsOnView(w.DBGridEhTickets);
}

TEST(MainWindowLayout, OpeningSizeIsTheWantedSizeWithinTheRoomButNeverBelowTheLeast) {
    const struct {
        QSize wanted, least, room, expected;
    } cases[] = {
        {{1200, 740}, {930, 620}, {1600, 1000}, {1200, 740}},
        {{1200, 740}, {930, 620}, {1024, 740}, {1024, 740}},
        {{1200, 740}, {930, 620}, {800, 600}, {930, 620}},
        {{900, 600}, {930, 620}, {1600, 1000}, {930, 620}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpeningSize(c.wanted, c.least, c.room), c.expected)
            << c.room.width() << "x" << c.room.height();
}

TEST(MainWindowLayout, TheSplitterCannotCollapseEitherPane) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    w.resize(1024, 700);
    Settle();
    const int total = w.RzSplitter->sizes().at(0) + w.RzSplitter->sizes().at(1);
    for (const QList<int>& asked : {QList<int>{total, 0}, QList<int>{0, total}}) {
        w.RzSplitter->setSizes(asked);
        Settle();
        const QList<int> sizes = w.RzSplitter->sizes();
        EXPECT_GE(sizes.at(0), w.DBGridEhFBase->minimumWidth());
        EXPECT_GE(sizes.at(1), w.Panel12->width() + w.DBGridEhTickets->minimumWidth());
        EXPECT_GE(w.DBGridEhTickets->width(), w.DBGridEhTickets->minimumWidth());
        EXPECT_TRUE(w.Panel12->isVisible());
    }
}

TEST(MainWindowLayout, TheTicketsColumnFitsTheLongestTicketAndKeepsAWidthSetByHand) {
    MainWindowFixture f;
    TfrmMaim& w = f.show();
    // Page 1: 6 numbers but for its last ticket, out of view, with 9; page 2: 6 numbers.
    WriteStore(150, [](int i) { return i == 99; });
    w.ShowNewTicketStore();
    QTableView* grid = w.DBGridEhTickets;
    const int nine = grid->columnWidth(1);
    EXPECT_GE(nine, ContentsWidth(grid, 1));
    EXPECT_GT(nine, TextWidth(grid, "05 09 14 23 31 38 42 03 07"));
    EXPECT_GE(grid->columnWidth(0), ContentsWidth(grid, 0));
    EXPECT_GT(grid->columnWidth(0), EveryCombinationIds(grid));
    w.BitBtnNextClick();
    ASSERT_EQ(CurrentPage, 2);
    const int six = grid->columnWidth(1);
    EXPECT_GE(six, ContentsWidth(grid, 1));
    EXPECT_GT(six, TextWidth(grid, "05 09 14 23 31 38"));
    EXPECT_LT(six, nine) << "sized to the page on view";
    w.BitBtnPriorClick();
    EXPECT_EQ(grid->columnWidth(1), nine);

    // The user drags the column's edge: the width stays across pages.
    grid->horizontalHeader()->resizeSection(1, nine + 37);
    for (auto turn : {&TfrmMaim::BitBtnNextClick, &TfrmMaim::BitBtnPriorClick}) {
        (w.*turn)();
        EXPECT_EQ(grid->columnWidth(1), nine + 37) << "page " << CurrentPage;
    }
    w.ShowNewTicketStore();
    EXPECT_EQ(grid->columnWidth(1), nine + 37);
}
