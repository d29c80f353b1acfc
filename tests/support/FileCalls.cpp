/*
 * Defines the C library's file functions over again, so that calls bound to these definitions come
 * here first and go on to the real ones found with dlsym. A test sets the shared state through the
 * functions in the middle; the wrappers look at it on each call and may kill the process, fail
 * with a chosen errno, run the test's function or log the call. Atomics hold the switches and
 * countdowns, two mutexes guard the strings and functions. A test's function is copied under the
 * lock and run after its release, and settings stay until they are changed again.
 */
#include "FileCalls.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string_view>
#include <unistd.h>

namespace {

// For both countdowns 0 means off and 1 means that the next call counted is the fatal one.
std::atomic<int> renamesToKill{0};
std::atomic<int> callsToKill{0};
std::atomic<bool> linksRefused{false};
std::atomic<bool> locksRefused{false};
std::mutex logMutex; // guards the refusal and the log
std::string refused;
int refusal = 0;
bool logging = false;
std::vector<std::string> calls;
// Lets the wrappers pass by without a lock or a path lookup while no step is set.
std::atomic<bool> stepping{false};
std::string steppedPart; // guarded by logMutex
std::function<void()> step;
std::mutex hookMutex; // guards the hooks of the syncs and the renames
std::function<void(const std::string&)> syncHook;
std::function<int(const std::string&)> syncRefusal;
std::string renamedPart;
std::function<void()> afterRename;
std::atomic<bool> readsRefused{false};
std::string refusedReadPart; // guarded by hookMutex, as the three below
int readRefusal = 0;
long long refusedFrom = 0;
long long refusedTo = 0;
std::atomic<bool> openStepping{false};
std::string openedPart; // guarded by hookMutex
std::function<void(const std::string&)> openStep;

void Log(const std::string& call) {
    const std::lock_guard<std::mutex> lock(logMutex);
    if (logging)
        calls.push_back(call);
}

// True when the countdown reaches its end with this call.
bool CountDown(std::atomic<int>& left) {
    // A failed exchange loads the current value into now and tries again, so two threads cannot
    // take the same count. Set to 3, the calls see 3, 2 and 1, and the third returns true; at 0 it
    // stays 0.
    int now = left.load();
    while (now > 0 && !left.compare_exchange_weak(now, now - 1)) {
    }
    return now == 1;
}

std::string PathOf(int fd) {
    // The link in /proc names the file behind the descriptor. readlink writes no ending zero, so
    // the length it returns bounds the string; a failure gives "?".
    char path[4096];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string("?");
}

// Runs the test's step when path names one of its files.
void StepAt(const std::string& path) {
    if (!stepping)
        return;
    std::function<void()> now;
    {
        const std::lock_guard<std::mutex> lock(logMutex);
        if (!steppedPart.empty() && path.find(steppedPart) != std::string::npos)
            now = step;
    }
    // Run without the lock: a step that renames or syncs a file comes back to logMutex, which a
    // thread cannot lock twice.
    if (now)
        now();
}

} // namespace

// The step runs before each write or fopen whose path contains part, until an empty part ends it.
// A step that itself touches such a path is entered again from within, unless it ends the stepping
// first.
void AtFileCall(const std::string& part, std::function<void()> stepToRun) {
    const std::lock_guard<std::mutex> lock(logMutex);
    steppedPart = part;
    step = part.empty() ? nullptr : std::move(stepToRun);
    stepping = !part.empty();
}

void KillAtRename(int n) {
    renamesToKill = n;
}

// Renames, fsyncs and fdatasyncs share this one count; KillAtRename counts renames alone.
void KillAtFileCall(int n) {
    callsToKill = n;
}

// The target must equal the path given to rename in full, unlike the parts matched elsewhere; an
// empty one ends the refusal.
void RefuseRenameOnto(const std::string& target, int error) {
    const std::lock_guard<std::mutex> lock(logMutex);
    refused = target;
    refusal = error;
}

void RefuseLocks(bool on) {
    locksRefused = on;
}

void RefuseLinks(bool on) {
    linksRefused = on;
}

// Switching either way empties the log, so it has to be fetched before logging is switched off.
void LogFileCalls(bool on) {
    const std::lock_guard<std::mutex> lock(logMutex);
    logging = on;
    calls.clear();
}

// The function is asked at each sync and returns the errno to fail with, or 0 to let the sync be
// made.
void RefuseSyncs(std::function<int(const std::string& path)> refusal) {
    const std::lock_guard<std::mutex> lock(hookMutex);
    syncRefusal = std::move(refusal);
}

