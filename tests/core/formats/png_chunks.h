/*
 * Splits a PNG into typed chunks and joins chunks back into a file, computing each chunk's CRC
 * with zlib's crc32 over its type and data. Small builders make IHDR, gAMA, single IDAT and IEND
 * chunks, and InflatedImageData joins every IDAT payload and inflates it to a known size. A test
 * can split the writer's output, inspect or replace chunks, and join them again for the reader.
 */
#pragma once
// PNG files taken apart and put together chunk by chunk, with zlib only, so
// the tests see exactly what the writer produced and feed the reader exactly
// the chunks they mean.
#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/core/formats/test_bytes.h"

namespace korvel::test {

struct PngChunk {
  std::string type;
  Bytes data;
};

// Reads four bytes as a big-endian unsigned value; p must point at four readable bytes.
inline std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

inline void PutBigEndian32(Bytes& b, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The chunks after the signature, in file order.
inline std::vector<PngChunk> SplitPng(const Bytes& png) {
  // Skips the 8-byte signature without checking it. Each chunk takes 12 + length bytes (4 for the
  // length, 4 for the type, the data and 4 for the CRC). CRCs are not verified, and fewer than 12
  // trailing bytes are ignored.
  std::vector<PngChunk> chunks;
  std::size_t pos = 8;
  while (pos + 12 <= png.size()) {
    const std::uint32_t length = BigEndian32(&png[pos]);
    // The loop guarantees size - pos is at least 12, so this form compares without adding length
    // to pos, which could overflow.
    if (length > png.size() - pos - 12) throw std::runtime_error("chunk runs past the file");
    chunks.push_back({std::string(png.begin() + pos + 4, png.begin() + pos + 8),
                      Bytes(png.begin() + pos + 8, png.begin() + pos + 8 + length)});
    pos += 12 + length;
  }
  return chunks;
}

inline Bytes JoinPng(const std::vector<PngChunk>& chunks) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (const PngChunk& c : chunks) {
    PutBigEndian32(png, static_cast<std::uint32_t>(c.data.size()));
    const std::size_t typeAt = png.size();
    png.insert(png.end(), c.type.begin(), c.type.end());
    png.insert(png.end(), c.data.begin(), c.data.end());
    // The CRC covers the type and the data but not the length field.
    PutBigEndian32(png, static_cast<std::uint32_t>(::crc32(0, &png[typeAt], static_cast<uInt>(4 + c.data.size()))));
  }
  return png;
}

// A 13-byte payload of width, height, bit depth, colour type, compression 0, filter 0 and
// interlace method.
inline PngChunk Ihdr(std::uint32_t w, std::uint32_t h, int depth, int colorType, int interlace = 0) {
  PngChunk c{"IHDR", {}};
  PutBigEndian32(c.data, w);
  PutBigEndian32(c.data, h);
  c.data.insert(c.data.end(), {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colorType), 0, 0,
                               static_cast<std::uint8_t>(interlace)});
  return c;
}

inline PngChunk Gama(std::uint32_t g) {
  PngChunk c{"gAMA", {}};
  PutBigEndian32(c.data, g);
  return c;
}

// One IDAT of rows that each start with filter byte 0.
inline PngChunk Idat(const std::vector<Bytes>& rows) {
  // Each row gets filter type 0, so the inflated data is the row bytes as given.
  Bytes raw;
  for (const Bytes& r : rows) {
    raw.push_back(0);
    raw.insert(raw.end(), r.begin(), r.end());
  }
  // compressBound sizes the buffer for the worst case, and the data is trimmed to what compress2
  // reports.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  PngChunk c{"IDAT", Bytes(size)};
  compress2(c.data.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9);
  c.data.resize(size);
  return c;
}

inline PngChunk Iend() { return {"IEND", {}}; }

// The concatenated IDAT data, inflated.
inline Bytes InflatedImageData(const std::vector<PngChunk>& chunks, std::size_t expectedSize) {
  Bytes z;
  for (const PngChunk& c : chunks)
    if (c.type == "IDAT") z.insert(z.end(), c.data.begin(), c.data.end());
  // expectedSize must be the exact inflated length, rows times (1 + bytes per row). Data that
  // inflates to more or less throws.
  Bytes raw(expectedSize);
  uLongf size = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &size, z.data(), static_cast<uLong>(z.size())) != Z_OK || size != raw.size())
    throw std::runtime_error("image data does not inflate to the expected size");
  return raw;
}

}  // namespace korvel::test
