// Where the reading of "dann.txt" must stop, found from the separator and
// token-length rules alone (the values of the tokens play no part): just past
// the 102nd token, or at the byte 26 that ends the data, or at the end of the
// input when it holds fewer numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

enum class ReadStopKind {
  EndOfInput,     // fewer than 102 numbers and no byte 26: every byte counts
  EndOfDataByte,  // offset is that of the byte 26; nothing from it on is taken
  LastNumber,     // offset is just past the 102nd token
};

struct ReadStop {
  ReadStopKind kind;
  std::size_t offset;
};

ReadStop FindReadStop(std::span<const std::uint8_t> bytes);
