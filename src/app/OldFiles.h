#pragma once

#include <string>
#include <vector>

// Keeps the files a command is about to replace, each under a second name beside it (a hard link,
// which takes no room on a full disk), so that all of them can be put back when a later step of
// the command fails. The second names are of the program's scratch-file pattern
// (".<name>.tmp-XXXXXX") and held while kept, so that a program killed meanwhile leaves nothing
// that the next start does not remove.
class OldFiles {
public:
    OldFiles() = default;
    ~OldFiles(); // lets the second names go: whatever is in place stays
    OldFiles(const OldFiles&) = delete;
    OldFiles& operator=(const OldFiles&) = delete;

    // Keeps the file at path; a path with no file is remembered as such. False, with errno set,
    // when no second name could be made.
    bool keep(const std::string& path);
    // Puts every kept file back in its place; a file that was not there when kept is removed.
    void restore();

private:
    struct Kept {
        std::string path;
        std::string keptAs; // "" when there was no file
        int fd = -1;        // holds the second name against the sweep of leftover scratch files
    };
    std::vector<Kept> kept_;
};
