// The main window on a 1024x768 screen under a window manager: the whole frame lies on the screen;
// a whole ticket of the lottery with its tag, a whole filter name and the start of its condition
// are on view without scrolling; the panes keep the widths the user set; the window size kept in
// the working state is never larger than the screen.
#include "support/MainWindowFixture.h"

#include "app/MainWindowPlacement.h"
#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "tickets/TicketsFile.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const QRect kScreen(0, 0, 1024, 768);
const QMargins kFrame(2, 20, 2, 4); // a window manager's title bar and borders

constexpr int kFilterName = 2, kCondition = 6;

void Settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Lotto 649: 6 of 49 and one bonus number of 49.
TfrmMaim& ShowLotto649(MainWindowFixture& f) {
    WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")),
               "[PlayLottery]\r\nLotteryName=Lotto 649\r\nFrom=49\r\nMatch=6\r\nBouns=1\r\n"
               "LotteryFile=Lotto 649649.Txt\r\nBounsName=Bonus\r\n");
    return f.show();
}

// Tickets of 6 numbers and a bonus number; every third one tagged.
void WriteTicketsWithBonus(int count) {
    TicketWriter writer(TicketsFilePath.toStdString());
    const std::vector<int> numbers{3, 7, 12, 19, 25, 41, 48};
    for (int i = 0; i < count; ++i)
        writer.WriteTicket(numbers, i % 3 == 0 ? TicketsFile::Tagged : TicketsFile::Untagged);
    writer.Commit();
}

// The column is at least `wanted` pixels wide and lies whole inside the grid's viewport.
void ExpectWholeOnView(QTableView* grid, int column, int wanted, const std::string& what) {
    const QHeaderView* header = grid->horizontalHeader();
    EXPECT_GE(header->sectionSize(column), wanted) << what;
    EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column),
              grid->viewport()->width())
        << what;
}

int TextWidth(const QTableView* grid, const QString& text) {
    return grid->fontMetrics().horizontalAdvance(text);
}

// The widest filter name of the page on view.
QString WidestName(QTableView* grid) {
    QString widest;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        const QString name = grid->model()->index(row, kFilterName).data().toString();
        if (TextWidth(grid, name) > TextWidth(grid, widest))
            widest = name;
    }
    return widest;
}

// A whole ticket with its bonus number and its tag, and on both filter pages a whole filter name
// and the start of its condition, without scrolling.
void ExpectTicketAndFilterOnView(TfrmMaim& w) {
    QTableView* tickets = w.DBGridEhTickets;
    ExpectWholeOnView(tickets, 0, TextWidth(tickets, QStringLiteral("13983816")), "ticket ID");
    ExpectWholeOnView(tickets, 1, TextWidth(tickets, QStringLiteral("03 07 12 19 25 41 48")), "ticket");
    ExpectWholeOnView(tickets, 2, TextWidth(tickets, QStringLiteral("Tag")), "tag");
    EXPECT_EQ(tickets->horizontalScrollBar()->maximum(), 0) << "nothing to scroll to";

    for (QWidget* page : {w.TabSheet4, w.TabSheet5}) {
        w.RzPageControl2->setCurrentWidget(page);
        Settle();
        QTableView* filters = page == w.TabSheet4 ? w.DBGridEhFBase : w.DBGridEhAdv1;
        const std::string name = filters->objectName().toStdString();
        ASSERT_GT(filters->model()->rowCount(), 0) << name;
        for (int column : {0, 1})
            ExpectWholeOnView(filters, column, 1, name + " column " + std::to_string(column));
        const QString widest = WidestName(filters);
        ExpectWholeOnView(filters, kFilterName, TextWidth(filters, widest),
                          name + ": " + widest.toStdString());
        // The Condition column starts on view with room for its title at least.
        const QHeaderView* header = filters->horizontalHeader();
        EXPECT_LE(header->sectionViewportPosition(kCondition) +
                      TextWidth(filters, QStringLiteral("Condition")),
                  filters->viewport()->width())
            << name;
        EXPECT_EQ(filters->horizontalScrollBar()->maximum(), 0) << name << ": nothing to scroll to";
    }
}

