// The folder a fuzzer works in: "dann.txt" and "dann.rez" are plain names in
// the current folder, so each fuzzer runs in a new temporary folder of its
// own, removed with everything in it when the process ends.
#pragma once

#include <string_view>

// Creates the folder under the system's temporary folder, its name starting
// with `prefix`, and enters it. Aborts with a message when it cannot.
void EnterScratchFolder(std::string_view prefix);

// Replaces `name` by a new file holding `bytes`. A new file each time:
// emptying and rewriting one makes some file systems flush it on every
// close. Aborts with a message when it cannot.
void WriteNewFile(const char* name, std::string_view bytes);
