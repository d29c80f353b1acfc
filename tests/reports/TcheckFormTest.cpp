// The "Check Winning" window and its commands, driven headless.
#include "tickets/TicketsWindowFixture.h"

#include "ReportWindows.h"
#include "common/TprogresForm.h"
#include "data/DataMod.h"
#include "platform/Database.h"
#include "platform/PagedTableModel.h"
#include "reports/ResultRows.h"
#include "reports/TcheckForm.h"
#include "support/DamagedDatabase.h"
#include "support/FocusWalk.h"
#include "support/SmallDisk.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <iostream>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

const std::string kDrawings = "5/2/2012 07 08 09 10 11 12\r\n5/9/2012 01 02 03 04 05 06\r\n";
const std::string kStore =
    StoreBytes({TicketBytes({1, 2, 3, 4, 5, 6}), TicketBytes({1, 2, 3, 10, 11, 12}, 'y'),
                TicketBytes({7, 8, 9, 10, 11, 12})});

struct CheckWindow {
    // before: run on the main database before the program starts on it.
    explicit CheckWindow(const std::string& drawings = kDrawings, const std::string& store = kStore,
                         int bonus = 0, const std::function<void(const QString&)>& before = {}) {
        if (before)
            before(f.dir().file(QStringLiteral("Data/Numbrella_data.mdb")));
        if (!drawings.empty())
            WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")), drawings);
        WriteBytes(StorePath(f), store);
        ShowTestLottery(f, 49, 6, bonus);
        f.window().ShowNewTicketStore();
    }
    // Opens the window through the named item or button and runs `step` on it.
    void Open(const char* opener, const std::function<void(TcheckForm&)>& step) {
        OpenReportWindow<TcheckForm>(f, opener, step);
    }
    MainWindowFixture f;
};

