/*
 * Gathers small writes in a buffer and hands them to the descriptor; once a write fails, error_
 * stays set and later writes return -1.
 */
#include "export/DescriptorWriter.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

DescriptorWriter::DescriptorWriter(int fd) : fd_(fd) {
  buffer_.reserve(BufferSize);
  open(QIODevice::WriteOnly);
}

bool DescriptorWriter::WriteOut(const char* data, qint64 size) {
  while (error_ == 0 && size > 0) {
    const ssize_t written = ::write(fd_, data, static_cast<std::size_t>(size));
    if (written < 0) {
      // EINTR leaves error_ at 0, so the loop tries the same bytes again.
      if (errno != EINTR) error_ = errno;
      continue;
    }
    data += written;
    size -= written;
  }
  if (error_ != 0) setErrorString(QString::fromLocal8Bit(std::strerror(error_)));
  return error_ == 0;
}

bool DescriptorWriter::Flush() {
  const bool written = WriteOut(buffer_.constData(), buffer_.size());
  buffer_.clear();
  return written;
}

qint64 DescriptorWriter::readData(char* /*data*/, qint64 /*size*/) { return -1; }

qint64 DescriptorWriter::writeData(const char* data, qint64 size) {
  if (error_ != 0) return -1;
  // With 65,000 bytes held, 1,000 more would pass 65,536, so the held bytes go out first, which
  // keeps the order.
  if (buffer_.size() + size > BufferSize && !Flush()) return -1;
  if (size >= BufferSize) return WriteOut(data, size) ? size : -1;  // a large piece goes out as it is
  buffer_.append(data, static_cast<qsizetype>(size));
  return size;
}
