#pragma once

#include <functional>
#include <utility>

class DatabaseError;

// Says a database failure in the box of every error. One that offers a remedy puts its question
// (Yes or No; Return answers No); after a Yes the remedy is carried out and its outcome told, and
// a remedy that fails is said in turn, with what it offers then. True when a remedy was carried
// out.
bool SayDatabaseFailure(const DatabaseError& error);

// Runs an event handler so that no exception crosses the event loop: an exception is shown in a
// message box with its message, as the application's default error handler would, and the
// handler simply ends. A database failure is said by SayDatabaseFailure.
void RunGuarded(const std::function<void()>& handler);

// Wraps a handler for connect(): Guarded([this] { ButtonClick(); }).
template <class F> auto Guarded(F handler) {
    return [handler = std::move(handler)](auto&&...) { RunGuarded(handler); };
}