QStringList Rows(const TcheckForm& form) {
    QStringList rows;
    const QAbstractItemModel* m = form.checkDBGridEh->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            cells << m->index(r, c).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

TEST(CheckForm, OpensOnTheNewestDrawingAndListsTheMatchingTickets) {
    CheckWindow w;
    for (const char* opener : {"CheckWinning1", "BtnOK", "RzBitBtn1"}) {
        w.f.messages().clear();
        w.Open(opener, [&](TcheckForm& form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Check Winning"));
            EXPECT_EQ(Items(form.fromComboBox), (QStringList{"5/2/2012", "5/9/2012"}));
            EXPECT_EQ(form.fromComboBox->currentIndex(), 1);
            EXPECT_EQ(form.winRzEdit->text(), QStringLiteral("01 02 03 04 05 06"));
            EXPECT_EQ(Items(form.winRzComboBox), (QStringList{"6", "5", "4", "3", "2", "1", "0"}));
            EXPECT_EQ(form.winfhRzComboBox->currentText(), QStringLiteral("="));
            EXPECT_FALSE(form.BtnCancel->isVisible());
            EXPECT_EQ(form.checkDBGridEh->model()->headerData(3, Qt::Horizontal).toString(),
                      QStringLiteral("Matched"));

            form.fromComboBox->setCurrentIndex(0);
            emit form.fromComboBox->activated(0);
            EXPECT_EQ(form.winRzEdit->text(), QStringLiteral("07 08 09 10 11 12"));
            form.winfhRzComboBox->setCurrentIndex(3); // ">="
            form.winRzComboBox->setCurrentIndex(3);   // "3"
            form.BtnPost->click();
            EXPECT_EQ(Rows(form), (QStringList{"1|2|01 02 03 10 11 12 |3", "2|3|07 08 09 10 11 12 |6"}));
            EXPECT_EQ(form.checkDBGridEh->currentIndex().row(), 0);
        });
        EXPECT_EQ(w.f.messages().texts(), QStringLiteral("Matching 2 tickets.")) << opener;
        EXPECT_EQ(w.f.messages().boxes().back().caption, QStringLiteral("Information"));
    }
    // The rows stay for the next opening; "Clear..." empties them without a question.
    w.f.messages().clear();
    w.Open("CheckWinning1", [&](TcheckForm& form) {
        EXPECT_EQ(Rows(form).size(), 2);
        form.findChild<QAction*>(QStringLiteral("Clear1"))->trigger();
        EXPECT_TRUE(Rows(form).isEmpty());
    });
    EXPECT_TRUE(w.f.messages().boxes().empty());
}

// A page in the middle of the list of the last check (3,000 rows, which the table still counts)
// is damaged: its rows show that they cannot be read, never as empty rows, and the damage is said
// where it lies, with the offer to empty the list and make it anew. No leaves the database byte for
// byte as it was; Yes empties the list, keeps the lotteries and filters, and the grid shows the
// empty list.
TEST(CheckForm, ADamagedPageOfTheListSaysTheDamageAndOffersToMakeTheListAnew) {
    for (const int answer : {mrNo, mrYes}) {
        QString database;
        CheckWindow w(kDrawings, kStore, 0, [&database](const QString& path) {
            database = path;
            FillTable(path, QStringLiteral("CheckWinning"), 4, 3000);
            OverwriteMiddleLeafOf(path, QStringLiteral("CheckWinning"));
        });
        const auto lotteries = [] {
            Query rows(DataMod->daConnect, QStringLiteral("select count(*) from lottery"));
            rows.Open();
            return rows.FieldText(0);
        };
        const QString before = lotteries();
        const QString wal = database + QStringLiteral("-wal");
        const std::string bytes = ReadBytes(database);
        const std::string log = ReadBytes(wal);
        w.f.messages().clear();
        w.f.messages().queueAnswer(answer);
        w.Open("CheckWinning1", [&](TcheckForm& form) {
            ASSERT_EQ(form.checkDBGridEh->model()->rowCount(), 3000);
            const QStringList shown = Rows(form); // the grid asks for every row, as the user scrolls
            const QString unreadable = QStringList(4, PagedTableModel::Unreadable()).join(QLatin1Char('|'));
            int damaged = 0;
            for (int row = 0; row < shown.size(); ++row)
                if (shown[row] == unreadable)
                    ++damaged;
                else {
                    const QString numbers =
                        QStringLiteral("%1 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15").arg(row + 1);
                    EXPECT_EQ(shown[row], QStringList({QString::number(row + 1), numbers, numbers, numbers})
                                              .join(QLatin1Char('|')))
                        << row;
                }
            EXPECT_GT(damaged, 0);
            EXPECT_TRUE(w.f.messages().boxes().empty()) << "nothing said while the grid is drawn";
            QApplication::processEvents();
            ASSERT_FALSE(w.f.messages().boxes().empty());
            const MessageRecord& said = w.f.messages().boxes().front();
            EXPECT_EQ(
                said.text,
                QStringLiteral(
                    "The main database %1 is damaged: the table CheckWinning cannot be read. It holds "
                    "results that the program makes again; your lotteries and filters are kept in other "
                    "tables.\n\nEmpty the table CheckWinning and make it anew? The rows of the other "
                    "tables are copied into a new main database, which takes the place of the damaged "
                    "one only once it has passed its check.")
                    .arg(QDir::toNativeSeparators(database)));
            EXPECT_EQ(said.buttons, MsgButtons::YesNo);
            EXPECT_EQ(said.defaultButton, mrNo);
            if (answer == mrNo) {
                EXPECT_EQ(w.f.messages().boxes().size(), 1u);
                EXPECT_EQ(form.checkDBGridEh->model()->rowCount(), 3000);
            } else {
                EXPECT_EQ(w.f.messages().boxes().size(), 2u);
                EXPECT_EQ(form.checkDBGridEh->model()->rowCount(), 0);
            }
        });
        if (answer == mrNo) {
            EXPECT_TRUE(ReadBytes(database) == bytes) << "the database is as it was";
            EXPECT_TRUE(ReadBytes(wal) == log) << "its log is as it was";
        } else {
            EXPECT_EQ(w.f.messages().boxes().back().text,
                      QStringLiteral("The table CheckWinning has been emptied and made anew, and the main "
                                     "database %1 has passed its check: the rows of its other tables are as "
                                     "they were.")
                          .arg(QDir::toNativeSeparators(database)));
            EXPECT_EQ(lotteries(), before);
            Query check(DataMod->daConnect, QStringLiteral("PRAGMA integrity_check"));
            check.Open();
            EXPECT_EQ(check.FieldText(0), QStringLiteral("ok"));
        }
    }
}

TEST(CheckForm, TheDrawingWithItsBonusBallIsShownWhole) {
    CheckWindow w("11/19/2025 44 47 48 38 40 41 45\r\n", kStore, 1);
    w.Open("CheckWinning1", [&](TcheckForm& form) {
        const QString text = form.winRzEdit->text();
        EXPECT_EQ(text, QStringLiteral("44 47 48 38 40 41 45"));
        // The text needs its width plus the edit's two-pixel margins on each side.
        const QFontMetrics metrics(form.winRzEdit->font());
        EXPECT_GE(form.winRzEdit->contentsRect().width() - form.winRzEdit->textMargins().left() -
                      form.winRzEdit->textMargins().right(),
                  metrics.horizontalAdvance(text) + 4);
        EXPECT_LE(form.width(), 1024);
        for (QWidget* w : {static_cast<QWidget*>(form.BtnPost), static_cast<QWidget*>(form.BtnHelp)})
            EXPECT_TRUE(form.rect().contains(QRect(w->mapTo(&form, QPoint(0, 0)), w->size())));
    });
}

// Checked against a drawing of earlier rules, 6 main numbers and 2 bonus numbers in a 6 of 49 + 1
// history (newest first), the drawing's first 6 numbers are its main numbers: a ticket of 5 of
// them and the first bonus number is no jackpot.
TEST(CheckForm, ADrawingsFirstNumbersUpToTheDrawnCountAreItsMainNumbers) {
    CheckWindow w("6/4/2012 06 28 32 37 38 45 40 12\r\n6/1/2012 01 05 11 23 45 47 02\r\n",
                  StoreBytes({TicketBytes({6, 28, 32, 37, 38, 40}), TicketBytes({1, 2, 3, 4, 5, 40})}), 1);
    w.f.messages().clear();
    w.Open("CheckWinning1", [&](TcheckForm& form) {
        EXPECT_EQ(form.fromComboBox->currentText(), QStringLiteral("6/4/2012"));
        EXPECT_EQ(form.winRzEdit->text(), QStringLiteral("06 28 32 37 38 45 40 12"));
        form.winfhRzComboBox->setCurrentIndex(3); // >=
        form.winRzComboBox->setCurrentIndex(form.winRzComboBox->findText(QStringLiteral("0")));
        form.BtnPost->click();
        EXPECT_EQ(Rows(form), (QStringList{"1|1|06 28 32 37 38 40 |5 + 0", "2|2|01 02 03 04 05 40 |0 + 0"}));
    });
}

TEST(CheckForm, ABadWinningTextKeepsTheOldRows) {
    CheckWindow w;
    w.Open("CheckWinning1", [&](TcheckForm& form) {
        form.BtnPost->click(); // "=" 6 against the newest drawing: the first ticket
        ASSERT_EQ(Rows(form).size(), 1);
        for (const char* bad : {"01  02", "01 x", "1-"}) {
            w.f.messages().clear();
            form.winRzEdit->setText(QLatin1String(bad));
            form.BtnPost->click();
            EXPECT_EQ(w.f.messages().texts(), QStringLiteral("Win number formate error!")) << bad;
            EXPECT_EQ(w.f.messages().boxes().back().caption, QStringLiteral("Error"));
            EXPECT_EQ(Rows(form), QStringList{"1|1|01 02 03 04 05 06 |6"}) << bad;
        }
    });
}

TEST(CheckForm, WithoutDrawingsOrTicketsTheWindowStillOpens) {
    for (const std::string& drawings : {std::string(), std::string("\r\n"), std::string("nodate\r\n")}) {
        CheckWindow w(drawings);
        if (drawings.empty())
            QFile::remove(w.f.dir().file(QStringLiteral("Drawings/Test.Txt")));
        else
            WriteBytes(w.f.dir().file(QStringLiteral("Drawings/Test.Txt")), drawings);
        w.Open("CheckWinning1", [&](TcheckForm& form) {
            EXPECT_EQ(form.winRzComboBox->count(), 7);
            EXPECT_EQ(form.winRzEdit->text(), QString()); // a line that is no drawing is left out
            form.winfhRzComboBox->setCurrentIndex(2);
            form.winRzComboBox->setCurrentIndex(6); // "0": an empty text lists every ticket
            form.winRzEdit->clear();
            form.BtnPost->click();
            EXPECT_EQ(Rows(form).size(), 3);
        });
    }
    // No rows on view: "Tickets is emptry!", and nothing checked.
    CheckWindow w(kDrawings, "");
    w.Open("CheckWinning1", [&](TcheckForm& form) {
        form.BtnPost->click();
        EXPECT_TRUE(Rows(form).isEmpty());
    });
    EXPECT_EQ(w.f.messages().texts(), QStringLiteral("Tickets is emptry!"));
}

TEST(CheckForm, AFailedWriteKeepsTheOldRowsAndFreesTheProgressWindow) {
    CheckWindow w;
    w.Open("CheckWinning1", [&](TcheckForm& form) {
        form.BtnPost->click();
        ASSERT_EQ(Rows(form).size(), 1);
        DataMod->daConnect.Exec(QStringLiteral("create trigger fail before insert on CheckWinning "
                                               "begin select raise(abort, 'disk full'); end"));
        form.winRzComboBox->setCurrentIndex(6); // "= 0"
        form.BtnPost->click();
        EXPECT_EQ(Rows(form), QStringList{"1|1|01 02 03 04 05 06 |6"});
        EXPECT_TRUE(progresForm.isNull());
        DataMod->daConnect.Exec(QStringLiteral("drop trigger fail"));
    });
    EXPECT_TRUE(w.f.messages().texts().contains(QStringLiteral("disk full")))
        << w.f.messages().texts().toStdString();
}

// The user changed nothing: the box says that the results could not be saved and that the list
// is as it was; the database and the store stay byte for byte.
TEST(CheckForm, ACheckOnAFullDiskSaysTheResultsWereNotSavedAndKeepsTheOldRows) {
    CheckWindow w;
    w.Open("CheckWinning1", [&](TcheckForm& form) { form.BtnPost->click(); });
    w.f.end();
    const QString data = w.f.dir().file(QStringLiteral("Data"));
    SmallDisk disk(data, 2048);
    if (!disk.mounted())
        GTEST_SKIP() << "no right to mount a small file system";
    disk.Fill();
    ShowTestLottery(w.f, 49, 6);
    w.f.messages().clear();
    const QString database = data + QStringLiteral("/Numbrella_data.mdb");
    const std::string before = ReadBytes(database);

    w.Open("CheckWinning1", [&](TcheckForm& form) {
        ASSERT_EQ(Rows(form), QStringList{"1|1|01 02 03 04 05 06 |6"});
        form.winRzComboBox->setCurrentIndex(6); // "= 0"
        form.BtnPost->click();
        EXPECT_EQ(Rows(form), QStringList{"1|1|01 02 03 04 05 06 |6"});
        EXPECT_TRUE(progresForm.isNull());
    });
    ASSERT_EQ(w.f.messages().boxes().size(), 1u) << w.f.messages().texts().toStdString();
    EXPECT_EQ(
        w.f.messages().boxes()[0].text,
        QStringLiteral("The disk that holds %1 is full: the results of the check could not be saved. The "
                       "check stopped, and the list of matching tickets is as it was. Make room on that "
                       "disk, then try again.")
            .arg(QDir::cleanPath(data)));
    EXPECT_EQ(ReadBytes(database), before);
    EXPECT_EQ(ReadBytes(StorePath(w.f)), kStore);
}

// A store of several scan blocks: between the blocks the program handles its events, so timers run,
// the progress window is painted with its bar part way, and the other windows take no input. Once
// the tickets are checked, the window stays up with a busy bar while the list is saved into the
// database file, and the wait cursor stays on until the rows are on view.
TEST(CheckForm, TheProgressWindowIsDrawnAndMovesWhileTheStoreIsChecked) {
    constexpr int kTickets = 120000;
    CheckWindow w(kDrawings,
                  StoreBytes(std::vector<std::string>(kTickets, TicketBytes({7, 8, 9, 10, 11, 12}))));
    w.Open("CheckWinning1", [&](TcheckForm& form) {
        std::vector<int> positions; // the bar as the event loop found it during the check
        int paints = 0;
        bool blocking = true;
        struct CountPaints : QObject {
            int* paints;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint)
                    ++*paints;
                return false;
            }
        } counter;
        counter.paints = &paints;
        bool saving = false; // the busy bar of the last step seen
        bool waiting = true; // the wait cursor on whenever the window was seen
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (progresForm.isNull())
                return;
            if (positions.empty())
                progresForm->ProgressBar->installEventFilter(&counter);
            positions.push_back(progresForm->ProgressBar->value());
            blocking = blocking && QApplication::activeModalWidget() == progresForm.data();
            saving = saving || (progresForm->ProgressBar->maximum() == 0 &&
                                progresForm->Label->text() ==
                                    QStringLiteral("Saving the list of matching tickets ..."));
            waiting = waiting && QGuiApplication::overrideCursor() != nullptr &&
                      QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        timer.start();
        form.BtnPost->click(); // "= 6" of 01 02 03 04 05 06: none
        timer.stop();
        EXPECT_TRUE(Rows(form).isEmpty());
        EXPECT_TRUE(std::any_of(positions.begin(), positions.end(), [](int position) {
            return position > 0 && position < kTickets;
        })) << "the bar was never seen part way";
        EXPECT_GT(paints, 0);
        EXPECT_TRUE(blocking);
        EXPECT_TRUE(saving) << "the list was saved without a sign of work";
        EXPECT_TRUE(waiting);
        EXPECT_TRUE(progresForm.isNull());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the cursor is given back";
    });
    EXPECT_EQ(w.f.messages().texts(), QStringLiteral("Matching 0 tickets."));
}

