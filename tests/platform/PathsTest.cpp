// File names: extensions of the file's own name only, joined paths, the program folder.
#include "platform/Paths.h"

#include <gtest/gtest.h>

// Runs the path helpers over tables of literal inputs and results, printing the input when a row
// fails. Each splitting case sends one path through all four functions, so folder plus name gives
// back the whole path and the extension is the tail of the name. The last test works on the
// program folder, which is shared state, and puts the earlier value back.
TEST(Paths, SplitsAPathIntoFolderNameAndExtension) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* ext;
        const char* changed; // ChangeFileExt(path, ".Ffl")
    } cases[] = {
        {"/home/u/Lotto 6.49/Tickets.Txt", "/home/u/Lotto 6.49/", "Tickets.Txt", ".Txt",
         "/home/u/Lotto 6.49/Tickets.Ffl"},
        {"a.b/c", "a.b/", "c", "", "a.b/c.Ffl"},
        {"/x.y/z.w/name", "/x.y/z.w/", "name", "", "/x.y/z.w/name.Ffl"},
        {"archive.tar.gz", "", "archive.tar.gz", ".gz", "archive.tar.Ffl"},
        {"name.", "", "name.", ".", "name.Ffl"},
        {"dir/.hidden", "dir/", ".hidden", ".hidden", "dir/.Ffl"},
        {"Filters.FLT", "", "Filters.FLT", ".FLT", "Filters.Ffl"},
        {"folder/", "folder/", "", "", "folder/.Ffl"},
        {"/", "/", "", "", "/.Ffl"},
        {"", "", "", "", ".Ffl"},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(ExtractFilePath(path), QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(ExtractFileName(path), QString::fromUtf8(c.name)) << c.path;
        EXPECT_EQ(ExtractFileExt(path), QString::fromUtf8(c.ext)) << c.path;
        EXPECT_EQ(ChangeFileExt(path, QStringLiteral(".Ffl")), QString::fromUtf8(c.changed)) << c.path;
    }
    // An empty new extension takes off the old one together with its dot. The dot in the folder
    // name "a.b" stays.
    EXPECT_EQ(ChangeFileExt(QStringLiteral("a.b/c.d"), QString()), QStringLiteral("a.b/c"));
}

TEST(Paths, JoinPathPutsOneSlashBetween) {
    struct Case {
        const char* dir;
        const char* name;
        const char* joined;
    } cases[] = {
        {"/p/", "Data/Numbrella_data.mdb", "/p/Data/Numbrella_data.mdb"},
        {"/p", "Current_Set.ini", "/p/Current_Set.ini"},
        {"", "Current_Set.ini", "Current_Set.ini"},
        {"/", "x", "/x"},
    };
    // The slash is added only after a folder that is not empty and lacks one. With an empty folder
    // the name stays relative instead of becoming "/Current_Set.ini".
    for (const auto& c : cases)
        EXPECT_EQ(JoinPath(QString::fromUtf8(c.dir), QString::fromUtf8(c.name)), QString::fromUtf8(c.joined))
            << c.dir << " + " << c.name;
}

TEST(Paths, TheProgramFolderAlwaysEndsWithASlash) {
    // The setting outlives this test, so it is kept here and restored after the loop.
    const QString previous = ProgramDir();
    struct Case {
        const char* set;
        const char* read;
    } cases[] = {{"/opt/ballcaster", "/opt/ballcaster/"}, {"/opt/ballcaster/", "/opt/ballcaster/"}, {"", ""}};
    // A slash already there is not doubled, and an empty folder stays empty, since "/" would mean
    // the root.
    for (const auto& c : cases) {
        SetProgramDir(QString::fromUtf8(c.set));
        EXPECT_EQ(ProgramDir(), QString::fromUtf8(c.read)) << c.set;
    }
    SetProgramDir(previous);
}