// The body's scroll area.
QScrollArea* Body(TfrmMaim& w) {
    auto* body = qobject_cast<QScrollArea*>(w.centralWidget());
    EXPECT_NE(body, nullptr);
    return body;
}

// Nothing of the body needs scrolling.
void ExpectBodyWhole(TfrmMaim& w, const std::string& where) {
    QScrollArea* body = Body(w);
    EXPECT_EQ(body->horizontalScrollBar()->maximum(), 0) << where;
    EXPECT_EQ(body->verticalScrollBar()->maximum(), 0) << where;
}

// The control, scrolled to in the body, lies whole inside the body's view.
void ExpectReachable(TfrmMaim& w, QWidget* control, const std::string& where) {
    QScrollArea* body = Body(w);
    Settle();
    // (ensureWidgetVisible would show only the text cursor of an edit.)
    const QPoint centre = control->mapTo(body->widget(), control->rect().center());
    body->ensureVisible(centre.x(), centre.y(), control->width() / 2 + 1, control->height() / 2 + 1);
    Settle();
    const QRect at(control->mapTo(body->viewport(), QPoint(0, 0)), control->size());
    EXPECT_TRUE(body->viewport()->rect().contains(at))
        << where << ": " << control->objectName().toStdString() << " at " << at.x() << "," << at.y() << " "
        << at.width() << "x" << at.height();
}

// The column is at least `wanted` pixels wide, and scrolling the grid sideways brings it whole on
// view, or, for a column wider than the view, its start and its end.
void ExpectColumnReachable(QTableView* grid, int column, int wanted, const std::string& what) {
    const QHeaderView* header = grid->horizontalHeader();
    QScrollBar* bar = grid->horizontalScrollBar();
    EXPECT_GE(header->sectionSize(column), wanted) << what;
    bool start = false, end = false;
    for (int value = bar->minimum(); value <= bar->maximum() && !(start && end); ++value) {
        bar->setValue(value);
        const int left = header->sectionViewportPosition(column);
        const bool startOnView = left >= 0 && left < grid->viewport()->width();
        const bool endOnView = left + header->sectionSize(column) <= grid->viewport()->width() &&
                               left + header->sectionSize(column) > 0;
        if (header->sectionSize(column) <= grid->viewport()->width()) {
            start = start || (startOnView && endOnView);
            end = start;
        } else {
            start = start || startOnView;
            end = end || endOnView;
        }
    }
    EXPECT_TRUE(start) << what << ": its start (or the whole) cannot be scrolled to";
    EXPECT_TRUE(end) << what << ": its end cannot be scrolled to";
    bar->setValue(bar->minimum());
}

// Tickets of `drawn` numbers, 1 .. drawn.
void WriteTickets(int count, int drawn) {
    TicketWriter writer(TicketsFilePath.toStdString());
    std::vector<int> numbers;
    for (int n = 1; n <= drawn; ++n)
        numbers.push_back(n * 4 - 1);
    for (int i = 0; i < count; ++i)
        writer.WriteTicket(numbers, i % 3 == 0 ? TicketsFile::Tagged : TicketsFile::Untagged);
    writer.Commit();
}

} // namespace

TEST(MainWindowScreen, AWindowIsMovedAndMadeSmallerSoThatItsWholeFrameLiesOnTheScreen) {
    const struct {
        QRect inside, expected;
    } cases[] = {
        {{0, 0, 1024, 768}, {2, 20, 1020, 744}},      // filling the screen: title bar above it
        {{2, 20, 800, 600}, {2, 20, 800, 600}},       // on the screen already
        {{-300, -50, 900, 700}, {2, 20, 900, 700}},   // above and left of it
        {{500, 400, 800, 600}, {222, 164, 800, 600}}, // below and right of it
        {{0, 0, 2783, 900}, {2, 20, 1020, 744}},      // wider and taller than the screen
    };
    for (const auto& c : cases) {
        const QRect placed = FrameWithin(c.inside, kFrame, kScreen);
        EXPECT_EQ(placed, c.expected) << c.inside.x() << "," << c.inside.y();
        EXPECT_TRUE(kScreen.contains(placed.marginsAdded(kFrame)));
    }
}

