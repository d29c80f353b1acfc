/*
 * Finds the real paths of the program and Data folders and identifies both by disk and inode
 * number. ThisProgramStamp takes that identity from the disk at each call, StampFields and
 * ParseStamp carry it through text, and WrittenHere weighs a stamp read back against the present
 * one. An inode number of 0 stands for a folder that could not be looked up.
 */
#include "ProgramStamp.h"

#include "FileIdentity.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"

#include <QFile>

#include <algorithm>
#include <string_view>
#include <sys/stat.h>

namespace {

unsigned long long NumberOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<unsigned long long>(st.st_ino) : 0;
}

bool ParseNumber(const std::string& text, unsigned long long& value) {
    // The largest 64-bit value, 18446744073709551615, has 20 digits. The digit test keeps out the
    // signs and spaces that stoull would accept.
    if (text.empty() || text.size() > 20 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    try {
        value = std::stoull(text);
    } catch (...) {
        // Twenty digits can still be too large, as 99999999999999999999 is; stoull then throws.
        return false;
    }
    return true;
}

// The very folder of that identity.
bool IsFolder(const std::string& path, const Disk& disk, unsigned long long number) {
    // Without the test for 0, a stamp holding 0 would match any path that stat fails on.
    return number != 0 && NumberOf(path) == number && SameDisk(DiskOf(path), disk);
}

} // namespace

std::string JournalFolder() {
    const QString program = ProgramDir();
    return program.isEmpty() ? std::string()
                             : QFile::encodeName(ProgramPath(ProgramEntry::DataFolder)).toStdString();
}

std::string RealJournalFolder() {
    const std::string folder = JournalFolder();
    return folder.empty() ? folder : RealPathOf(folder, LastName::Followed);
}

std::string RealProgramFolder() {
    const QString program = ProgramDir();
    return program.isEmpty() ? std::string()
                             : RealPathOf(QFile::encodeName(program).toStdString(), LastName::Followed);
}

bool IsPlainAbsolutePath(const std::string& path) {
    if (path.size() < 2 || path[0] != '/' || path.back() == '/')
        return false;
    // Each round checks one name: in "/a//b" the first is "a", the second is empty and ends it
    // with false. At the last name find gives npos, which min turns into the path's length.
    for (std::size_t start = 1; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name(path.data() + start, end - start);
        if (name.empty() || name == "." || name == "..")
            return false;
        start = end + 1;
    }
    return true;
}

ProgramStamp ThisProgramStamp() {
    ProgramStamp stamp;
    stamp.folder = RealProgramFolder();
    if (stamp.folder.empty())
        return stamp;
    stamp.disk = DiskOf(stamp.folder);
    stamp.number = NumberOf(stamp.folder);
    const std::string data = JournalFolder();
    stamp.dataDisk = DiskOf(data);
    stamp.dataNumber = NumberOf(data);
    return stamp;
}

std::vector<std::string> StampFields(const ProgramStamp& stamp) {
    // ParseStamp reads by position, so this order and kStampFields must change together with it.
    return {std::to_string(stamp.disk.device),
            std::to_string(stamp.disk.system),
            std::to_string(stamp.number),
            std::to_string(stamp.dataDisk.device),
            std::to_string(stamp.dataDisk.system),
            std::to_string(stamp.dataNumber),
            stamp.folder};
}

bool ParseStamp(const std::vector<std::string>& fields, std::size_t at, ProgramStamp& stamp) {
    if (fields.size() < at + kStampFields)
        return false;
    // Filled apart from the caller's stamp, which stays untouched when a field is refused.
    ProgramStamp read;
    read.folder = fields[at + 6];
    if (!ParseNumber(fields[at], read.disk.device) || !ParseNumber(fields[at + 1], read.disk.system) ||
        !ParseNumber(fields[at + 2], read.number) || !ParseNumber(fields[at + 3], read.dataDisk.device) ||
        !ParseNumber(fields[at + 4], read.dataDisk.system) || !ParseNumber(fields[at + 5], read.dataNumber) ||
        !IsPlainAbsolutePath(read.folder))
        return false;
    stamp = read;
    return true;
}

bool WrittenHere(const ProgramStamp& stamp, const ProgramStamp& here) {
    // Without a program folder there is nothing to compare with, and every stamp counts as this
    // one's own.
    if (here.folder.empty())
        return true;
    // This very folder, moved on its disk or reached through another mount.
    if (stamp.number == here.number && SameDisk(here.disk, stamp.disk))
        return true;
    // Copied (or moved to another disk) with the Data folder that holds it.
    if (stamp.dataNumber != here.dataNumber || !SameDisk(here.dataDisk, stamp.dataDisk))
        return true;
    // Another program folder shares this Data folder: what it wrote is its own while it is there.
    switch (ReachFolder(stamp.folder, stamp.disk)) {
    case Reach::Away:
    case Reach::Another:
        return false;
    case Reach::There:
        // A folder stands at that path, but with another number it is not the one that wrote the
        // stamp, so the writer no longer holds its place.
        return !IsFolder(stamp.folder, stamp.disk, stamp.number);
    case Reach::Gone:
        break;
    }
    return true;
}