TEST(CheckForm, TheSaveMenuWritesEveryRow) {
    CheckWindow w;
    const QString target = w.f.dir().file(QStringLiteral("check.txt"));
    w.f.messages().queueFile(target);
    w.Open("CheckWinning1", [&](TcheckForm& form) {
        form.winRzComboBox->setCurrentIndex(6);
        form.winfhRzComboBox->setCurrentIndex(0); // "> 0"
        form.BtnPost->click();
        form.findChild<QAction*>(QStringLiteral("SaveGridToTxtT1"))->trigger();
    });
    EXPECT_EQ(ReadBytes(target), "HitNo\tTicketNo\tNumbers\tMatched\r\n1\t1\t01 02 03 04 05 06 \t6\r\n"
                                 "2\t2\t01 02 03 10 11 12 \t3");
}

// The window keeps within the screen (as on one 1024 pixels wide): the tools of a lottery of 6
// numbers stand in one row; those of a lottery of 20 numbers of 80 in two, the drawing's numbers
// whole in the first, the matching and the commands in the second, and the whole window on the
// screen.
TEST(CheckForm, TheWindowFitsTheScreenWithTheWholeDrawingAndItsCommandsOnView) {
    const struct {
        int from, drawn;
        bool twoRows;
    } cases[] = {{49, 6, false}, {80, 20, true}};
    for (const auto& c : cases) {
        MainWindowFixture f;
        std::vector<int> numbers;
        QStringList texts;
        for (int n = 1; n <= c.drawn; ++n) {
            numbers.push_back(n * 3 + 10);
            texts << QString::number(n * 3 + 10);
        }
        WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")),
                   "5/9/2012 " + texts.join(QLatin1Char(' ')).toStdString() + "\r\n");
        WriteBytes(StorePath(f), StoreBytes({TicketBytes(numbers)}));
        ShowTestLottery(f, c.from, c.drawn);
        f.window().ShowNewTicketStore();
        OpenReportWindow<TcheckForm>(f, "CheckWinning1", [&](TcheckForm& form) {
            const std::string where = std::to_string(c.drawn) + " of " + std::to_string(c.from);
            QApplication::processEvents();
            const QRect room = form.screen()->availableGeometry();
            EXPECT_LE(form.frameGeometry().width(), std::min(room.width(), 1024)) << where;
            EXPECT_TRUE(room.contains(form.frameGeometry())) << where;
            EXPECT_GE(form.width(), 699) << where;
            EXPECT_EQ(form.height(), 401) << where;
            EXPECT_EQ(form.winRzEdit->text(), texts.join(QLatin1Char(' '))) << where;
            const QMargins margins = form.winRzEdit->textMargins() + form.winRzEdit->contentsMargins();
            EXPECT_GE(form.winRzEdit->width(),
                      form.winRzEdit->fontMetrics().horizontalAdvance(form.winRzEdit->text()) +
                          margins.left() + margins.right())
                << where << ": the drawing whole";
            for (QWidget* control :
                 std::initializer_list<QWidget*>{form.fromComboBox, form.winRzEdit, form.winfhRzComboBox,
                                                 form.winRzComboBox, form.BtnPost, form.BtnHelp}) {
                const QRect at(control->mapTo(&form, QPoint(0, 0)), control->size());
                EXPECT_TRUE(form.rect().contains(at)) << where << ": " << control->objectName().toStdString();
            }
            EXPECT_EQ(form.BtnPost->mapTo(&form, QPoint(0, 0)).y() >
                          form.winRzEdit->mapTo(&form, QPoint(0, 0)).y() + form.winRzEdit->height() / 2,
                      c.twoRows)
                << where;
            // The check still runs: the one ticket matches every number.
            form.BtnPost->click();
            EXPECT_EQ(Rows(form).size(), 1) << where;
        });
    }
}

} // namespace

