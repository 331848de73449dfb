// An image as PNG bytes, encoded with one fixed row filter.
//
// The usual encoder tries every row filter on every row and keeps the one
// whose bytes look smallest: most of a chart's encoding time, for a few per
// cent of its size. A chart is mostly flat colour and level lines, which the
// "Up" filter (each byte less the one above it) turns into runs of zeros as
// well as the search does, so every row is filtered that way. The pixels
// decode exactly as the image holds them.
#pragma once

#include <QByteArray>
#include <QImage>

// 8-bit RGB, or RGBA where the image has an alpha channel (not premultiplied,
// as PNG has it), with the image's resolution; the usual compression level.
// The image data is compressed in `pieces` row ranges (kit/chart/PngDeflate.h),
// by default as many as suit the image (one is the plain single stream), on
// up to `threads` threads at once, by default as many as there are
// processors; the bytes do not depend on the threads.
// Throws std::runtime_error when the image is null or the encoder fails,
// std::bad_alloc when memory runs out.
inline constexpr int AutoPngPieces = 0;
inline constexpr int AutoPngThreads = 0;
QByteArray EncodePng(const QImage& image, int pieces = AutoPngPieces, int threads = AutoPngThreads);
