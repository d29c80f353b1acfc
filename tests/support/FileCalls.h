#pragma once

// The renames and syncs of a test process, as a test sees them: the order in which a save makes
// them, a kill at a chosen rename (as a kill -9 at that moment would), a rename refused, hard links
// refused as on FAT or exFAT, and a test's own step at the writes, stream opens, syncs and renames of
// chosen files, to hold work that runs beside the event loop. Linked into a test binary, it stands in
// front of the C library's rename(), fsync(), fdatasync(), link(), flock(), write(), read(), pread(),
// pread64(), open(), open64(), fopen() and fopen64() for the whole process.

#include <climits>
#include <functional>
#include <string>
#include <vector>

// From now on, the n-th rename kills this process (SIGKILL) just before it would be made; 0: none.
void KillAtRename(int n);
// From now on, the n-th file call that a power cut or a kill could split (a rename, or a sync:
// fsync, fdatasync) kills this process (SIGKILL) just before it would be made; 0: none.
void KillAtFileCall(int n);
// From now on, a rename onto target is refused with error (nothing renamed); "": none.
void RefuseRenameOnto(const std::string& target, int error);
// From now on, every link() is refused with EPERM, as a file system without hard links does; false:
// links are made again.
void RefuseLinks(bool on);
// From now on, every flock() is refused with ENOLCK, as a file system without locks refuses it;
// false: locks are given again.
void RefuseLocks(bool on);
// Starts the log afresh (or stops it): "rename FROM TO" for each rename, "fsync PATH" or
// "fdatasync PATH" for each sync.
void LogFileCalls(bool on);
std::vector<std::string> FileCallLog();
// From now on, each write() to a file whose path holds `part`, and each opening of such a file as a
// stream (fopen, fopen64: how libraries such as the workbook packer open their files), first calls
// `step` on the thread that makes the call; an empty part: none. The step may wait.
void AtFileCall(const std::string& part, std::function<void()> step);
// From now on, each open() or open64() of a file whose path holds `part` first calls `step` with
// that path on the opening thread (as SQLite opens a database, a writer its temporary file); an
// empty part: none.
void AtFileOpen(const std::string& part, std::function<void(const std::string& path)> step);
// From now on, each rename onto a file whose path holds `part` calls `step` on the renaming thread
// once the rename is made, so that a test can act just after a file was put in place; an empty
// part: none.
void AfterRenameOnto(const std::string& part, std::function<void()> step);
// From now on, each sync (fsync or fdatasync) of a file is refused with the error refusal gives for
// its path (nothing synced), or made when it gives 0; nullptr: none.
void RefuseSyncs(std::function<int(const std::string& path)> refusal);
// From now on, each read (read, pread, pread64) of a file whose path holds `part` that reaches into
// its bytes [from, to) is refused with error (nothing read), as a disk that cannot read those blocks
// refuses it; an empty part: none.
void RefuseReads(const std::string& part, int error, long long from = 0, long long to = LLONG_MAX);
// From now on, each sync (fsync or fdatasync) first calls hook with the path of the file, on the
// thread that syncs it (a worker's included), and syncs once it has returned; nullptr: none.
void AtSync(std::function<void(const std::string& path)> hook);
