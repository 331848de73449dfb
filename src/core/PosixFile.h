// A file open for reading, whose every step is checked and that is closed
// on every path. A failed step throws EInOutError from errno.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Unit2 {

class PosixFile {
 public:
  // Opens a regular file for reading. A device, FIFO or socket under the
  // name is refused as "File access denied" before anything is read: it
  // could block the read for ever, or never end.
  static PosixFile OpenForReading(const char* name);

  PosixFile(PosixFile&& other) noexcept;
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;
  PosixFile& operator=(PosixFile&&) = delete;
  // Closes a file still open without checking: it runs only when an earlier
  // step has already failed, and that failure is the one to report.
  ~PosixFile();

  // Reads up to `capacity` bytes; 0 means the end of the file.
  std::size_t ReadSome(unsigned char* buffer, std::size_t capacity);
  // The offset of the first byte of data at or after `offset`, which must be
  // the file's offset now, and the file's offset moved there: past a hole of
  // a sparse file, to the end when nothing but a hole follows, or `offset`
  // itself where data follows, where the file took a block for every byte
  // of its size when it was opened, or where the file system cannot tell.
  std::uint64_t DataFrom(std::uint64_t offset);
  // Closes the file, checking the result.
  void Close();

 private:
  explicit PosixFile(int descriptor) : descriptor_(descriptor) {}
  static PosixFile Open(const char* name, int flags);
  void ClearNonBlocking();

  static constexpr int Closed = -1;
  int descriptor_;
  // A file opened for reading keeps O_NONBLOCK, which changes nothing for
  // a regular file on the usual file systems; a read that meets it anyway
  // clears it and reads again.
  bool nonBlocking_ = false;
  // Holes are looked for only where there may be some: where the file
  // took fewer blocks than its size when it was opened, or past that size
  // (a file that grew since). Unknown files are looked at everywhere.
  bool mayHaveHoles_ = true;
  std::uint64_t sizeWhenOpened_ = 0;
};

}  // namespace Unit2