namespace {

// Puts `rows` rows in CheckWinning as a check would: HitNo from 1, TicketNo growing to 13,983,816.
void ListRows(int rows) {
    ReplaceTableRows(DataMod->daConnect, QStringLiteral("CheckWinning"), 4,
                     [rows](PreparedStatement& insert) {
                         for (int r = 1; r <= rows; ++r) {
                             insert.Bind(0, QString::number(r));
                             insert.Bind(1, QString::number(r == rows ? 13983816 : r));
                             insert.Bind(2, QStringLiteral("01 02 03 04 05 06 "));
                             insert.Bind(3, QStringLiteral("6"));
                             insert.Run();
                         }
                     });
}

TEST(CheckForm, ClearGivesTheRoomOfTheRowsBack) {
    CheckWindow w;
    const QString file = DataMod->daConnect.Path();
    const qint64 before = QFileInfo(file).size();
    ListRows(100000);
    EXPECT_GT(QFileInfo(file).size(), before + 2'000'000);
    w.Open("CheckWinning1", [&](TcheckForm& form) {
        EXPECT_EQ(form.checkDBGridEh->model()->rowCount(), 100000);
        form.findChild<QAction*>(QStringLiteral("Clear1"))->trigger();
        EXPECT_TRUE(Rows(form).isEmpty());
    });
    EXPECT_LE(QFileInfo(file).size(), before + 64 * 1024);
    EXPECT_EQ(QFileInfo(file + QStringLiteral("-wal")).size(), 0);
}

TEST(CheckForm, TheNumberColumnsShowTheLargestNumbersWhole) {
    CheckWindow w;
    ListRows(10000); // the last row: HitNo 10000, TicketNo 13983816
    w.Open("CheckWinning1", [&](TcheckForm& form) {
        QTableView* grid = form.checkDBGridEh;
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        for (const auto& [column, text] : {std::pair{0, "10000"}, std::pair{1, "13983816"}})
            EXPECT_GE(grid->columnWidth(column),
                      grid->fontMetrics().horizontalAdvance(QLatin1String(text)) + 2 * margin)
                << text;
    });
}

// The bytes in use on the heap, where the allocator tells them.
std::optional<std::size_t> HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    return std::nullopt;
#endif
}

