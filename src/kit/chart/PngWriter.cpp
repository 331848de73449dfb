#include "kit/chart/PngWriter.h"

#include <csetjmp>
#include <cstddef>
#include <cstring>
#include <new>
#include <png.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/chart/PngDeflate.h"

namespace {

// What the encoder writes into, and what went wrong, if anything.
struct Output {
  QByteArray bytes;
  std::string error;
};

void Append(png_structp png, png_bytep data, std::size_t length) {
  auto& output = *static_cast<Output*>(png_get_io_ptr(png));
  bool appended = true;
  try {
    output.bytes.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
  } catch (const std::bad_alloc&) {
    appended = false;
  }
  // Outside the handler: png_error leaves by longjmp.
  if (!appended) png_error(png, "out of memory");
}

void Flush(png_structp) {}

// libpng reports an error by calling this and then leaving through the
// jump buffer; its message is kept for the exception.
void Error(png_structp png, png_const_charp message) {
  static_cast<Output*>(png_get_error_ptr(png))->error = message;
  png_longjmp(png, 1);
}

void Warning(png_structp, png_const_charp) {}

// The rows as 32-bit pixels, 0xAARRGGBB (not premultiplied): an opaque
// chart is drawn so and needs no copy. Any other image is converted one row
// at a time: Qt shares a large image's conversion out to its own thread
// pool, which waits for ever for threads the system may refuse, and a row
// is below the size it shares out. Returns a null image when memory runs
// out.
QImage Rows(const QImage& image) {
  const QImage::Format wanted = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  if (image.format() == wanted) return image;
  QImage rows(image.size(), wanted);
  if (rows.isNull()) return rows;
  rows.setDotsPerMeterX(image.dotsPerMeterX());
  rows.setDotsPerMeterY(image.dotsPerMeterY());
  const auto rowBytes = static_cast<std::size_t>(image.width()) * sizeof(QRgb);
  for (int y = 0; y < image.height(); ++y) {
    QImage row(image.constScanLine(y), image.width(), 1, image.bytesPerLine(), image.format());
    row.setColorTable(image.colorTable());
    const QImage converted = row.convertToFormat(wanted);
    if (converted.isNull()) return QImage();
    std::memcpy(rows.scanLine(y), converted.constScanLine(0), rowBytes);
  }
  return rows;
}

// The framing, between setjmp and the jumps libpng may make to it: it holds
// no object with a destructor, so a jump back skips none. libpng writes the
// signature, the header and the resolution, and frames each part of the
// image data as a chunk of its own; the image data itself is made beforehand.
// Returns false when libpng reported an error.
bool Frame(const QImage& rows, const std::vector<std::vector<unsigned char>>& data, Output& output) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, Error, Warning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &output, Append, Flush);
  const bool alpha = rows.format() == QImage::Format_ARGB32;
  png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width()), static_cast<png_uint_32>(rows.height()), 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  if (rows.dotsPerMeterX() > 0 && rows.dotsPerMeterY() > 0) {
    png_set_pHYs(png, info, static_cast<png_uint_32>(rows.dotsPerMeterX()),
                 static_cast<png_uint_32>(rows.dotsPerMeterY()), PNG_RESOLUTION_METER);
  }
  png_write_info(png, info);
  static constexpr png_byte Idat[5] = {'I', 'D', 'A', 'T', '\0'};
  static constexpr png_byte Iend[5] = {'I', 'E', 'N', 'D', '\0'};
  for (const std::vector<unsigned char>& part : data) {
    if (!part.empty()) png_write_chunk(png, Idat, part.data(), part.size());
  }
  png_write_chunk(png, Iend, nullptr, 0);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

QByteArray EncodePng(const QImage& image, int pieces, int threads) {
  if (image.isNull()) throw std::runtime_error("No image to encode as PNG");
  const QImage rows = Rows(image);
  if (rows.isNull()) throw std::bad_alloc();  // the only way a conversion fails
  const std::vector<std::vector<unsigned char>> data = DeflateUpFilteredRows(
      rows, pieces == AutoPngPieces ? PngPieces(rows) : pieces, threads == AutoPngThreads ? PngThreads() : threads);
  Output output;
  // The signature, header, resolution and end, and each chunk's frame.
  constexpr qsizetype FramingBytes = 8 + 25 + 21 + 12;
  constexpr qsizetype ChunkFrameBytes = 12;
  qsizetype size = FramingBytes;
  for (const std::vector<unsigned char>& part : data) size += ChunkFrameBytes + static_cast<qsizetype>(part.size());
  output.bytes.reserve(size);
  if (!Frame(rows, data, output)) {
    throw std::runtime_error("The image could not be encoded as PNG" +
                             (output.error.empty() ? "" : ": " + output.error));
  }
  return std::move(output.bytes);
}
