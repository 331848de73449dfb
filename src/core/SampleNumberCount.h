// How many numbers a "dann.txt" holds, up to the last one that ReadSample
// would read: a shorter file reads its missing numbers as 0 without an
// error, and this is how a caller learns that it happened.
#pragma once

namespace Unit2 {

// The two head values and the sample.
inline constexpr int NumbersRead = 102;

// The count of numbers in the file at `path`, at most NumbersRead, by
// ReadSample's own rules of separators, tokens and the end of the data.
// Throws EInOutError as ReadSample does.
int CountSampleNumbers(const char* path);

}  // namespace Unit2
