#include "core/BufferedByteReader.h"
#include "core/NumberToken.h"
#include "core/PosixFile.h"
#include "core/SampleFileNames.h"
#include "core/Unit2.h"

namespace Unit2 {

void ReadSample(SampleState& state, const SampleFolder& folder) {
  PosixFile file = PosixFile::OpenForReading(folder.FilePath(SampleFileName).c_str());
  BufferedByteReader reader(file);

  state.HeadValue1 = ReadSampleNumber(reader);
  state.HeadValue2 = ReadSampleNumber(reader);
  // Nothing after the last sample value is asked for, so nothing of the
  // file beyond it is read.
  for (int q = 1; q <= SampleSize; ++q) At(state.RawGrid, q) = ReadSampleNumber(reader);

  file.Close();
}

}  // namespace Unit2