TEST(MainWindowScreen, TheMainWindowOpensWithItsWholeFrameOnTheScreen) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLotto649(f);
    for (const QSize restored : {QSize(), QSize(2783, 900), QSize(1024, 768)}) {
        w.setAttribute(Qt::WA_Resized, restored.isValid());
        if (restored.isValid())
            w.resize(restored);
        PlaceMainWindow(w, kScreen, kFrame);
        const QRect frame = w.geometry().marginsAdded(kFrame);
        EXPECT_TRUE(kScreen.contains(frame)) << restored.width() << ": frame " << frame.x() << ","
                                             << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_LE((frame.center() - kScreen.center()).manhattanLength(), 2) << restored.width();
    }
}

TEST(MainWindowScreen, AWholeTicketItsTagAWholeFilterNameAndTheStartOfItsConditionAreOnView) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLotto649(f);
    // The ID column has room for the IDs of a store of every 6 of 49: eight digits.
    WriteTicketsWithBonus(150);
    w.ShowNewTicketStore();
    w.setAttribute(Qt::WA_Resized, false); // no size restored from the working state
    PlaceMainWindow(w, kScreen, kFrame);
    Settle();
    ASSERT_TRUE(kScreen.contains(w.geometry().marginsAdded(kFrame)));

    ExpectTicketAndFilterOnView(w);
}

TEST(MainWindowScreen, AfterARestartTheWindowStillShowsAWholeTicketFilterNameAndCondition) {
    MainWindowFixture f;
    {
        TfrmMaim& w = ShowLotto649(f);
        w.setAttribute(Qt::WA_Resized, false);
        PlaceMainWindow(w, kScreen, kFrame);
        Settle();
        f.close(); // writes the working state, the window size with it
        f.end();
    }
    TfrmMaim& w = f.show(); // the size restored from the working state
    WriteTicketsWithBonus(150);
    w.ShowNewTicketStore();
    PlaceMainWindow(w, kScreen, kFrame);
    Settle();
    ASSERT_TRUE(kScreen.contains(w.geometry().marginsAdded(kFrame)));
    ExpectTicketAndFilterOnView(w);
}

TEST(MainWindowScreen, AnotherLotteryAndItsTicketsFindRoomOnTheScreen) {
    MainWindowFixture f;
    TfrmMaim& w = f.show(); // a lottery of 5 numbers and a bonus number
    w.setAttribute(Qt::WA_Resized, false);
    PlaceMainWindow(w, kScreen, kFrame);
    Settle();
    WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")),
               "[PlayLottery]\r\nLotteryName=Lotto 649\r\nFrom=49\r\nMatch=6\r\nBouns=1\r\n"
               "LotteryFile=Lotto 649649.Txt\r\nBounsName=Bonus\r\n");
    w.LoadLotteryParams();
    WriteTicketsWithBonus(150);
    w.ShowNewTicketStore();
    MakeRoomForGrids(w, kScreen, kFrame); // as the program does on the screen it runs on
    Settle();
    EXPECT_TRUE(kScreen.contains(w.geometry().marginsAdded(kFrame)))
        << w.geometry().x() << "," << w.geometry().y() << " " << w.width() << "x" << w.height();
    QTableView* tickets = w.DBGridEhTickets;
    ExpectWholeOnView(tickets, 1, TextWidth(tickets, QStringLiteral("03 07 12 19 25 41 48")), "ticket");
    ExpectWholeOnView(tickets, 2, TextWidth(tickets, QStringLiteral("Tag")), "tag");
    const QString widest = WidestName(w.DBGridEhFBase);
    ExpectWholeOnView(w.DBGridEhFBase, kFilterName, TextWidth(w.DBGridEhFBase, widest), widest.toStdString());
}

