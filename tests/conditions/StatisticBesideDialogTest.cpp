// The statistics window beside a condition dialog: the dialog is modal over the main window only,
// so the statistics window that its "Statistic" button opens (or that was open before) takes
// clicks and keys while the dialog is up, either can come to the front, and closing one leaves the
// other as it was.
#include "EditorWindow.h"

#include "conditions/Tadv1Form.h"
#include "conditions/Tadv2Form.h"
#include "conditions/Tadv3Form.h"
#include "data/LotteryState.h"
#include "statistics/StatisticFormOpener.h"
#include "statistics/TstatisticForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace {

// Clicks the middle of a control the way the window system delivers a user's click: through its
// window, which a modal dialog may block.
void UserClick(QWidget* control, QPoint at = QPoint(-1, -1)) {
    QWidget* top = control->window();
    if (at == QPoint(-1, -1))
        at = control->rect().center();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, control->mapTo(top, at));
}

// A key pressed the way the window system delivers it, to the window's focused control.
void UserKey(QWidget* window, Qt::Key key) {
    QTest::keyClick(window->windowHandle(), key);
}

// The main window with a history of 30 drawings of the fixture's lottery.
class BesideDialog : public EditorWindow {
public:
    BesideDialog() {
        DrawingsFilePath = f.dir().file(QStringLiteral("Drawings/Beside.Txt"));
        std::string bytes;
        for (int i = 1; i <= 30; ++i) {
            bytes += "1/" + std::to_string(i) + "/2020";
            for (int k = 0; k < DrawnCount + BonusCount; ++k)
                bytes += " " + NumberText((i + 7 * k) % MaxNumber + 1).toStdString();
            bytes += "\r\n";
        }
        WriteBytes(DrawingsFilePath, bytes);
        QObject::connect(main().BtnInsertImage, &QToolButton::clicked, [this] { ++mainClicks; });
    }
    ~BesideDialog() {
        if (statisticForm != nullptr)
            statisticForm->close();
        RunDeferredDeletes();
    }

    int mainClicks = 0;
};

// Checks that the statistics window is usable while `dialog` runs: it takes a click on a grid
// cell and a key, and the main window takes no click.
void ExpectUsableBeside(BesideDialog& w, QWidget* dialog, int page) {
    ASSERT_NE(statisticForm, nullptr);
    TstatisticForm& s = *statisticForm;
    EXPECT_EQ(QApplication::activeModalWidget(), dialog);
    EXPECT_FALSE(s.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint))
        << "the dialog can come in front";

    s.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&s, 1000)) << "the statistics window takes the focus";
    QTableView* grid = s.ResultGrids[static_cast<std::size_t>(page)];
    ASSERT_GT(grid->model()->rowCount(), 1);
    const QPoint cell = grid->visualRect(grid->model()->index(0, 2)).center();
    ASSERT_TRUE(grid->viewport()->rect().contains(cell));
    UserClick(grid->viewport(), cell);
    EXPECT_EQ(s.SelectedColumn(grid), 2) << "the click reached the grid";
    EXPECT_EQ(grid->currentIndex().row(), 0);
    UserKey(&s, Qt::Key_Down);
    EXPECT_EQ(grid->currentIndex().row(), 1) << "the key reached the grid";

    UserClick(w.main().BtnInsertImage);
    EXPECT_EQ(w.mainClicks, 0) << "the dialog stays modal over the main window";

    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog, 1000)) << "the dialog comes to the front";
}

TEST(StatisticBesideDialog, TheNumberSetEditorsStatisticWindowIsUsableAndClosesAlone) {
    BesideDialog w;
    bool stepped = false;
    w.Open(31, [&](QWidget* dialog) { // "Divided by 5"
        auto* form = qobject_cast<Tadv2Form*>(dialog);
        ASSERT_NE(form, nullptr);
        form->RzEdit1->setText(QStringLiteral("05 10 15"));
        UserClick(form->StatisticBitBtn);
        ASSERT_NE(statisticForm, nullptr);
        EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), 11);
        ExpectUsableBeside(w, dialog, 11);

        // Its own close box or "Exit" closes it; the dialog stays as it was.
        UserClick(statisticForm->BtnExit);
        RunDeferredDeletes();
        EXPECT_EQ(statisticForm, nullptr);
        EXPECT_FALSE(StatisticFormOpen);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        EXPECT_EQ(form->RzEdit1->text(), QStringLiteral("05 10 15"));
        stepped = true;
        form->close();
    });
    EXPECT_TRUE(stepped);
}

TEST(StatisticBesideDialog, TheDrawingsFilterStatisticWindowOutlivesTheDialogAndStaysOnTopAgain) {
    BesideDialog w;
    w.Open(39, [&](QWidget* dialog) { // "Hot-Cold Filter"
        auto* form = qobject_cast<Tadv3Form*>(dialog);
        ASSERT_NE(form, nullptr);
        UserClick(form->StatisticBitBtn);
        ASSERT_NE(statisticForm, nullptr);
        EXPECT_EQ(statisticForm->RzPageControl->currentIndex(), 3);
        ExpectUsableBeside(w, dialog, 3);
        form->close();
    });
    ASSERT_NE(statisticForm, nullptr) << "closing the dialog leaves the statistics window";
    TstatisticForm& s = *statisticForm;
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.RzPageControl->currentIndex(), 3);
    EXPECT_EQ(s.SelectedColumn(s.ResultGrids[3]), 2);
    EXPECT_TRUE(s.StaysOnTop());
    EXPECT_TRUE(s.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    UserClick(s.BtnExit);
    RunDeferredDeletes();
    EXPECT_EQ(statisticForm, nullptr);
}

TEST(StatisticBesideDialog, AStatisticWindowOpenBeforeTheDialogIsUsableBesideIt) {
    BesideDialog w;
    OpenStatisticForm(0);
    ASSERT_NE(statisticForm, nullptr);
    TstatisticForm* before = statisticForm;
    EXPECT_TRUE(before->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    for (int kind : {22, 28}) {
        w.Open(kind, [&](QWidget* dialog) {
            EXPECT_EQ(statisticForm, before);
            ExpectUsableBeside(w, dialog, 0);
            dialog->close();
        });
        EXPECT_TRUE(before->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << kind;
    }
    // After "Print" the window is an ordinary one, and a dialog leaves it so.
    before->SetStayOnTop(false);
    w.Open(28, [&](QWidget* dialog) { dialog->close(); });
    EXPECT_FALSE(before->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(before->StaysOnTop());
    const QPointer<TstatisticForm> alive = before;
    before->close();
    RunDeferredDeletes();
    EXPECT_TRUE(alive.isNull());
}

} // namespace
