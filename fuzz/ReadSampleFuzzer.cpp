// Fuzzes ReadSample with arbitrary bytes as "dann.txt". Every input must end
// in a sample or in "Invalid numeric input" (106): any other error, any other
// exception, a crash or a sanitizer report is a failure. Nothing after the
// 102nd number may count: the input cut there and continued by valid numbers,
// or by tokens that are no numbers, must give the same outcome, and the
// reading must not go further into the file than the buffer holding the last
// byte it needs.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/BufferedByteReader.h"
#include "core/EInOutError.h"
#include "core/SampleFileNames.h"
#include "core/Unit2.h"
#include "fuzz/NewFile.h"
#include "fuzz/ProcessProbe.h"
#include "fuzz/ReadStop.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Written into the state before each read, so that a value the read forgot
// to store shows.
constexpr std::int32_t Untouched = 0x5EED5EED;

// The tails put after the place where the reading must stop, one of numbers
// and one of tokens that are no numbers: longer than a buffer, so that a read
// of the next buffer would show.
constexpr std::size_t TailLength = Unit2::BufferedByteReader::BufferSize + 2;
constexpr std::string_view NumberTailUnit = "1 ";
constexpr std::string_view GarbageTailUnit = "! ";

constexpr const char* ExpectedMessage = "Invalid numeric input";

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "read sample fuzzer: %s\n", what.c_str());
  std::abort();
}

struct Outcome {
  bool isSample = false;  // otherwise EInOutError 106
  std::int32_t head1 = 0;
  std::int32_t head2 = 0;
  Unit2::Grid raw{};

  bool operator==(const Outcome& other) const {
    if (isSample != other.isSample) return false;
    return !isSample || (head1 == other.head1 && head2 == other.head2 && raw == other.raw);
  }
};

// The most that ReadSample may read: every buffer up to and including the
// one that holds the byte at `lastNeeded`.
std::uint64_t ReadAllowance(std::size_t lastNeeded) {
  constexpr std::size_t Buffer = Unit2::BufferedByteReader::BufferSize;
  return static_cast<std::uint64_t>((lastNeeded / Buffer + 1) * Buffer);
}

Outcome ReadOutcome(std::span<const std::uint8_t> bytes, const ReadStop& stop) {
  WriteNewFile(Unit2::SampleFileName, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  // A fresh state, marked, so that the test sees what the read wrote.
  Unit2::SampleState state;
  state.HeadValue1 = Untouched;
  state.HeadValue2 = Untouched;
  for (Unit2::GridRow& row : state.RawGrid) row.fill(Untouched);

  Outcome outcome;
  // Taken for each input: between inputs the fuzzer may open descriptors of
  // its own (its symbolizer's pipes, once it first names a new function).
  const int freeBefore = LowestFreeDescriptor();
  const auto readBefore = BytesReadSoFar();
  try {
    Unit2::ReadSample(state);
    outcome = {true, state.HeadValue1, state.HeadValue2, state.RawGrid};
  } catch (const Unit2::EInOutError& error) {
    if (error.ErrorCode != Unit2::EInOutError::InvalidNumericInput || std::strcmp(error.what(), ExpectedMessage) != 0)
      Fail("unexpected error " + std::to_string(error.ErrorCode) + " \"" + error.what() + "\"");
  } catch (const std::exception& error) {
    Fail(std::string("unexpected exception: ") + error.what());
  } catch (...) {
    Fail("an exception of no known kind");
  }
  const auto readAfter = BytesReadSoFar();

  if (readBefore && readAfter && stop.kind != ReadStopKind::EndOfInput &&
      *readAfter - *readBefore > ReadAllowance(stop.offset))
    Fail("read " + std::to_string(*readAfter - *readBefore) + " bytes, stop at byte " + std::to_string(stop.offset));
  if (LowestFreeDescriptor() != freeBefore) Fail("a descriptor was left open");
  return outcome;
}

std::string Repeated(std::string_view unit, std::size_t length) {
  std::string text;
  while (text.size() < length) text += unit;
  return text;
}

// The input up to where the reading stops, then `tail`.
std::string CutAndContinue(std::span<const std::uint8_t> bytes, const ReadStop& stop, const std::string& tail) {
  std::string text;
  if (stop.kind == ReadStopKind::EndOfDataByte) {
    text.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(stop.offset) + 1);  // the byte 26 kept
  } else {
    text.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(stop.offset));
    text += ' ';  // ends a last token shorter than the longest
  }
  text += tail;
  return text;
}

std::span<const std::uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // For the process's life; the folder goes with the static objects at exit.
  static ScratchFolder folder("descstat-fuzz");
  folder.Enter();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  const ReadStop stop = FindReadStop(input);
  const Outcome outcome = ReadOutcome(input, stop);
  if (stop.kind == ReadStopKind::EndOfInput) return 0;

  static const std::string tails[] = {Repeated(NumberTailUnit, TailLength), Repeated(GarbageTailUnit, TailLength)};
  for (const std::string& tail : tails) {
    const std::string continued = CutAndContinue(input, stop, tail);
    if (!(ReadOutcome(BytesOf(continued), FindReadStop(BytesOf(continued))) == outcome))
      Fail("what follows the last number changed the outcome (a tail of \"" + tail.substr(0, 2) + "\")");
  }
  return 0;
}
