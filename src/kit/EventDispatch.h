// Runs an event handler on behalf of Qt's event loop. No exception leaves
// it: one that ends the handler is shown in the application's error box,
// and the program goes on with what the handler's completed steps left.
// While the handler runs, every window shows the busy cursor: a command
// holds the only thread, and one that reads a large file takes seconds.
#pragma once

#include <QObject>
#include <functional>

void DispatchEvent(const std::function<void(QObject*)>& handler, QObject* sender);
