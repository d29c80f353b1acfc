// A file system without a lock service (a share whose server gives no locks), for a copy of the
// program started with this library preloaded (LD_PRELOAD): every flock(), lockf() and fcntl()
// lock, taken or asked about, is refused with ENOLCK, as such a share refuses it. Every other
// fcntl() goes on to the C library.

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

bool IsLockCommand(int cmd) {
    switch (cmd) {
    case F_GETLK:
    case F_SETLK:
    case F_SETLKW:
    case F_OFD_GETLK:
    case F_OFD_SETLK:
    case F_OFD_SETLKW:
        return true;
    default:
        return false;
    }
}

int Refused() {
    errno = ENOLCK;
    return -1;
}

using Fcntl = int (*)(int, int, ...);

// A lock refused; every other command passed on with its argument, which fits a pointer's room
// whatever it is (an int, a long or a pointer).
int Fcntl64(int fd, int cmd, va_list args) {
    if (IsLockCommand(cmd))
        return Refused();
    static const auto real = reinterpret_cast<Fcntl>(::dlsym(RTLD_NEXT, "fcntl64"));
    return real(fd, cmd, va_arg(args, void*));
}

} // namespace

extern "C" int flock(int, int) {
    return Refused();
}

extern "C" int lockf(int, int, off_t) {
    return Refused();
}

extern "C" int lockf64(int, int, off_t) {
    return Refused();
}

extern "C" int fcntl(int fd, int cmd, ...) {
    va_list args;
    va_start(args, cmd);
    const int result = Fcntl64(fd, cmd, args);
    va_end(args);
    return result;
}

extern "C" int fcntl64(int fd, int cmd, ...) {
    va_list args;
    va_start(args, cmd);
    const int result = Fcntl64(fd, cmd, args);
    va_end(args);
    return result;
}
