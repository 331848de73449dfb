// The two sample files, in the folder of the sample (SampleFolder): the
// current directory unless the user chose another.
#pragma once

namespace Unit2 {

inline constexpr const char* SampleFileName = "dann.txt";  // read by ReadSample
inline constexpr const char* SortedFileName = "dann.rez";  // written by SortSample

}  // namespace Unit2
