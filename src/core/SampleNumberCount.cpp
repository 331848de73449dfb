/*
 * Counts numbers by parsing and discarding them until the data ends or the cap is reached.
 */
#include "core/SampleNumberCount.h"

#include "core/BufferedByteReader.h"
#include "core/NumberToken.h"
#include "core/PosixFile.h"

namespace Unit2 {

int CountSampleNumbers(const char* path) {
  PosixFile file = PosixFile::OpenForReading(path);
  BufferedByteReader reader(file);
  int count = 0;
  // The cap is tested first, so after 102 numbers AtSampleEnd is not called again.
  while (count < NumbersRead && !AtSampleEnd(reader)) {
    ReadSampleNumber(reader);
    ++count;
  }
  file.Close();
  return count;
}

}  // namespace Unit2
