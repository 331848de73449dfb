#include "core/NumberToken.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <string>

#include "core/BufferedByteReader.h"
#include "core/EInOutError.h"

namespace Unit2 {

namespace {

// Bytes 0 to 32 separate tokens, all but the end-of-data byte 26.
constexpr int LastSeparatorByte = 32;
constexpr int EndOfDataByte = 26;
constexpr int LineFeed = 10;

constexpr std::uint64_t DecimalBase = 10;
constexpr std::uint32_t HexBase = 16;
constexpr std::uint32_t FirstHexLetterValue = 10;  // A and a
constexpr std::size_t MaxHexDigits = 8;
constexpr std::uint64_t MaxPositive = 2147483647;
constexpr std::uint64_t MaxNegativeMagnitude = 2147483648;

bool IsTokenByte(int byte) { return byte > LastSeparatorByte; }

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<std::uint32_t> HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A') + FirstHexLetterValue;
  if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a') + FirstHexLetterValue;
  return std::nullopt;
}

// The length of a hexadecimal prefix at the start of the token, or 0.
std::size_t HexPrefixLength(std::string_view token) {
  if (token.starts_with('$') || token.starts_with('x') || token.starts_with('X')) return 1;
  if (token.starts_with("0x") || token.starts_with("0X")) return 2;
  return 0;
}

std::optional<std::int32_t> ParseHex(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t bits = 0;
  std::size_t significant = 0;
  for (const char c : digits) {
    const auto digit = HexDigitValue(c);
    if (!digit) return std::nullopt;
    if (significant == 0 && *digit == 0) continue;  // leading zero
    if (++significant > MaxHexDigits) return std::nullopt;
    bits = bits * HexBase + *digit;
  }
  return static_cast<std::int32_t>(bits);  // the pattern as signed
}

std::optional<std::int32_t> ParseDecimal(std::string_view token) {
  const bool negative = token.starts_with('-');
  if (negative || token.starts_with('+')) token.remove_prefix(1);
  if (token.empty()) return std::nullopt;

  const std::uint64_t limit = negative ? MaxNegativeMagnitude : MaxPositive;
  std::uint64_t magnitude = 0;
  for (const char c : token) {
    if (!IsDecimalDigit(c)) return std::nullopt;
    magnitude = magnitude * DecimalBase + static_cast<std::uint64_t>(c - '0');
    if (magnitude > limit) return std::nullopt;  // also keeps 32 digits from wrapping
  }
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

// The usual token: digits alone, few enough that no overflow can happen
// (999999999 < 2^31 - 1). NotPlainDigits when the token is another kind.
// A plain number, not an optional: GCC builds an optional<int32_t> from its
// two halves in memory and reads it back whole, a stall that cost more than
// the parsing.
constexpr std::size_t PlainDigitsThatFit = 9;
constexpr std::int64_t NotPlainDigits = -1;
std::int64_t PlainDigitsValue(std::string_view token) {
  if (token.empty() || token.size() > PlainDigitsThatFit) return NotPlainDigits;
  std::int64_t value = 0;
  for (const char c : token) {
    if (!IsDecimalDigit(c)) return NotPlainDigits;
    value = value * static_cast<std::int64_t>(DecimalBase) + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> ParseNumberToken(std::string_view token) {
  if (const std::int64_t plain = PlainDigitsValue(token); plain != NotPlainDigits)
    return static_cast<std::int32_t>(plain);
  const std::size_t prefix = HexPrefixLength(token);
  if (prefix != 0) return ParseHex(token.substr(prefix));
  return ParseDecimal(token);
}

namespace {

// Past the largest int (a file of gigabytes of line feeds) the count stays there.
void AddLines(SampleReadPlace& place, std::uint64_t lineFeeds) {
  constexpr auto MostLines = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  place.Line = static_cast<int>(std::min(static_cast<std::uint64_t>(place.Line) + lineFeeds, MostLines));
}

// Out of line, so that the usual path stays small enough to inline.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowBadNumber(std::string_view text, const SampleReadPlace& place) {
  throw EInOutError::BadNumber({place.Line, place.NumbersFound, std::string(text)});
}

// The value of the token just read, counted as a number found.
std::int32_t ValueOfToken(std::string_view text, SampleReadPlace& place) {
  ++place.NumbersFound;
  if (const std::int64_t plain = PlainDigitsValue(text); plain != NotPlainDigits)
    return static_cast<std::int32_t>(plain);
  const auto value = ParseNumberToken(text);
  if (!value) ThrowBadNumber(text, place);
  return *value;
}

// Separators looked at before a token on the quick path; a longer run goes
// to SkipBytesUpTo, which takes many at a time.
constexpr std::size_t QuickSeparators = 8;

}  // namespace

bool AtSampleEnd(BufferedByteReader& reader, SampleReadPlace& place) {
  // The separators, at memory speed, counting the line feeds among them.
  AddLines(place, reader.SkipBytesUpTo(LastSeparatorByte, EndOfDataByte, LineFeed));
  return !IsTokenByte(reader.Peek());  // end of file or byte 26
}

std::int32_t ReadSampleNumber(BufferedByteReader& reader, SampleReadPlace& place) {
  if (AtSampleEnd(reader, place)) return 0;

  // Most tokens end inside the buffer (AtSampleEnd peeked their first
  // byte): they are parsed where they stand. One that reaches the buffer's
  // end is gathered byte by byte, across the next read.
  const std::span<const unsigned char> buffered = reader.Buffered();
  const std::size_t limit = std::min(buffered.size(), MaxTokenLength);
  std::size_t length = 0;
  while (length < limit && IsTokenByte(buffered[length])) ++length;
  if (length < buffered.size() || length == MaxTokenLength) {
    const std::string_view text(reinterpret_cast<const char*>(buffered.data()), length);
    reader.Take(length);
    return ValueOfToken(text, place);
  }
  std::array<char, MaxTokenLength> gathered{};
  length = 0;
  while (length < MaxTokenLength && IsTokenByte(reader.Peek())) {
    gathered[length++] = static_cast<char>(reader.Peek());
    reader.Take();
  }
  return ValueOfToken({gathered.data(), length}, place);
}

// The quick path: a few separators and a whole token in the buffer, as
// between the numbers of nearly every sample, read in one pass over the
// bytes; anything else (a long run, a token or run at the buffer's end,
// byte 26, the end of the file) is left to ReadSampleNumber, which starts
// again where the quick path found the reader.
void ReadSampleNumbers(BufferedByteReader& reader, SampleReadPlace& place, std::span<std::int32_t> values) {
  for (std::int32_t& value : values) {
    const std::span<const unsigned char> buffered = reader.Buffered();
    const std::size_t runLimit = std::min(buffered.size(), QuickSeparators);
    std::size_t p = 0;
    std::uint64_t lineFeeds = 0;
    while (p < runLimit && !IsTokenByte(buffered[p]) && buffered[p] != EndOfDataByte) {
      lineFeeds += buffered[p] == LineFeed ? 1 : 0;
      ++p;
    }
    const std::size_t start = p;
    const std::size_t tokenLimit = std::min(buffered.size(), start + MaxTokenLength);
    while (p < tokenLimit && IsTokenByte(buffered[p])) ++p;
    const bool whole = p > start && (p < buffered.size() || p - start == MaxTokenLength);
    if (!whole) {
      value = ReadSampleNumber(reader, place);
      continue;
    }
    AddLines(place, lineFeeds);
    reader.Take(p);
    value = ValueOfToken({reinterpret_cast<const char*>(buffered.data() + start), p - start}, place);
  }
}

}  // namespace Unit2
