#pragma once
// Planar YUV 4:2:0 (studio range, BT.601) to packed RGB with fixed-point
// tables: entries are the coefficients times 65536, rounded, so a pixel is
//   red   = clip((luma[y] + redFromV[v]) >> 16)
//   green = clip((luma[y] - greenFromU[u] - greenFromV[v]) >> 16)
//   blue  = clip((luma[y] + blueFromU[u]) >> 16)
// with an arithmetic shift. The software video widget converts its frames
// with them; where the processor has AVX2 the same sums are made eight at a
// time, so the bytes are the same either way.

#include <cstddef>
#include <cstdint>

struct YuvConvertTable {
    std::int32_t redFromV[256];
    std::int32_t blueFromU[256];
    std::int32_t greenFromU[256];
    std::int32_t greenFromV[256];
    std::int32_t luma[256];
    // x is clipped as clip[384 + x]: 384 zeros, the ramp 0 to 255, 384 x 255;
    // covers every sum the tables make (-277 to 534).
    std::uint8_t clip[1024];
};

// The process-wide tables, built on first use.
const YuvConvertTable& ConvertTable();
// Builds the tables now (the first conversion would otherwise).
void InitConvertTable();

// Bytes a width x height frame needs in each plane; 0 for a size that is not
// positive or would not fit in memory.
std::size_t LumaPlaneSize(int width, int height);
std::size_t ChromaPlaneSize(int width, int height);
// Bytes of the RGB picture: rows of exactly 3 x width bytes, top row first.
std::size_t RgbBufferSize(int width, int height);

// Converts one frame into `rgb` (RgbBufferSize bytes). Luma rows hold width
// samples, chroma rows (width + 1) / 2; odd widths and heights take the
// chroma of their last block. False, with `rgb` untouched, when a size is not
// positive or a plane holds fewer bytes than the size needs.
bool ConvertI420ToRgb24(const std::uint8_t* y, std::size_t ySize, const std::uint8_t* u, std::size_t uSize,
    const std::uint8_t* v, std::size_t vSize, int width, int height, std::uint8_t* rgb);

// The table path alone, whatever the processor offers (tests compare both).
bool ConvertI420ToRgb24Tables(const std::uint8_t* y, std::size_t ySize, const std::uint8_t* u,
    std::size_t uSize, const std::uint8_t* v, std::size_t vSize, int width, int height, std::uint8_t* rgb);
// True when ConvertI420ToRgb24 uses the AVX2 rows.
bool ConvertUsesAvx2();
