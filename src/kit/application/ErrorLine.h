// The program's one form of error on the standard error: "descstat: ", the
// message and a line feed. The command line's usage errors, a start-up
// problem, a fatal toolkit message, a broken layout, and the export's
// warnings and errors all print through it.
#pragma once

#include <exception>

#include <QString>

void PrintErrorLine(const QString& message);

// What a failure says to a user: the exception's own message, but "Out of
// memory" for a failed allocation, whose own text names a C++ type.
const char* UserMessage(const std::exception& error);
