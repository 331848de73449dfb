// A PNG's image data: every row filtered "Up" and the rows compressed as
// one zlib stream, made in pieces at once on several threads.
//
// "Up" filters a row with the raw row above it and nothing else, so any
// range of rows can be filtered on its own. Each range is deflated on its
// own at the same level as raw deflate; every piece but the last ends with a
// sync flush, which ends it on a byte boundary, so that the pieces one after
// the other are one deflate stream. Each piece starts from the last 32 KiB
// of the rows before it as its dictionary, the window a single stream would
// have had there, so that splitting costs little of the ratio. One zlib
// header goes in front, and the checksum of the whole is combined from the
// pieces' checksums.
#pragma once

#include <vector>

#include <QImage>

// The rows of `rows` (Format_RGB32 stored as RGB, or Format_ARGB32 stored
// as RGBA) filtered and compressed in `pieces` pieces (at least one; fewer
// where the image has fewer rows), deflated on up to `threads` threads at
// once (the calling one among them); the bytes depend on the pieces, not on
// the threads. The stream is the concatenation of the parts returned, in
// order. Throws std::runtime_error when zlib fails, std::bad_alloc when
// memory runs out.
std::vector<std::vector<unsigned char>> DeflateUpFilteredRows(const QImage& rows, int pieces, int threads);

// How many pieces an image of `rows` is split into: none smaller than a few
// hundred KiB of rows, and no more than a few, from the image alone.
int PngPieces(const QImage& rows);
// How many threads may deflate one image's pieces: the processors'.
int PngThreads();
