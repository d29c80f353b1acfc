// The one rule for "is the disk there": where a folder recorded on a disk stands now. Another disk
// is simulated through what was recorded: the same device number with another file system's id is
// a second stick of the same label mounted at the same place.
#include "platform/safefiles/DiskThere.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

TEST(DiskThereTest, AFolderIsThereOnlyOnTheDiskItWasRecordedOn) {
    QTemporaryDir temporary;
    const std::string root = temporary.path().toStdString();
    const std::string folder = root + "/media/stick/plays";
    std::filesystem::create_directories(folder);
    std::ofstream(root + "/file") << "not a folder";
    const Disk disk = DiskOf(folder);
    ASSERT_TRUE(disk.known());
    const Disk anotherNumber{disk.device ^ 0x5A5A, disk.system};
    const Disk anotherSystem{disk.device, disk.system ^ 1};
    const Disk another{disk.device ^ 0x5A5A, disk.system ^ 0x5A5A};
    struct Case {
        const char* name;
        std::string folder;
        Disk recorded;
        bool ofFolder;
        Reach reach;
    };
    std::vector<Case> cases{
        {"there, on its disk", folder, disk, true, Reach::There},
        {"there, on another disk", folder, another, true, Reach::Away},
        {"missing, the folder above it on its disk", folder + "/gone", disk, true, Reach::Gone},
        {"missing, the folder above it on another disk", folder + "/gone", another, true, Reach::Away},
        {"missing deeper down", folder + "/a/b/c", disk, true, Reach::Gone},
        {"a file where a folder on the way was", root + "/file/plays", disk, true, Reach::Gone},
        {"no disk recorded, there", folder, {}, true, Reach::There},
        {"no disk recorded, missing under a folder that holds others",
         root + "/media/gone",
         {},
         true,
         Reach::Gone},
        {"no disk recorded, missing under an empty folder", folder + "/gone/deeper", {}, true, Reach::Away},
        {"only a file's disk recorded, there on another", folder, another, false, Reach::There},
        {"only a file's disk recorded, missing on its disk", folder + "/gone", disk, false, Reach::Gone},
    };
    if (disk.system != 0) {
        // The file system's own id decides where it is known.
        cases.push_back(
            {"the same device number, another file system", folder, anotherSystem, true, Reach::Away});
        cases.push_back({"its file system under another number", folder, anotherNumber, true, Reach::There});
    }
    for (const Case& c : cases)
        EXPECT_EQ(ReachFolder(c.folder, c.recorded, c.ofFolder), c.reach) << c.name;
}

// A folder whose mark was recorded is known by it alone: there under any device number, another
// folder wherever its mark lacks the folder's or the save's id. A missing one is gone only where the
// folder above it lies on a disk whose file system's own id is the recorded one.
TEST(DiskThereTest, AMarkedFolderIsKnownByItsMark) {
    QTemporaryDir temporary;
    const std::string root = temporary.path().toStdString();
    const std::string folder = root + "/media/stick/plays";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(root + "/media/other");
    FolderMark mark;
    ASSERT_TRUE(MarkFolder(folder, NewSaveId(), mark));
    FolderMark later;
    ASSERT_TRUE(MarkFolder(folder, NewSaveId(), later));
    EXPECT_EQ(later.folder, mark.folder) << "a folder keeps its id";
    ASSERT_TRUE(MarkFolder(root + "/media/other", mark.save, later));
    const Disk disk = DiskOf(folder);
    const Disk anotherNumber{disk.device ^ 0x5A5A, disk.system ^ 0x5A5A};
    const Disk idOfItsNumber{disk.device, (disk.device & 0xFFFFFFFFULL) << 32 | disk.device >> 32};
    struct Case {
        const char* name;
        std::string folder;
        Disk recorded;
        FolderMark mark;
        Reach reach;
    };
    std::vector<Case> cases{
        {"its mark, on its disk", folder, disk, mark, Reach::There},
        {"its mark, under another number and id", folder, anotherNumber, mark, Reach::There},
        {"its mark, no disk recorded", folder, {}, mark, Reach::There},
        {"a mark without the save's id (a copy made before)",
         folder,
         disk,
         {mark.folder, "AnEarlierSave001"},
         Reach::Another},
        {"another folder's mark", root + "/media/other", disk, mark, Reach::Another},
        {"no mark", root + "/media", disk, mark, Reach::Another},
        {"missing, its disk's id made of its number", folder + "/gone", idOfItsNumber, mark, Reach::Away},
        {"missing, no disk recorded", folder + "/gone", {}, mark, Reach::Away},
        {"missing, the folder above it on another disk", folder + "/gone", anotherNumber, mark, Reach::Away},
    };
    if (disk.keepsItsOwnId())
        cases.push_back(
            {"missing, the folder above it on its disk", folder + "/gone", disk, mark, Reach::Gone});
    for (const Case& c : cases)
        EXPECT_EQ(ReachFolder(c.folder, c.recorded, true, c.mark), c.reach) << c.name;
}
