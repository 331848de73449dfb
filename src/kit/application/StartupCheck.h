// What must hold before the application object is made: the toolkit ends
// the process with an abort when it finds no display or no descriptor, so
// these are checked first, and the user is told in one line what is wrong.
#pragma once

#include <optional>
#include <string>

// Descriptors that start-up and one command need at least, with the
// error box's reserve: the platform, fonts and image plugins open files of
// their own, and a command opens "dann.txt", "dann.rez" and a folder.
inline constexpr int StartupDescriptors = 32;

// The reason the program cannot start, or none: too few free descriptors;
// and, when `needsDisplay`, no display to show the windows on (no DISPLAY,
// or one that does not answer). A platform chosen through QT_QPA_PLATFORM
// other than X11 is left to the toolkit.
std::optional<std::string> StartupProblem(bool needsDisplay);

// From here on a fatal error of the toolkit ends the process with its
// message after "descstat: " and status 1, not with an abort.
void EndFatalToolkitErrorsWithStatusOne();
