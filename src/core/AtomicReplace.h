// Replaces a file as one step, the way a careful editor saves: the bytes go
// to a new file in the same folder, are flushed to the disk, and the new
// file is renamed over the old name. Whatever fails, and whenever the
// program is stopped, the name holds either the old file or the new one.
#pragma once

#include <string_view>

namespace Unit2 {

// Replaces the file `name` by one that holds `bytes`. A symbolic or hard
// link under the name is replaced as a directory entry: its target is never
// written. An existing regular file's permission bits carry over to the new
// one. On failure the old file is left as it was, no new file remains, and
// EInOutError says why, with the message that opening the name for writing
// would give: "File access denied" for a read-only file or folder, a folder
// under the name, or a device, FIFO or socket.
void ReplaceFile(const char* name, std::string_view bytes);

}  // namespace Unit2