void AtSync(std::function<void(const std::string& path)> hook) {
    const std::lock_guard<std::mutex> lock(hookMutex);
    syncHook = std::move(hook);
}

void AfterRenameOnto(const std::string& part, std::function<void()> step) {
    const std::lock_guard<std::mutex> lock(hookMutex);
    renamedPart = part;
    afterRename = part.empty() ? nullptr : std::move(step);
}

// The range runs from `from` up to but not including `to`, in bytes of the file.
void RefuseReads(const std::string& part, int error, long long from, long long to) {
    const std::lock_guard<std::mutex> lock(hookMutex);
    refusedReadPart = part;
    readRefusal = error;
    refusedFrom = from;
    refusedTo = to;
    readsRefused = !part.empty();
}

// The step gets the path as the caller of open gave it, and runs before the open, whether or not
// that then succeeds.
void AtFileOpen(const std::string& part, std::function<void(const std::string& path)> step) {
    const std::lock_guard<std::mutex> lock(hookMutex);
    openedPart = part;
    openStep = part.empty() ? nullptr : std::move(step);
    openStepping = !part.empty();
}

std::vector<std::string> FileCallLog() {
    const std::lock_guard<std::mutex> lock(logMutex);
    return calls;
}

// RTLD_NEXT finds the definition that follows this one; calling rename by name here would come
// back to this function.
extern "C" int rename(const char* from, const char* to) {
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    // SIGKILL cannot be caught, so no destructor or exit handler runs, and the files stay as they
    // were just before this call.
    if (CountDown(renamesToKill) || CountDown(callsToKill))
        ::kill(::getpid(), SIGKILL);
    {
        const std::lock_guard<std::mutex> lock(logMutex);
        // A refused rename returns before it is logged, though the countdowns above have already
        // counted it.
        if (!refused.empty() && refused == to) {
            errno = refusal;
            return -1;
        }
    }
    Log(std::string("rename ") + from + " " + to);
    const int result = real(from, to);
    // The log's caller and the test's step may change errno, so the rename's own value is kept
    // here and put back at the end.
    const int error = errno;
    std::function<void()> step;
    {
        const std::lock_guard<std::mutex> lock(hookMutex);
        if (result == 0 && !renamedPart.empty() && std::string(to).find(renamedPart) != std::string::npos)
            step = afterRename;
    }
    if (step)
        step();
    errno = error;
    return result;
}

namespace {

// A sync of either kind: logged as `call`, the test's hook run first.
int Sync(const char* call, int fd) {
    using Real = int (*)(int);
    static const auto realFsync = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fsync"));
    static const auto realFdatasync = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fdatasync"));
    if (CountDown(callsToKill))
        ::kill(::getpid(), SIGKILL);
    const std::string path = PathOf(fd);
    // Logged before any refusal, so a sync that is made to fail still appears, as "fsync
    // /dir/file".
    Log(call + (" " + path));
    std::function<void(const std::string&)> hook;
    {
        const std::lock_guard<std::mutex> lock(hookMutex);
        hook = syncHook;
    }
    if (hook)
        hook(path);
    std::function<int(const std::string&)> refusal;
    {
        // Read only after the hook has run, so a refusal the hook sets already holds for this
        // sync.
        const std::lock_guard<std::mutex> lock(hookMutex);
        refusal = syncRefusal;
    }
    if (const int error = refusal ? refusal(path) : 0; error != 0) {
        errno = error;
        return -1;
    }
    return std::string_view(call) == "fsync" ? realFsync(fd) : realFdatasync(fd);
}

} // namespace

extern "C" int fsync(int fd) {
    return Sync("fsync", fd);
}

// (SQLite syncs its files this way.)
extern "C" int fdatasync(int fd) {
    return Sync("fdatasync", fd);
}

extern "C" int link(const char* from, const char* to) {
    using Link = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Link>(::dlsym(RTLD_NEXT, "link"));
    // EPERM is what Linux gives on a file system without hard links.
    if (linksRefused) {
        errno = EPERM;
        return -1;
    }
    return real(from, to);
}

extern "C" int flock(int fd, int operation) {
    using Flock = int (*)(int, int);
    static const auto real = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
    // The operation is not looked at, so unlocking is refused as well as locking.
    if (locksRefused) {
        errno = ENOLCK;
        return -1;
    }
    return real(fd, operation);
}

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto real = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "write"));
    // The flag is tested first to spare each write the lookup of its path when no step is set.
    if (stepping)
        StepAt(PathOf(fd));
    return real(fd, data, size);
}

