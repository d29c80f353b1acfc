// Modal windows opened while a window of the program stays on top: each stands above it as its
// transient, whether it is a dialog, a message box, a file dialog or a progress window, and
// whatever window owns it; a window that already stands above it through its owner keeps its owner.
// When it closes, the window it opened over is the active one again, not the window beneath.
#include "platform/ModalWindows.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// An ordinary main window and, beside it, a window of its own that stays on top (as the statistics
// window does), both on screen.
class StayOnTop : public ::testing::Test {
protected:
    void SetUp() override {
        main_.setObjectName(QStringLiteral("main"));
        main_.resize(400, 300);
        main_.show();
        onTop_ = new QWidget(&main_, Qt::Window | Qt::WindowStaysOnTopHint);
        onTop_->setObjectName(QStringLiteral("onTop"));
        onTop_->resize(300, 200);
        onTop_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(onTop_));
        // The window stands beside the main window, as the statistics window does.
        onTop_->windowHandle()->setTransientParent(nullptr);
        main_.activateWindow();
        SetMessageResponder({});
    }

    // The window that the next modal window stands above as its transient, read while it is up;
    // `close` then closes it.
    QWindow* AboveWhileModal(const std::function<void()>& open) {
        QPointer<QWindow> above;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            ASSERT_NE(modal->windowHandle(), nullptr);
            above = modal->windowHandle()->transientParent();
            seen = true;
            modal->close();
        });
        open();
        EXPECT_TRUE(seen);
        return above;
    }

    QMainWindow main_;
    QWidget* onTop_ = nullptr;
};

TEST_F(StayOnTop, ADialogOfTheMainWindowStandsAboveIt) {
    QDialog dialog(&main_);
    EXPECT_EQ(AboveWhileModal([&] { ExecModal(dialog); }), onTop_->windowHandle());
}

TEST_F(StayOnTop, AMessageBoxStandsAboveIt) {
    for (const MsgStacking stacking : {MsgStacking::Normal, MsgStacking::OnTop}) {
        main_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
        EXPECT_EQ(AboveWhileModal([&] {
                      ShowError(QStringLiteral("The drawings file is not a text the program reads."),
                                stacking);
                  }),
                  onTop_->windowHandle());
    }
    // Also a box opened from the window on top itself, once the last box has handed the
    // activation back to the main window.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &main_; }));
    onTop_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(onTop_));
    EXPECT_EQ(AboveWhileModal([] { ShowMessage(QStringLiteral("Done")); }), onTop_->windowHandle());
}

TEST_F(StayOnTop, AFileDialogStandsAboveIt) {
    SetFileDialogResponder({});
    EXPECT_EQ(AboveWhileModal(
                  [] { GetOpenFileName(QStringLiteral("Import"), QString(), QStringLiteral("*.Txt")); }),
              onTop_->windowHandle());
    EXPECT_EQ(AboveWhileModal([] {
                  GetSaveFileName(QStringLiteral("Export"), QString(), QStringLiteral("*.Txt"),
                                  QStringLiteral("Txt"));
              }),
              onTop_->windowHandle());
}

// A progress window is shown, not run: it stands above the window on top, and a box that the job
// then opens stands above the progress window, which stays on top itself.
TEST_F(StayOnTop, AProgressWindowStandsAboveItAndABoxAboveTheProgressWindow) {
    QDialog progress(&main_, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    progress.setWindowModality(Qt::ApplicationModal);
    ShowModal(progress);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
    EXPECT_EQ(progress.windowHandle()->transientParent(), onTop_->windowHandle());
    EXPECT_EQ(AboveWhileModal([] { ShowMessage(QStringLiteral("Disk full")); }), progress.windowHandle());
    progress.close();
}

// A dialog opened from a dialog that stands above the window on top keeps its owner; a dialog of
// the window on top itself keeps it too.
TEST_F(StayOnTop, ADialogAlreadyAboveItKeepsItsOwner) {
    QDialog outer(&main_);
    QWindow* innerAbove = nullptr;
    QTimer::singleShot(0, [&] {
        QDialog inner(&outer);
        innerAbove = AboveWhileModal([&] { ExecModal(inner); });
        outer.close();
    });
    ExecModal(outer);
    EXPECT_EQ(innerAbove, outer.windowHandle());

    QDialog own(onTop_);
    EXPECT_EQ(AboveWhileModal([&] { ExecModal(own); }), onTop_->windowHandle());
}

// Without a window on top (hidden, or no longer staying on top) a dialog keeps its owner.
TEST_F(StayOnTop, WithoutAWindowOnTopADialogKeepsItsOwner) {
    onTop_->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    onTop_->show();
    QDialog dialog(&main_);
    EXPECT_EQ(AboveWhileModal([&] { ExecModal(dialog); }), main_.windowHandle());
    onTop_->hide();
    QDialog another(&main_);
    EXPECT_EQ(AboveWhileModal([&] { ExecModal(another); }), main_.windowHandle());
}

// Of several windows that stay on top, a dialog stands above the one that stands above the most
// others (a progress window over the window on top), whichever order they were made in.
TEST_F(StayOnTop, ADialogStandsAboveTheDeepestWindowOnTop) {
    QWidget deep(&main_, Qt::Window | Qt::WindowStaysOnTopHint);
    deep.setObjectName(QStringLiteral("deep"));
    deep.winId();
    deep.windowHandle()->setTransientParent(onTop_->windowHandle());
    deep.show();
    QWidget beside(&main_, Qt::Window | Qt::WindowStaysOnTopHint);
    beside.setObjectName(QStringLiteral("beside"));
    beside.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&beside));
    beside.windowHandle()->setTransientParent(nullptr);
    main_.activateWindow();
    QDialog dialog(&main_);
    EXPECT_EQ(AboveWhileModal([&] { ExecModal(dialog); }), deep.windowHandle());
}

// The window the user was in is active again once the dialog, box or progress window that stood
// above the window on top has closed: the main window, or the window on top when it opened there.
TEST_F(StayOnTop, TheWindowItOpenedOverIsActiveAgainWhenItCloses) {
    // The active window once `open` has run and a visible window is active, or after 2 s.
    const auto activeAfter = [](const std::function<void()>& open) {
        open();
        static_cast<void>(QTest::qWaitFor(
            [] {
                return QApplication::activeWindow() != nullptr && QApplication::activeWindow()->isVisible();
            },
            2000));
        return QApplication::activeWindow();
    };
    for (QWidget* opener : {static_cast<QWidget*>(&main_), onTop_, static_cast<QWidget*>(&main_)}) {
        opener->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(opener));
        QDialog dialog(&main_);
        EXPECT_EQ(activeAfter([&] { AboveWhileModal([&] { ExecModal(dialog); }); }), opener)
            << opener->objectName().toStdString();
    }
    main_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
    EXPECT_EQ(activeAfter([this] { AboveWhileModal([] { ShowMessage(QStringLiteral("Done")); }); }), &main_);
    EXPECT_EQ(activeAfter([&] {
                  QDialog progress(&main_, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
                  progress.setWindowModality(Qt::ApplicationModal);
                  ShowModal(progress);
                  ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
                  progress.activateWindow();
                  ASSERT_TRUE(QTest::qWaitForWindowActive(&progress));
              }),
              &main_);
}

} // namespace
