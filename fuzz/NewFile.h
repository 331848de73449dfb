// The fuzzers write each input as a file of its own before the core reads it.
#pragma once

#include <string_view>

// Replaces `name` by a new file holding `bytes`. A new file each time:
// emptying and rewriting one makes some file systems flush it on every
// close. Aborts with a message when it cannot.
void WriteNewFile(const char* name, std::string_view bytes);
