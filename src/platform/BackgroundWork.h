#pragma once

#include <functional>
#include <future>

// Work that may outlive the window that started it, such as the packing of a saved file that the
// user gave up on: it ends out of sight and cleans up after itself. Each piece runs on a thread of
// its own; the program waits for all of them before it ends (WaitForBackgroundWork), so that none
// is cut off half-way and leaves its scratch files behind.

// Starts work on a thread of its own and returns the future of its result. The work, and all it
// holds, is destroyed on that thread as soon as it has run, before its result is given.
std::future<bool> StartInBackground(std::function<bool()> work);

// Waits until every piece of work started so far has ended.
void WaitForBackgroundWork();