// A grid's row titles keep a place for every row it once showed: after Clear or a smaller check
// that room goes back, and the titles keep their look.
TEST(CheckForm, ClearGivesBackTheRoomOfTheRowTitles) {
    constexpr int kRows = 200000;
    CheckWindow w;
    ListRows(kRows);
    w.Open("CheckWinning1", [&](TcheckForm& form) {
        QTableView* grid = form.checkDBGridEh;
        ASSERT_EQ(grid->verticalHeader()->count(), kRows);
        const int rowHeight = grid->verticalHeader()->defaultSectionSize();
        // The table is emptied first, so that what Clear gives back is the grid's.
        EmptyResultTable(DataMod->daConnect, QStringLiteral("CheckWinning"));
        const QPointer<QHeaderView> rowTitles = grid->verticalHeader();
        const std::optional<std::size_t> listed = HeapInUse();
        form.findChild<QAction*>(QStringLiteral("Clear1"))->trigger();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::optional<std::size_t> cleared = HeapInUse();
        // Wherever the allocator tells the bytes in use, the room itself is measured; everywhere
        // the row titles that kept a place for every row must be gone.
        EXPECT_TRUE(rowTitles.isNull()) << "the row titles of the 200000 rows are still there";
        if (listed && cleared) {
            EXPECT_GE(static_cast<std::int64_t>(*listed) - static_cast<std::int64_t>(*cleared),
                      std::int64_t{kRows} * 6)
                << "the row titles kept their room";
        } else {
            std::cout << "[ NOTE     ] the allocator tells no bytes in use here: the room given back "
                         "is not measured, only that the row titles are gone\n";
        }
        QHeaderView* titles = grid->verticalHeader();
        EXPECT_EQ(titles->count(), 0);
        EXPECT_TRUE(titles->isVisible());
        EXPECT_EQ(titles->defaultSectionSize(), rowHeight);
        form.BtnPost->click(); // "= 6" of 01 02 03 04 05 06: the first ticket
        EXPECT_EQ(grid->verticalHeader()->count(), 1);
        EXPECT_TRUE(grid->verticalHeader()->isVisible());
        EXPECT_EQ(grid->verticalHeader()->model(), grid->model());
    });
}

