// The integers of "dann.txt": tokens between separators, read byte by byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Unit2 {

class BufferedByteReader;

// A token is at most this many bytes; a longer run is cut after them and the
// rest begins the next token.
inline constexpr std::size_t MaxTokenLength = 32;

// The value of a token: decimal digits with an optional "+" or "-", or
// "$", "x", "X", "0x" or "0X" followed by at most 8 significant hexadecimal
// digits (the 32-bit pattern, signed). Nothing else is a number.
std::optional<std::int32_t> ParseNumberToken(std::string_view token);

// Where the reading of a "dann.txt" is, counted token by token: the line
// (one more for every line feed among the separators skipped) and the
// numbers found so far. It tells where a token that is not a number stands,
// and how many numbers a short file held.
struct SampleReadPlace {
  int Line = 1;
  int NumbersFound = 0;
};

// Skips separators and tells whether the data ends there: at the end of
// the file or at a byte 26, which is never taken, so it ends the data for good.
bool AtSampleEnd(BufferedByteReader& reader, SampleReadPlace& place);

// Skips separators and reads one integer. The end of the file, or a byte 26
// (which is never taken, so it ends the data for good), reads as 0 and
// counts as no number found. Throws EInOutError (106) for a token that is
// not a number, with its place.
std::int32_t ReadSampleNumber(BufferedByteReader& reader, SampleReadPlace& place);

// ReadSampleNumber for each of `values` in turn, the usual numbers in one
// quick pass over the buffer. A failure leaves the values before it read.
void ReadSampleNumbers(BufferedByteReader& reader, SampleReadPlace& place, std::span<std::int32_t> values);

}  // namespace Unit2