TEST(MainWindowScreen, ThePanesKeepTheWidthsTheUserSetThroughGenerateAndAnotherShowSequence) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLotto649(f);
    // On the screen the test runs on, for the show sequence places the window there.
    const QRect room = w.screen()->availableGeometry();
    w.setAttribute(Qt::WA_Resized, false);
    PlaceMainWindow(w, room, FrameMargins(w));
    Settle();
    QList<int> sizes = w.RzSplitter->sizes();
    sizes[0] += 30; // the user drags the splitter
    sizes[1] -= 30;
    w.RzSplitter->setSizes(sizes);
    emit w.RzSplitter->splitterMoved(sizes[0], 1);
    Settle();
    const QList<int> set = w.RzSplitter->sizes();
    const QRect geometry = w.geometry();

    for (int number : {1, 5, 12, 19, 23, 36, 44})
        w.RzButton[number - 1]->click();
    w.bounsMemo->setPlainText(QStringLiteral("02 03 04"));
    w.allbRadioButton->click();
    w.BitBtnBuild->click(); // "Total Generates: 21 lines!" answered Ok
    Settle();
    ASSERT_EQ(TotalTickets, 21);
    EXPECT_EQ(w.RzSplitter->sizes(), set) << "after Generate";

    w.FormShow(); // as after a project is loaded
    Settle();
    EXPECT_EQ(w.RzSplitter->sizes(), set) << "after the show sequence";
    EXPECT_EQ(w.geometry(), geometry) << "after the show sequence";
}

TEST(MainWindowScreen, AWindowLargerThanTheScreenIsNeitherKeptNorRestoredSo) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLotto649(f);
    const QSize screen = w.screen()->availableGeometry().size();
    w.resize(2783, screen.height() + 300); // as a lottery name of 300 letters once made it
    f.close();
    const QString settings = ReadBytes(LotteryDir + QStringLiteral("Current_Set.ini")).c_str();
    const auto stored = [&](const char* key) {
        const QString line =
            settings.section(QString::fromLatin1(key) + QLatin1Char('='), 1).section('\r', 0, 0);
        return line.toInt();
    };
    EXPECT_GT(stored("Width"), 0);
    EXPECT_LE(stored("Width"), screen.width());
    EXPECT_GT(stored("Height"), 0);
    EXPECT_LE(stored("Height"), screen.height());
    f.end();

    // A size stored larger by an older version is brought within the screen when restored.
    QString larger = settings;
    larger.replace(QRegularExpression(QStringLiteral("Width=\\d+")), QStringLiteral("Width=2783"));
    larger.replace(QRegularExpression(QStringLiteral("Height=\\d+")), QStringLiteral("Height=2000"));
    WriteBytes(LotteryDir + QStringLiteral("Current_Set.ini"), larger.toStdString());
    TfrmMaim& again = f.show();
    EXPECT_LE(again.width(), std::max(screen.width(), again.minimumSizeHint().width()));
    EXPECT_LE(again.height(), std::max(screen.height(), again.minimumSizeHint().height()));
}

