// The two sample files, relative to the current directory.
#pragma once

namespace Unit2 {

inline constexpr const char* SampleFileName = "dann.txt";  // read by ReadSample
inline constexpr const char* SortedFileName = "dann.rez";  // written by SortSample

}  // namespace Unit2
