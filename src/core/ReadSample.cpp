#include "BufferedByteReader.h"
#include "NumberToken.h"
#include "PosixFile.h"
#include "SampleFileNames.h"
#include "Unit2.h"

namespace Unit2 {

void ReadSample(const SampleFolder& folder) {
  PosixFile file = PosixFile::OpenForReading(folder.FilePath(SampleFileName).c_str());
  BufferedByteReader reader(file);

  HeadValue1 = ReadSampleNumber(reader);
  HeadValue2 = ReadSampleNumber(reader);
  // Nothing after the last sample value is asked for, so nothing of the
  // file beyond it is read.
  for (int q = 1; q <= SampleSize; ++q) At(RawGrid, q) = ReadSampleNumber(reader);

  file.Close();
}

}  // namespace Unit2
