// The process's open file descriptors, counted without opening one: the
// count must also work under a descriptor limit, as an unprivileged user, and
// with close() filtered.
#pragma once

int OpenDescriptorCount();
