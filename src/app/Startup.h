#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TDataMod;
class TfrmMaim;

// The windows and the data module that live for the whole run. The main window goes first,
// before the data module whose queries its grids show.
struct ProgramWindows {
    std::unique_ptr<TDataMod> dataMod;
    std::unique_ptr<TfrmMaim> mainWindow;
    ~ProgramWindows();
};

// Creates, in start-up order, the main window and the data module (which opens the main
// database; a failure is shown and start-up goes on) and the windows kept for the whole run.
// Nothing is shown.
std::unique_ptr<ProgramWindows> CreateProgramWindows();

// Start-up up to the message loop: the splash window, shown for the `sleep` of one second, then the
// windows created and the splash closed. The program folder must be set.
std::unique_ptr<ProgramWindows> StartUp(const std::function<void(int)>& sleep);

// Settles the saves of several files that a kill cut short and removes the scratch files kills
// left in the program's folders (RecoverFilesAtStart), a project's load by its record in the main
// database. Returns what the user is to be told ("" when nothing), told first through tell when
// given; mixedHere, when given, holds (before tell is called) the program's own files whose old
// ones could not be put back, which the program must not run on. The program folder must be set;
// runs before the main database is opened.
std::string SettleCutShortFileSets(const std::function<void(const std::string&)>& tell = {},
                                   std::vector<std::string>* mixedHere = nullptr);

// The whole program: title, splash window for `splashMilliseconds` (through `sleep`), the windows,
// the message loop. Returns the exit code.
int RunProgram(int argc, char** argv, const std::function<void(int)>& sleep);

// The program once the application object exists: chooses the data folder (the executable's
// folder when the program runs in place, else userDataDir) and takes it, so that one copy runs on
// it at a time; a second copy says so (or that the first is still closing) and ends without writing
// anything. A folder that cannot be made or written, or a place in it that the program writes
// (UnwritableDataPlaces), is refused with a word; on a file system without locks the copy says once
// that it runs unguarded, opens its databases without locks and goes on. Then lays the folder out,
// starts up and runs the message loop. The folder is held until the work that outlives the
// windows has ended. Returns the exit code.
int RunProgramOn(const QString& executableDir, const QString& userDataDir,
                 const std::function<void(int)>& sleep);
