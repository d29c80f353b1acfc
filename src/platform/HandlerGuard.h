#pragma once

#include <functional>
#include <utility>

// Runs an event handler so that no exception crosses the event loop: an exception is shown in a
// message box with its message, as the application's default error handler would, and the
// handler simply ends.
void RunGuarded(const std::function<void()>& handler);

// Wraps a handler for connect(): Guarded([this] { ButtonClick(); }).
template <class F> auto Guarded(F handler) {
    return [handler = std::move(handler)](auto&&...) { RunGuarded(handler); };
}
