#include "core/BufferedByteReader.h"
#include "core/NumberToken.h"
#include "core/PosixFile.h"
#include "core/SampleFileNames.h"
#include "core/Unit2.h"

namespace Unit2 {

void ReadSample(SampleState& state, const SampleFolder& folder) {
  PosixFile file = PosixFile::OpenForReading(folder.FilePath(SampleFileName).c_str());
  BufferedByteReader reader(file);
  SampleReadPlace place;

  state.HeadValue1 = ReadSampleNumber(reader, place);
  state.HeadValue2 = ReadSampleNumber(reader, place);
  // Nothing after the last sample value is asked for, so nothing of the
  // file beyond it is read.
  for (GridRow& row : state.RawGrid) ReadSampleNumbers(reader, place, row);

  file.Close();
  // Counted by this very read: what the file held up to the last number asked for.
  state.NumbersFound = place.NumbersFound;
}

}  // namespace Unit2
