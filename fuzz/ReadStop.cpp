/*
 * Steps over separators and tokens by byte class alone until enough tokens are passed, the byte 26
 * is met or the bytes run out.
 */
#include "fuzz/ReadStop.h"

#include "core/NumberToken.h"
#include "core/Unit2.h"

namespace {

constexpr int NumbersInFile = 2 + Unit2::SampleSize;  // two head values, then the sample
constexpr std::uint8_t LastSeparatorByte = 32;
constexpr std::uint8_t EndOfDataByte = 26;

bool IsSeparator(std::uint8_t byte) { return byte <= LastSeparatorByte && byte != EndOfDataByte; }

}  // namespace

ReadStop FindReadStop(std::span<const std::uint8_t> bytes) {
  std::size_t at = 0;
  for (int number = 0; number < NumbersInFile; ++number) {
    while (at < bytes.size() && IsSeparator(bytes[at])) ++at;
    if (at == bytes.size()) return {ReadStopKind::EndOfInput, at};
    if (bytes[at] == EndOfDataByte) return {ReadStopKind::EndOfDataByte, at};
    // A longer run is split at MaxTokenLength, its rest counting as the next number; a byte 26
    // also ends the token.
    for (std::size_t length = 0; at < bytes.size() && length < Unit2::MaxTokenLength && bytes[at] > LastSeparatorByte;
         ++length)
      ++at;
  }
  return {ReadStopKind::LastNumber, at};
}
