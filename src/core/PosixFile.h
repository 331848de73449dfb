// An open file descriptor that every step checks and that is closed on every
// path. A failed step throws EInOutError from errno.
#pragma once

#include <cstddef>
#include <string_view>

class PosixFile {
 public:
  static PosixFile OpenForReading(const char* name);
  // Creates the file, or empties it when it exists.
  static PosixFile CreateForWriting(const char* name);

  PosixFile(PosixFile&& other) noexcept;
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;
  PosixFile& operator=(PosixFile&&) = delete;
  // Closes a file still open without checking: it runs only when an earlier
  // step has already failed, and that failure is the one to report.
  ~PosixFile();

  // Reads up to `capacity` bytes; 0 means the end of the file.
  std::size_t ReadSome(unsigned char* buffer, std::size_t capacity);
  // Writes all of `bytes`, however many calls the system needs.
  void WriteAll(std::string_view bytes);
  // Closes the file, checking the result.
  void Close();

 private:
  explicit PosixFile(int descriptor) : descriptor_(descriptor) {}
  static PosixFile Open(const char* name, int flags);

  static constexpr int Closed = -1;
  int descriptor_;
};