namespace {

// An fopen of either kind: the test's step run first.
FILE* OpenStream(const char* call, const char* path, const char* mode) {
    using Open = FILE* (*)(const char*, const char*);
    static const auto realFopen = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "fopen"));
    static const auto realFopen64 = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "fopen64"));
    // A null path cannot be made into the string StepAt takes, so it goes straight to the real
    // function.
    if (stepping && path != nullptr)
        StepAt(path);
    return (std::string_view(call) == "fopen" ? realFopen : realFopen64)(path, mode);
}

} // namespace

extern "C" FILE* fopen(const char* path, const char* mode) {
    return OpenStream("fopen", path, mode);
}

extern "C" FILE* fopen64(const char* path, const char* mode) {
    return OpenStream("fopen64", path, mode);
}

namespace {

// The error a read of size bytes of fd from offset is refused with; 0 when it is made.
int ReadRefusal(int fd, size_t size, long long offset) {
    if (!readsRefused)
        return 0;
    const std::string path = PathOf(fd);
    const std::lock_guard<std::mutex> lock(hookMutex);
    // Refused when any byte asked for lies in the range. With 4096 to 8192, 100 bytes at 4000 end
    // at 4100 and are refused, while 4096 bytes at 0 end just at 4096 and are read.
    const bool refused = readsRefused && path.find(refusedReadPart) != std::string::npos &&
                         offset < refusedTo && offset + static_cast<long long>(size) > refusedFrom;
    return refused ? readRefusal : 0;
}

// Runs the test's step of an open when path names one of its files.
void OpenStepAt(const char* path) {
    if (!openStepping || path == nullptr)
        return;
    std::function<void(const std::string&)> step;
    {
        const std::lock_guard<std::mutex> lock(hookMutex);
        // This is the path as given, perhaps a relative one, whereas the reads and writes are
        // matched by the path from /proc.
        if (!openedPart.empty() && std::string_view(path).find(openedPart) != std::string_view::npos)
            step = openStep;
    }
    if (step)
        step(path);
}

// The mode an open() is given with: only when it may create the file.
mode_t ModeOf(int flags, va_list args) {
    // Taking an argument that was not passed is undefined, so the mode is read only under these
    // flags. O_TMPFILE has several bits, one shared with O_DIRECTORY, so all of them must be set.
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(args, int))
                                                                      : 0;
}

} // namespace

extern "C" ssize_t read(int fd, void* data, size_t size) {
    using Read = ssize_t (*)(int, void*, size_t);
    static const auto real = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, "read"));
    // read takes no offset, so the current position is asked for by a seek of 0, which moves
    // nothing; a refused read leaves it where it was.
    if (const int error = readsRefused ? ReadRefusal(fd, size, ::lseek(fd, 0, SEEK_CUR)) : 0; error != 0) {
        errno = error;
        return -1;
    }
    return real(fd, data, size);
}

namespace {

// A pread of either kind (off_t and off64_t are alike here): refused as the test asks.
ssize_t ReadAt(const char* call, int fd, void* data, size_t size, off64_t offset) {
    using Read = ssize_t (*)(int, void*, size_t, off64_t);
    static const auto realPread = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, "pread"));
    static const auto realPread64 = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, "pread64"));
    // The offset comes with the call, so the descriptor's own position plays no part.
    if (const int error = ReadRefusal(fd, size, offset); error != 0) {
        errno = error;
        return -1;
    }
    return (std::string_view(call) == "pread" ? realPread : realPread64)(fd, data, size, offset);
}

// An open of either kind, given its mode: the test's step run first.
int OpenFile(const char* call, const char* path, int flags, mode_t mode) {
    using Open = int (*)(const char*, int, ...);
    static const auto realOpen = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "open"));
    static const auto realOpen64 = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "open64"));
    OpenStepAt(path);
    // The mode is passed on even when it is 0 for want of a creating flag; open then ignores it.
    return (std::string_view(call) == "open" ? realOpen : realOpen64)(path, flags, mode);
}

} // namespace

extern "C" ssize_t pread(int fd, void* data, size_t size, off_t offset) {
    return ReadAt("pread", fd, data, size, offset);
}

// (SQLite reads its files this way.)
extern "C" ssize_t pread64(int fd, void* data, size_t size, off64_t offset) {
    return ReadAt("pread64", fd, data, size, offset);
}

extern "C" int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    return OpenFile("open", path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    return OpenFile("open64", path, flags, mode);
}
