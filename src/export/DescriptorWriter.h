// A write-only device over a file descriptor that keeps the system's own
// reason for a failed write (a full disk, a file size limit), which Qt's
// file device reports only as an unknown error once it has buffered the
// bytes. Sequential: the bytes go out in the order written, in pieces of
// BufferSize.
#pragma once

#include <QByteArray>
#include <QIODevice>

class DescriptorWriter : public QIODevice {
 public:
  // `fd` stays the caller's: the device never closes it.
  explicit DescriptorWriter(int fd);

  bool isSequential() const override { return true; }
  // Writes out what is buffered; false (and ErrorNumber set) on failure.
  bool Flush();
  // errno of the first failed write, 0 while none has failed.
  int ErrorNumber() const { return error_; }

 protected:
  qint64 readData(char* data, qint64 size) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  static constexpr qsizetype BufferSize = 64 * 1024;

  bool WriteOut(const char* data, qint64 size);

  int fd_;
  int error_ = 0;
  QByteArray buffer_;
};
