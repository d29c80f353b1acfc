#pragma once

#include "ContentDigest.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writes a file anew without ever leaving a half-written one in its place: the bytes go, buffered,
// into a unique temporary file in the target's own folder, which commit() renames over the target
// only when every write succeeded. Destroying the writer without a successful commit removes the
// temporary file and leaves the target as it was.
//
// The temporary file is named ".<target's name>.tmp-XXXXXX" and stays locked (flock) while its
// writer lives. A writer killed before it could clean up leaves one behind. A temporary file in any
// folder but the Data folder (the program folder, a lottery's, one the user chose) is named in the
// scratch-file list (ScratchFileListPath) from before it is made until it is renamed or removed, so
// that the next start finds it wherever it is and removes only what this program folder made
// (RemoveListedScratchFiles, ScratchFiles.h); listError() tells when the list could not be
// written. In the Data folder, such leftovers beside a file are removed before it is rewritten
// (RemoveLeftoverTemporaryFiles). No clean-up
// removes a scratch file that a journal of a set of files names (see SafeFileSet).
class SafeFileWriter {
public:
    // A target that is a symbolic link writes the file it names (ResolveWriteTarget); one that is
    // not a regular file is refused before anything is opened: ok() false, error() EISDIR or EINVAL.
    explicit SafeFileWriter(std::string targetPath, std::size_t bufferSize = 1 << 20);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // False when the temporary file could not be created or a write failed.
    bool ok() const { return ok_; }
    // The system's error number of the first failure (ENOSPC for a full disk); 0 when none.
    int error() const { return error_; }
    // Why the temporary file could not be named in the scratch-file list (0: it is, or needs not
    // be): a kill would then leave it behind for good.
    int listError() const { return listError_; }

    void write(const char* data, std::size_t size) {
        if (size <= buffer_.size() - used_) {
            std::copy(data, data + size, buffer_.data() + used_);
            used_ += size;
        } else {
            writeSlow(data, size);
        }
    }
    void write(std::string_view text) { write(text.data(), text.size()); }
    void put(char c) {
        if (used_ == buffer_.size())
            flushBuffer();
        buffer_[used_++] = c;
    }

    std::uint64_t bytesWritten() const { return flushed_ + used_; }
    // The digest of the file's content, built as it was written (ContentDigest), once finish()
    // succeeded.
    std::optional<std::uint64_t> digest() const { return digest_; }

    // Flushes and syncs the temporary file, which stays open and held: the file is whole on disk
    // but not yet in place, so that several files can be written before any is put in place.
    // False on any failure, in which case the temporary file is removed and errno tells why.
    bool finish();
    // Finishes the temporary file and renames it over the target. False on any failure, in which
    // case the target is untouched, the temporary file removed and errno tells why. A target its
    // owner may not write (IsReadOnlyFile: a file the user protected) is not replaced: EACCES. Nor
    // is one whose save a waiting journal must record first when that record cannot be written
    // (the ReplaceHook refused): its error.
    bool commit();
    // Gives up: removes the temporary file, leaves the target as it was.
    void discard();

    const std::string& targetPath() const { return target_; }
    // The temporary file, for a library that writes a file by name: it writes there (truncating
    // it) and closes it before commit(), which then syncs and renames it like bytes written here.
    const std::string& temporaryPath() const { return temp_; }

private:
    friend class SafeFileSet; // renames its writers' files itself, all together
    // Lets go of the temporary file without touching it or the list: it has been renamed or
    // removed, and the list edited, by the set.
    void release();
    void writeSlow(const char* data, std::size_t size);
    // Adds the bytes to the digest and writes them to the file (while no write has failed).
    void writeThrough(const char* data, std::size_t size);
    void flushBuffer();
    void fail(int error);
    void forgetTemporary();

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    bool ok_ = false;
    int error_ = 0;
    bool listed_ = false; // the temporary file is named in the scratch-file list
    int listError_ = 0;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    std::uint64_t flushed_ = 0;
    ContentDigest content_; // of every byte written, as whole buffers go to the file
    std::optional<std::uint64_t> digest_;
};

// What a single file's commit does for the journals of sets of files that may name its target
// (SafeFileSet): called once the new file is whole, with the target and the writer that made it
// (nullptr when the file is removed), before it is renamed in. refused, when not 0, is the system's
// error number of a record that had to be written first and could not be: the file is then neither
// replaced nor removed. inPlace (when set) is called once the new file is in place. The layer that
// keeps those journals sets it (InstallWaitingJournalHook); until then a commit only renames.
struct ReplaceGoAhead {
    int refused = 0;
    std::function<void()> inPlace;
};
using ReplaceHook = std::function<ReplaceGoAhead(const std::string& target, const SafeFileWriter* made)>;
void SetReplaceHook(ReplaceHook hook);

// Removes a file the way a commit replaces one (the ReplaceHook around it), so that no journal
// that named it puts an old file back in its place later. A file that is not there is no failure;
// false with errno set when it could not be removed, or when the hook refused (the file is then
// still there).
bool RemoveFileSafely(const std::string& path);

// Replaces a whole file with the given bytes through a SafeFileWriter; false with errno telling
// why when it could not.
bool WriteFileSafely(const std::string& path, std::string_view bytes);