// A screen of 800x600, and one of 1366x768 at 150% (910x512): the window with its frame lies on
// the screen, its least size fits the screen, and every control at the bottom and right can be
// scrolled to; a filter's Condition and a ticket's Tag can be scrolled to in their grids, whole.
TEST(MainWindowScreen, OnASmallScreenTheWindowFitsAndScrollsToEveryControl) {
    for (const QRect& screen : {QRect(0, 0, 800, 600), QRect(0, 0, 910, 512)}) {
        const std::string where = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
        MainWindowFixture f;
        TfrmMaim& w = ShowLotto649(f);
        WriteTicketsWithBonus(150);
        w.ShowNewTicketStore();
        w.setAttribute(Qt::WA_Resized, false);
        PlaceMainWindow(w, screen, kFrame);
        Settle();
        const QRect frame = w.geometry().marginsAdded(kFrame);
        EXPECT_TRUE(screen.contains(frame)) << where << ": frame " << frame.x() << "," << frame.y() << " "
                                            << frame.width() << "x" << frame.height();
        const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize()).grownBy(kFrame);
        EXPECT_LE(least.width(), screen.width()) << where;
        EXPECT_LE(least.height(), screen.height()) << where;
        EXPECT_TRUE(w.rect().contains(w.statusBar()->geometry())) << where << ": status bar";

        for (QWidget* control : std::initializer_list<QWidget*>{
                 w.ComboRight, w.BitBtnBuild, w.BitBtnFiltering, w.LabelTotal, w.LabelPage, w.BitBtnPrior,
                 w.BitBtnNext, w.RzBitBtn[0], w.RzBitBtn[8], w.MemInfo, w.RzButton[48]})
            ExpectReachable(w, control, where);

        QTableView* tickets = w.DBGridEhTickets;
        ExpectColumnReachable(tickets, 2, TextWidth(tickets, QStringLiteral("Tag")), where + " tag");
        for (QWidget* page : {w.TabSheet4, w.TabSheet5}) {
            w.RzPageControl2->setCurrentWidget(page);
            Settle();
            QTableView* filters = page == w.TabSheet4 ? w.DBGridEhFBase : w.DBGridEhAdv1;
            ExpectColumnReachable(filters, kCondition, TextWidth(filters, QStringLiteral("Condition")),
                                  where + " " + filters->objectName().toStdString());
        }
    }
}

// At 1024x768 a whole ticket of up to nine numbers, bonus numbers included, and its Tag are on view
// without scrolling, beside a whole filter name and the start of its condition.
TEST(MainWindowScreen, At1024x768ATicketOfUpToNineNumbersAndItsTagAreOnView) {
    const struct { int from, drawn, bonus; } cases[] = {{49, 6, 1}, {49, 7, 2}, {80, 9, 0}, {56, 8, 1}};
    for (const auto& c : cases) {
        const std::string where =
            std::to_string(c.drawn) + "+" + std::to_string(c.bonus) + " of " + std::to_string(c.from);
        MainWindowFixture f;
        WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")),
                   "[PlayLottery]\r\nLotteryName=Test\r\nFrom=" + std::to_string(c.from) +
                       "\r\nMatch=" + std::to_string(c.drawn) + "\r\nBouns=" + std::to_string(c.bonus) +
                       "\r\nLotteryFile=Test.Txt\r\n");
        TfrmMaim& w = f.show();
        const int numbers = c.drawn + c.bonus;
        WriteTickets(150, numbers);
        w.ShowNewTicketStore();
        w.setAttribute(Qt::WA_Resized, false);
        PlaceMainWindow(w, kScreen, kFrame);
        Settle();
        ASSERT_TRUE(kScreen.contains(w.geometry().marginsAdded(kFrame))) << where;
        QTableView* tickets = w.DBGridEhTickets;
        const QString ticket = tickets->model()->index(0, 1).data().toString().trimmed();
        ASSERT_EQ(ticket.split(QLatin1Char(' ')).size(), numbers) << where;
        ExpectWholeOnView(tickets, 0, TextWidth(tickets, QStringLiteral("13983816")), where + ": ticket ID");
        ExpectWholeOnView(tickets, 1, TextWidth(tickets, ticket), where + ": ticket");
        ExpectWholeOnView(tickets, 2, TextWidth(tickets, QStringLiteral("Tag")), where + ": tag");
        EXPECT_EQ(tickets->horizontalScrollBar()->maximum(), 0) << where << ": nothing to scroll to";
        const QString widest = WidestName(w.DBGridEhFBase);
        ExpectWholeOnView(w.DBGridEhFBase, kFilterName, TextWidth(w.DBGridEhFBase, widest),
                          where + ": " + widest.toStdString());
    }
}

