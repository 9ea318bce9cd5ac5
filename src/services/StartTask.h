#pragma once

#include "app/Game.h"

template <class T>
Routine CompleteWith(Task<T> task, Pending<T> pending) {
    T result{};
    try {
        result = co_await task;
    } catch (...) {
        LogCurrentException("a service's task");
    }
    pending.Complete(std::move(result));
}

/// Runs a task on a service, so that it goes on whether or not its caller waits or lives. If it fails, its result is
/// an empty one.
template <class T>
Pending<T> StartTask(Component& service, Task<T> task) {
    const Pending<T> pending;
    service.RunTask(CompleteWith(std::move(task), pending));
    return pending;
}
