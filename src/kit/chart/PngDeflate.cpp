#include "kit/chart/PngDeflate.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <future>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <zlib.h>

#include "kit/TaskThreads.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The usual level, with the strategy PNG encoders use on filtered rows.
constexpr int Level = Z_DEFAULT_COMPRESSION;
constexpr int Strategy = Z_FILTERED;
constexpr int WindowBits = 15;  // a 32 KiB window, the largest
constexpr int MemoryLevel = 8;  // zlib's default
constexpr std::size_t Window = std::size_t{1} << WindowBits;
// CMF: deflate with a 32 KiB window; FLG: the default level's mark (2 << 6)
// and the check bits that make CMF * 256 + FLG a multiple of 31.
constexpr unsigned char ZlibHeader[] = {0x78, 0x9c};
constexpr unsigned char UpFilter = 2;
// A row stands alone only when there is none above it; as libpng does, a
// single row is stored unfiltered (filtered "Up" it would be the same bytes).
constexpr unsigned char NoFilter = 0;
constexpr std::size_t OutputStep = 64 * 1024;

// A piece gets at least this many bytes of filtered rows: below it the
// thread and the compressor's own memory cost more than they save.
constexpr std::size_t LeastPieceBytes = 256 * 1024;
// Pieces per image: on a few threads they cut the longest image's time to
// a few milliseconds; more only contend with the export's other images.
// How an image is split depends on the image alone, so that its bytes are
// the same on every machine and however many threads deflate them.
constexpr int MostPieces = 8;

int BytesPerPixel(const QImage& rows) { return rows.format() == QImage::Format_ARGB32 ? 4 : 3; }

std::size_t FilteredRowBytes(const QImage& rows) {
  return 1 + static_cast<std::size_t>(rows.width()) * static_cast<std::size_t>(BytesPerPixel(rows));
}

// One row in PNG's sample order, R, G, B (and A), a byte each.
void PackRow(const QImage& rows, int y, unsigned char* out) {
  const auto* pixels = reinterpret_cast<const QRgb*>(rows.constScanLine(y));
  const bool alpha = rows.format() == QImage::Format_ARGB32;
  for (int x = 0; x < rows.width(); ++x) {
    const QRgb pixel = pixels[x];
    *out++ = static_cast<unsigned char>(qRed(pixel));
    *out++ = static_cast<unsigned char>(qGreen(pixel));
    *out++ = static_cast<unsigned char>(qBlue(pixel));
    if (alpha) *out++ = static_cast<unsigned char>(qAlpha(pixel));
  }
}

// Filters rows one after another: each row as stored, its filter type
// first, from the packed row and the packed row above it.
class RowFilter {
 public:
  explicit RowFilter(const QImage& rows)
      : rows_(rows), above_(FilteredRowBytes(rows) - 1), current_(above_.size()), filtered_(FilteredRowBytes(rows)) {}

  // Row y as stored; valid until the next call.
  const Bytes& Filtered(int y) {
    if (y > 0 && packedAbove_ != y - 1) {
      PackRow(rows_, y - 1, above_.data());
    }
    PackRow(rows_, y, current_.data());
    if (rows_.height() == 1) {
      filtered_[0] = NoFilter;
      std::copy(current_.begin(), current_.end(), filtered_.begin() + 1);
    } else {
      filtered_[0] = UpFilter;
      for (std::size_t i = 0; i < current_.size(); ++i) {
        // Modulo 256, as the format defines the difference.
        filtered_[i + 1] = static_cast<unsigned char>(current_[i] - (y > 0 ? above_[i] : 0));
      }
    }
    std::swap(above_, current_);
    packedAbove_ = y;
    return filtered_;
  }

 private:
  const QImage& rows_;
  Bytes above_, current_, filtered_;
  int packedAbove_ = -2;
};

// The last 32 KiB (or fewer, at the top) of the filtered rows above `begin`.
Bytes Dictionary(const QImage& rows, int begin) {
  const std::size_t rowBytes = FilteredRowBytes(rows);
  const int rowsNeeded = static_cast<int>(std::min<std::size_t>(begin, (Window + rowBytes - 1) / rowBytes));
  Bytes before;
  before.reserve(static_cast<std::size_t>(rowsNeeded) * rowBytes);
  RowFilter filter(rows);
  for (int y = begin - rowsNeeded; y < begin; ++y) {
    const Bytes& row = filter.Filtered(y);
    before.insert(before.end(), row.begin(), row.end());
  }
  if (before.size() > Window) before.erase(before.begin(), before.end() - static_cast<std::ptrdiff_t>(Window));
  return before;
}

std::runtime_error ZlibFailed(const z_stream& stream, int status) {
  return std::runtime_error(std::string("The image data could not be compressed: ") +
                            (stream.msg != nullptr ? stream.msg : std::to_string(status)));
}

// One range of rows, raw deflate, and its checksum.
struct Piece {
  Bytes deflated;
  uLong adler = 0;
  std::size_t length = 0;  // filtered bytes in
};

