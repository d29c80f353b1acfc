#pragma once

#include <sys/types.h>

// fork() once the process runs no thread but the calling one: a child forked while another thread
// holds a lock (the sanitizer's allocator lock, taken by every allocation) waits on that lock for
// good, as its holder is not copied. The global thread pool is finished first; a thread still
// ending is waited for (up to a minute).
pid_t ForkAlone();