// At 1024x768 the body needs no scrolling, as before there was a scroll area around it.
TEST(MainWindowScreen, At1024x768NothingOfTheBodyScrolls) {
    MainWindowFixture f;
    TfrmMaim& w = ShowLotto649(f);
    WriteTicketsWithBonus(150);
    w.ShowNewTicketStore();
    w.setAttribute(Qt::WA_Resized, false);
    PlaceMainWindow(w, kScreen, kFrame);
    Settle();
    for (int page = 0; page < w.GenRzPageControl->count(); ++page) {
        w.GenRzPageControl->setCurrentIndex(page);
        Settle();
        ExpectBodyWhole(w, "page " + std::to_string(page));
    }
}

// A lottery of 20 drawn numbers of 80 at 1024x768: the window keeps within the screen, a whole
// filter name is on view and its Condition can be scrolled to; a whole ticket and its Tag can be
// scrolled to in the tickets grid.
TEST(MainWindowScreen, ALotteryOfTwentyOfEightyKeepsItsFiltersAndTicketsWithinReach) {
    MainWindowFixture f;
    WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")),
               "[PlayLottery]\r\nLotteryName=Keno\r\nFrom=80\r\nMatch=20\r\nBouns=0\r\n"
               "LotteryFile=Keno.Txt\r\n");
    TfrmMaim& w = f.show();
    ASSERT_EQ(DrawnCount, 20);
    WriteTickets(150, 20);
    w.ShowNewTicketStore();
    w.setAttribute(Qt::WA_Resized, false);
    PlaceMainWindow(w, kScreen, kFrame);
    Settle();
    EXPECT_TRUE(kScreen.contains(w.geometry().marginsAdded(kFrame)));
    ExpectBodyWhole(w, "20 of 80");

    QTableView* filters = w.DBGridEhFBase;
    const QString widest = WidestName(filters);
    ExpectWholeOnView(filters, kFilterName, TextWidth(filters, widest), widest.toStdString());
    ExpectColumnReachable(filters, kCondition, TextWidth(filters, QStringLiteral("Condition")), "Condition");

    QTableView* tickets = w.DBGridEhTickets;
    QStringList ticket;
    for (int n = 1; n <= 20; ++n)
        ticket << QStringLiteral("%1").arg(n * 4 - 1, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(tickets->model()->index(0, 1).data().toString().trimmed(), ticket.join(QLatin1Char(' ')));
    ExpectColumnReachable(tickets, 1, TextWidth(tickets, ticket.join(QLatin1Char(' '))), "ticket");
    ExpectColumnReachable(tickets, 2, TextWidth(tickets, QStringLiteral("Tag")), "tag");
}

// Right after the switch to a lottery of 8 numbers and a bonus number, before any new tickets, the
// tickets grid shows a whole ticket of it and its Tag on a 1024x768 screen, whatever the store
// holds (the tickets of the lottery before, or none).
TEST(MainWindowScreen, RightAfterTheSwitchToAnEightPlusOneLotteryItsTicketAndTagAreOnView) {
    for (int stored : {0, 150}) {
        SCOPED_TRACE(stored);
        MainWindowFixture f;
        TfrmMaim& w = ShowLotto649(f);
        WriteTicketsWithBonus(stored);
        w.ShowNewTicketStore();
        w.setAttribute(Qt::WA_Resized, false);
        PlaceMainWindow(w, kScreen, kFrame);
        Settle();
        WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")),
                   "[PlayLottery]\r\nLotteryName=Eight\r\nFrom=49\r\nMatch=8\r\nBouns=1\r\n"
                   "LotteryFile=Eight849.Txt\r\n");
        w.LoadLotteryParams();
        MakeRoomForGrids(w, kScreen, kFrame);
        Settle();
        QTableView* tickets = w.DBGridEhTickets;
        ExpectWholeOnView(tickets, 1, TextWidth(tickets, QStringLiteral("01 02 03 04 05 06 07 08 09")),
                          "ticket");
        ExpectWholeOnView(tickets, 2, TextWidth(tickets, QStringLiteral("Tag")), "tag");
    }
}
