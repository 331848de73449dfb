// What the process has done to the file system, as the kernel counts it.
#pragma once

#include <cstdint>
#include <optional>

// Bytes the process has received from read calls so far ("rchar" of
// /proc/self/io), less what this probe itself has read; nothing where the
// kernel keeps no such count.
std::optional<std::uint64_t> BytesReadSoFar();

// The descriptor that the next open would return: the lowest one free. A
// descriptor left open by a routine moves it.
int LowestFreeDescriptor();
