#pragma once

#include "support/MessageLog.h"
#include "support/TestProgramDir.h"

#include "app/MainWindow.h"
#include "app/Startup.h"

#include <QApplication>
#include <QWidget>
#include <memory>

// A fresh program folder with the program's windows created as start-up creates them; show()
// shows the main window (which runs its show sequence), close() closes it as the user would.
class MainWindowFixture {
public:
    explicit MainWindowFixture(bool withShippedFiles = true, int depth = 0) : dir_(withShippedFiles, depth) {}
    ~MainWindowFixture() { windows_.reset(); }

    // As the program starts: the files kills left are settled and cleaned up first.
    TfrmMaim& create() {
        SettleCutShortFileSets();
        windows_ = CreateProgramWindows();
        return *windows_->mainWindow;
    }
    TfrmMaim& show() {
        if (!windows_)
            create();
        windows_->mainWindow->show();
        QApplication::processEvents();
        return *windows_->mainWindow;
    }
    void close() {
        windows_->mainWindow->close();
        QApplication::processEvents();
    }
    // Closes and frees every window, as the end of the program does.
    void end() { windows_.reset(); }

    TfrmMaim& window() { return *windows_->mainWindow; }
    template <class W> W* find(const QString& name) { return windows_->mainWindow->findChild<W*>(name); }

    TestProgramDir& dir() { return dir_; }
    MessageLog& messages() { return messages_; }

private:
    TestProgramDir dir_;
    MessageLog messages_;
    std::unique_ptr<ProgramWindows> windows_;
};
