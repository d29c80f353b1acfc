// With the statistics window open (it stays on top), the windows and boxes the main window opens
// stand above it as its transients, so that the window manager shows them over it and they take
// the clicks: Check Win from the tool bar, the main window's refusal of a history saved as UTF-16
// text, a progress window and a box over it. When they close, the keys go back to the main window.
#include "StatisticWindowFixture.h"

#include "common/DriveModal.h"
#include "common/JobProgress.h"
#include "common/TprogresForm.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/ModalWindows.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <QtTest/QTest>

namespace {

class AboveStatistics : public StatisticWindowTest {
protected:
    // The window that the next modal window stands above, read while it is up, and its name; the
    // modal window is then closed.
    struct Seen {
        QWindow* above = nullptr;
        QString name;
        QString text;
    };
    Seen WhileModal(const std::function<void()>& open) {
        Seen seen;
        WhenModal([&seen](QWidget* modal) {
            seen.above =
                modal->windowHandle() != nullptr ? modal->windowHandle()->transientParent() : nullptr;
            seen.name = modal->objectName();
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                seen.text = box->text();
            modal->close();
        });
        open();
        return seen;
    }
    void ActivateMain() {
        f.window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window()));
    }
};

TEST_F(AboveStatistics, CheckWinFromTheToolBarStandsAboveTheStatisticsWindow) {
    TstatisticForm& s = Open(0);
    ASSERT_TRUE(s.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ActivateMain();
    const Seen seen = WhileModal([this] { f.window().RzBitBtn[0]->click(); });
    EXPECT_EQ(seen.name, QStringLiteral("checkForm"));
    EXPECT_EQ(seen.above, s.windowHandle());
    EXPECT_TRUE(s.isVisible()) << "the statistics window stays open";
}

TEST_F(AboveStatistics, TheMainWindowsRefusalOfAUtf16HistoryStandsAboveTheStatisticsWindow) {
    TstatisticForm& s = Open(0);
    ActivateMain();
    // The history saved again by another program as UTF-16 text.
    std::string utf16 = "\xFF\xFE";
    for (char c : std::string("1/1/2020 01 02 03 04 05 06 07\r\n")) {
        utf16 += c;
        utf16 += '\0';
    }
    WriteBytes(DrawingsFilePath, utf16);
    QAction* recent = nullptr;
    for (QAction* item : f.window().PopupMenu4->actions())
        if (Tag(item) > 0 && recent == nullptr)
            recent = item;
    ASSERT_NE(recent, nullptr);
    SetMessageResponder({}); // the real box
    const Seen seen = WhileModal([recent] { recent->trigger(); });
    EXPECT_TRUE(seen.text.contains(QStringLiteral("UTF-16"))) << seen.text.toStdString();
    EXPECT_EQ(seen.above, s.windowHandle());
}

// A box of the statistics window itself stands above it through its owner, as before.
TEST_F(AboveStatistics, ABoxOfTheStatisticsWindowStandsAboveIt) {
    TstatisticForm& s = Open(0);
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    SetMessageResponder({});
    const Seen seen = WhileModal([] { ShowMessage(QStringLiteral("Printed.")); });
    EXPECT_EQ(seen.above, s.windowHandle());
}

// After Check Win closes, the main window is the active one again and takes the keys, not the
// statistics window beneath Check Win.
TEST_F(AboveStatistics, TheMainWindowTakesTheKeysAgainAfterItsDialogCloses) {
    TstatisticForm& s = Open(0);
    ActivateMain();
    const Seen seen = WhileModal([this] { f.window().RzBitBtn[0]->click(); });
    ASSERT_EQ(seen.above, s.windowHandle());
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &f.window(); }, 2000))
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), &f.window());
    EXPECT_TRUE(s.isVisible());
}

// A job's progress window stands above the statistics window; a dialog of the main window opened
// while it is up stands above the progress window, the deepest window that stays on top. Once the
// job ends the main window is active again.
TEST_F(AboveStatistics, AProgressWindowStandsAboveTheStatisticsWindowAndADialogAboveIt) {
    TstatisticForm& s = Open(0);
    ActivateMain();
    {
        JobProgress job(&f.window(), 10, {});
        ASSERT_FALSE(progresForm.isNull());
        ASSERT_NE(progresForm->windowHandle(), nullptr);
        EXPECT_EQ(progresForm->windowHandle()->transientParent(), s.windowHandle());
        QDialog dialog(&f.window());
        const Seen seen = WhileModal([&dialog] { ExecModal(dialog); });
        EXPECT_EQ(seen.above, progresForm->windowHandle());
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &f.window(); }, 2000));
}

} // namespace
