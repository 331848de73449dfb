#include "core/BufferedByteReader.h"

namespace Unit2 {

int BufferedByteReader::Peek() {
  if (next_ == filled_ && !atEnd_) {
    filled_ = file_.ReadSome(buffer_.data(), buffer_.size());
    next_ = 0;
    atEnd_ = filled_ == 0;
  }
  return next_ < filled_ ? buffer_[next_] : EndOfFile;
}

}  // namespace Unit2