// The deflate state, ended however the piece ends.
class Deflater {
 public:
  Deflater() {
    const int status = deflateInit2(&stream_, Level, Z_DEFLATED, -WindowBits, MemoryLevel, Strategy);
    if (status == Z_MEM_ERROR) throw std::bad_alloc();
    if (status != Z_OK) throw ZlibFailed(stream_, status);
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  ~Deflater() { deflateEnd(&stream_); }

  void SetDictionary(const Bytes& dictionary) {
    if (dictionary.empty()) return;
    const int status = deflateSetDictionary(&stream_, dictionary.data(), static_cast<uInt>(dictionary.size()));
    if (status != Z_OK) throw ZlibFailed(stream_, status);
  }

  // Compresses `length` bytes (none for a last flush) into `out`.
  void Deflate(const unsigned char* data, std::size_t length, int flush, Bytes& out) {
    stream_.next_in = const_cast<unsigned char*>(data);  // zlib's interface, read only
    stream_.avail_in = static_cast<uInt>(length);
    for (;;) {
      if (out.size() - used_ < OutputStep / 2) out.resize(out.size() + OutputStep);
      stream_.next_out = out.data() + used_;
      stream_.avail_out = static_cast<uInt>(out.size() - used_);
      const int status = deflate(&stream_, flush);
      used_ = out.size() - stream_.avail_out;
      if (status == Z_STREAM_END) break;
      if (status != Z_OK && status != Z_BUF_ERROR) throw ZlibFailed(stream_, status);
      // Finishing goes on until the stream's end, with more room each time.
      if (flush == Z_FINISH) {
        if (status == Z_BUF_ERROR && stream_.avail_out != 0) throw ZlibFailed(stream_, status);
        continue;
      }
      // Otherwise done when all input is taken and zlib left room over.
      if (stream_.avail_in == 0 && stream_.avail_out != 0) break;
    }
  }

  std::size_t Used() const { return used_; }

 private:
  z_stream stream_{};
  std::size_t used_ = 0;
};

Piece DeflatePiece(const QImage& rows, int begin, int end, bool last) {
  Piece piece;
  Deflater deflater;
  deflater.SetDictionary(Dictionary(rows, begin));
  piece.adler = adler32(0, nullptr, 0);
  RowFilter filter(rows);
  for (int y = begin; y < end; ++y) {
    const Bytes& row = filter.Filtered(y);
    piece.adler = adler32(piece.adler, row.data(), static_cast<uInt>(row.size()));
    piece.length += row.size();
    deflater.Deflate(row.data(), row.size(), Z_NO_FLUSH, piece.deflated);
  }
  // A sync flush ends the piece on a byte boundary with the stream open.
  deflater.Deflate(nullptr, 0, last ? Z_FINISH : Z_SYNC_FLUSH, piece.deflated);
  piece.deflated.resize(deflater.Used());
  return piece;
}

}  // namespace

int PngPieces(const QImage& rows) {
  const std::size_t bytes = FilteredRowBytes(rows) * static_cast<std::size_t>(std::max(rows.height(), 0));
  const std::size_t byteLimit = std::max<std::size_t>(bytes / LeastPieceBytes, 1);
  return static_cast<int>(std::min<std::size_t>(byteLimit, MostPieces));
}

int PngThreads() { return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u)); }

std::vector<std::vector<unsigned char>> DeflateUpFilteredRows(const QImage& rows, int pieces, int threads) {
  const int height = rows.height();
  const int count = std::clamp(pieces, 1, std::max(height, 1));
  // Piece i holds rows [i * height / count, (i + 1) * height / count).
  const auto beginOf = [&](int i) { return static_cast<int>(static_cast<long long>(height) * i / count); };
  // Worker w deflates pieces w, w + workers, ...: the first worker here,
  // the others on threads of their own (or here too, deferred, where the
  // system starts no thread). Every piece is waited for before the first
  // failure is passed on.
  const int workers = std::clamp(threads, 1, count);
  std::vector<Piece> done(static_cast<std::size_t>(count));
  const auto work = [&](int first) {
    for (int i = first; i < count; i += workers) {
      done[static_cast<std::size_t>(i)] = DeflatePiece(rows, beginOf(i), beginOf(i + 1), i + 1 == count);
    }
  };
  std::vector<std::future<void>> others;
  others.reserve(static_cast<std::size_t>(workers - 1));
  for (int w = 1; w < workers; ++w) others.push_back(StartOnThread([&work, w] { work(w); }));
  std::exception_ptr failure;
  try {
    work(0);
  } catch (...) {
    failure = std::current_exception();
  }
  for (std::future<void>& other : others) {
    try {
      other.get();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);

  std::vector<Bytes> stream;
  stream.reserve(done.size() + 2);
  stream.emplace_back(std::begin(ZlibHeader), std::end(ZlibHeader));
  uLong adler = adler32(0, nullptr, 0);
  for (Piece& piece : done) {
    adler = adler32_combine(adler, piece.adler, static_cast<z_off_t>(piece.length));
    stream.push_back(std::move(piece.deflated));
  }
  // The checksum of the rows, most significant byte first.
  stream.push_back({static_cast<unsigned char>(adler >> 24), static_cast<unsigned char>(adler >> 16),
                    static_cast<unsigned char>(adler >> 8), static_cast<unsigned char>(adler)});
  return stream;
}
