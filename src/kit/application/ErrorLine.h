// The program's one form of error on the standard error: "descstat: ", the
// message and a line feed. The command line's usage errors, a start-up
// problem, a fatal toolkit message, a broken layout, and the export's
// warnings and errors all print through it.
#pragma once

#include <QString>

void PrintErrorLine(const QString& message);