// The list of drawing dates shows its longest date whole ("11/19/2025", never "11/19/20" that
// reads as another year), on a main window of 1024x768, for lotteries whose tools stand in one row
// and in two, the window within 1024 pixels.
TEST(CheckForm, TheDateListIsAsWideAsItsLongestDate) {
    const struct { int from, drawn, bonus; } cases[] = {{49, 6, 1}, {35, 5, 0}, {80, 20, 0}};
    for (const auto& c : cases) {
        const std::string where = std::to_string(c.drawn) + " of " + std::to_string(c.from);
        MainWindowFixture f;
        std::vector<int> numbers;
        QStringList texts;
        for (int n = 1; n <= c.drawn + c.bonus; ++n) {
            numbers.push_back(n);
            texts << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        }
        const std::string drawing = texts.join(QLatin1Char(' ')).toStdString() + "\r\n";
        WriteBytes(f.dir().file(QStringLiteral("Drawings/Test.Txt")),
                   "1/7/2012 " + drawing + "12/28/2024 " + drawing + "11/19/2025 " + drawing);
        WriteBytes(StorePath(f), StoreBytes({TicketBytes(numbers)}));
        ShowTestLottery(f, c.from, c.drawn, c.bonus).resize(1024, 768);
        f.window().ShowNewTicketStore();
        OpenReportWindow<TcheckForm>(f, "CheckWinning1", [&](TcheckForm& form) {
            QApplication::processEvents();
            const QComboBox* list = form.fromComboBox;
            ASSERT_EQ(list->count(), 3) << where;
            EXPECT_EQ(list->currentText(), QStringLiteral("11/19/2025")) << where;
            int longest = 0;
            for (int i = 0; i < list->count(); ++i)
                longest = std::max(longest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = list->isEditable();
            option.rect = list->rect();
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            EXPECT_GE(field.width(), longest) << where << ": the date's room in the list";
            EXPECT_GE(form.width(), form.minimumSizeHint().width()) << where << ": no tool over another";
            EXPECT_TRUE(form.rect().contains(QRect(list->mapTo(&form, QPoint(0, 0)), list->size()))) << where;
            EXPECT_LE(form.frameGeometry().width(), 1024) << where;
            form.BtnPost->click();
            EXPECT_EQ(Rows(form).size(), 1) << where;
        });
    }
}

TEST(CheckForm, EveryControlThatTabReachesShowsTheFocusAndAnEmptyGridIsNoStop) {
    CheckWindow w;
    w.Open("CheckWinning1", [&](TcheckForm& form) {
        form.findChild<QAction*>(QStringLiteral("Clear1"))->trigger();
        ASSERT_TRUE(Rows(form).isEmpty());
        ASSERT_TRUE(ActivateWindow(form));
        EXPECT_FALSE(Visits(FocusWalk(form.fromComboBox, true), form.checkDBGridEh));
        EXPECT_EQ(NamesOf(StopsShowingNoFocus(form.fromComboBox)), "");

        form.winfhRzComboBox->setCurrentIndex(3); // ">="
        form.winRzComboBox->setCurrentIndex(6);   // "0": every ticket
        form.BtnPost->click();
        ASSERT_EQ(Rows(form).size(), 3);
        ASSERT_TRUE(ActivateWindow(form));
        EXPECT_TRUE(Visits(FocusWalk(form.fromComboBox, true), form.checkDBGridEh));
        EXPECT_EQ(NamesOf(StopsShowingNoFocus(form.fromComboBox)), "");
    });
}

} // namespace
