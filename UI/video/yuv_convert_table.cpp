/*
 * Converts planar I420 frames (a full-size luma plane and U and V planes of half width and half
 * height, rounded up) to packed 24-bit RGB with fixed-point coefficients scaled by 65536. A table
 * built once holds every coefficient product and a clip lookup. Rows are taken two at a time so
 * one chroma row serves both; an AVX2 path may do whole 16-pixel runs first, and the table path
 * finishes the remaining columns. The public entry points check pointers and buffer sizes before
 * converting.
 */
#include "video/yuv_convert_table.h"

#include <limits>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
// Defined only for x86-64 builds with GCC or Clang; the CPU is still checked at run time.
#define ORVANE_YUV_AVX2 1
#endif

namespace {

// Coefficients times 65536, rounded.
constexpr std::int32_t kRedFromV = 104597; // 1.5960
constexpr std::int32_t kBlueFromU = 132201; // 2.0172
constexpr std::int32_t kGreenFromU = 25675; // 0.3918
constexpr std::int32_t kGreenFromV = 53279; // 0.8130
constexpr std::int32_t kLuma = 76309; // 1.1644
// Offset into the clip table so that negative sums can index it: its 1024 entries cover -384 to
// 639.
constexpr int kClipOffset = 384;

YuvConvertTable BuildTable()
{
    YuvConvertTable t {};
    for (int s = 0; s < 256; ++s) {
        // Chroma is centred on 128 and luma on 16, so v=128 and y=16 both give 0.
        t.redFromV[s] = kRedFromV * (s - 128);
        t.blueFromU[s] = kBlueFromU * (s - 128);
        t.greenFromU[s] = kGreenFromU * (s - 128);
        t.greenFromV[s] = kGreenFromV * (s - 128);
        t.luma[s] = kLuma * (s - 16);
    }
    for (int i = 0; i < 1024; ++i) {
        const int x = i - kClipOffset;
        // Example: x=-5 gives 0, x=300 gives 255, and x=100 stays 100.
        t.clip[i] = static_cast<std::uint8_t>(x < 0 ? 0 : (x > 255 ? 255 : x));
    }
    return t;
}

// One luma row from column `from` on, with the chroma row of its block.
void TableRow(const YuvConvertTable& t, const std::uint8_t* y, const std::uint8_t* u, const std::uint8_t* v,
    int from, int width, std::uint8_t* out)
{
    // clip points at the entry for 0, so clip[s] is valid for s from -384 to 639.
    const std::uint8_t* clip = t.clip + kClipOffset;
    // Output starts at pixel `from`, three bytes a pixel in R, G, B order.
    out += 3 * from;
    for (int x = from; x < width; ++x) {
        // Each chroma sample covers two columns: columns 4 and 5 both use c=2.
        const int c = x >> 1;
        const std::int32_t red = t.redFromV[v[c]];
        const std::int32_t green = t.greenFromV[v[c]] + t.greenFromU[u[c]];
        const std::int32_t blue = t.blueFromU[u[c]];
        // Green subtracts both chroma terms; with y=16 and u=v=128 every sum is 0, giving black.
        const std::int32_t l = t.luma[y[x]];
        *out++ = clip[(l + red) >> 16];
        *out++ = clip[(l - green) >> 16];
        *out++ = clip[(l + blue) >> 16];
    }
}

#ifdef ORVANE_YUV_AVX2

// Shuffle masks of 16 pixels into 48 bytes: byte k is pixel k / 3, channel
// k % 3; each channel's register gives its bytes, the two others zero.
struct InterleaveMasks {
    // Aligned so that each 16-byte mask can be read with _mm_load_si128.
    alignas(16) std::uint8_t bytes[3][3][16];
};

constexpr InterleaveMasks MakeInterleaveMasks()
{
    InterleaveMasks m {};
    for (int part = 0; part < 3; ++part) {
        for (int k = 0; k < 16; ++k) {
            const int byte = part * 16 + k;
            // A mask byte with the high bit set (0x80) makes _mm_shuffle_epi8 write zero, so
            // OR-ing the three shuffled channels fills each byte from one channel. Example: part
            // 1, k 0 is byte 16, which is pixel 5, channel 1 (green).
            for (int ch = 0; ch < 3; ++ch)
                m.bytes[part][ch][k] = byte % 3 == ch ? static_cast<std::uint8_t>(byte / 3) : 0x80;
        }
    }
    return m;
}

constexpr InterleaveMasks kInterleave = MakeInterleaveMasks();

#define ORVANE_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

// Sixteen 32-bit sums (two registers) shifted and packed to 16-bit values in
// pixel order.
ORVANE_AVX2_INLINE __m256i Shifted16(__m256i lo, __m256i hi)
{
    // The saturating pack works within each 128-bit half, giving lo0-3, hi0-3 | lo4-7, hi4-7; the
    // 0xD8 permute (qwords 0, 2, 1, 3) restores lo0-7, hi0-7.
    return _mm256_permute4x64_epi64(_mm256_packs_epi32(_mm256_srai_epi32(lo, 16), _mm256_srai_epi32(hi, 16)), 0xD8);
}

// One row's 16 pixels from x on, with the chroma sums of their 8 blocks
// already spread to pixel pairs (lo: pixels 0 to 7, hi: 8 to 15).
ORVANE_AVX2_INLINE void Avx2Row16(const std::uint8_t* y, std::uint8_t* out, const __m256i (&red)[2],
    const __m256i (&green)[2], const __m256i (&blue)[2], const __m128i (&masks)[3][3])
{
    const __m256i c16 = _mm256_set1_epi32(16);
    const __m256i kY = _mm256_set1_epi32(kLuma);
    const __m128i ys = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y));
    // The luma term (y-16)*kLuma for pixels 0 to 7; the next line shifts the load by 8 bytes to
    // get pixels 8 to 15.
    const __m256i lLo = _mm256_mullo_epi32(_mm256_sub_epi32(_mm256_cvtepu8_epi32(ys), c16), kY);
    const __m256i lHi = _mm256_mullo_epi32(_mm256_sub_epi32(_mm256_cvtepu8_epi32(_mm_srli_si128(ys, 8)), c16), kY);
    const __m256i r16 = Shifted16(_mm256_add_epi32(lLo, red[0]), _mm256_add_epi32(lHi, red[1]));
    const __m256i g16 = Shifted16(_mm256_sub_epi32(lLo, green[0]), _mm256_sub_epi32(lHi, green[1]));
    const __m256i b16 = Shifted16(_mm256_add_epi32(lLo, blue[0]), _mm256_add_epi32(lHi, blue[1]));
    // Saturation to 0..255 is the clip table's rule.
    const __m256i rg = _mm256_permute4x64_epi64(_mm256_packus_epi16(r16, g16), 0xD8);
    // After the permutes, rg holds red 0-15 in its low half and green 0-15 in its high half;
    // packing blue with itself puts blue 0-15 in bb's low half.
    const __m256i bb = _mm256_permute4x64_epi64(_mm256_packus_epi16(b16, b16), 0xD8);
    const __m128i r = _mm256_castsi256_si128(rg);
    const __m128i g = _mm256_extracti128_si256(rg, 1);
    const __m128i b = _mm256_castsi256_si128(bb);
    for (int part = 0; part < 3; ++part) {
        const __m128i bytes = _mm_or_si128(
            _mm_or_si128(_mm_shuffle_epi8(r, masks[part][0]), _mm_shuffle_epi8(g, masks[part][1])),
            _mm_shuffle_epi8(b, masks[part][2]));
        // Three 16-byte stores write the 48 bytes of 16 RGB pixels.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * part), bytes);
    }
}

// The same sums as the tables, exact in 32-bit lanes, 16 pixels of two rows
// per step (one step of chroma serves both rows). Returns the columns done.
__attribute__((target("avx2"))) int Avx2Rows(const std::uint8_t* y0, const std::uint8_t* y1,
    const std::uint8_t* u, const std::uint8_t* v, int width, std::uint8_t* out0, std::uint8_t* out1)
{
    const __m256i c128 = _mm256_set1_epi32(128);
    const __m256i kR = _mm256_set1_epi32(kRedFromV);
    const __m256i kB = _mm256_set1_epi32(kBlueFromU);
    const __m256i kGU = _mm256_set1_epi32(kGreenFromU);
    const __m256i kGV = _mm256_set1_epi32(kGreenFromV);
    // lowPairs copies chroma blocks 0-3 to pixels 0-7 (block 0 to pixels 0 and 1), and highPairs
    // copies blocks 4-7 to pixels 8-15.
    const __m256i lowPairs = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3);
    const __m256i highPairs = _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7);
    __m128i masks[3][3];
    for (int part = 0; part < 3; ++part) {
        for (int ch = 0; ch < 3; ++ch)
            masks[part][ch] = _mm_load_si128(reinterpret_cast<const __m128i*>(kInterleave.bytes[part][ch]));
    }
    int x = 0;
    // Only whole 16-column runs are done here: width 40 does columns 0 to 31 and returns 32, and
    // the table path does 32 to 39.
    for (; x + 16 <= width; x += 16) {
        const int c = x >> 1;
        // Loads 8 chroma bytes per plane, the blocks of these 16 columns.
        const __m256i us = _mm256_sub_epi32(
            _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(u + c))), c128);
        const __m256i vs = _mm256_sub_epi32(
            _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(v + c))), c128);
        const __m256i r = _mm256_mullo_epi32(vs, kR);
        const __m256i b = _mm256_mullo_epi32(us, kB);
        const __m256i g = _mm256_add_epi32(_mm256_mullo_epi32(us, kGU), _mm256_mullo_epi32(vs, kGV));
        const __m256i red[2] = { _mm256_permutevar8x32_epi32(r, lowPairs), _mm256_permutevar8x32_epi32(r, highPairs) };
        const __m256i green[2]
            = { _mm256_permutevar8x32_epi32(g, lowPairs), _mm256_permutevar8x32_epi32(g, highPairs) };
        const __m256i blue[2] = { _mm256_permutevar8x32_epi32(b, lowPairs), _mm256_permutevar8x32_epi32(b, highPairs) };
        Avx2Row16(y0 + x, out0 + 3 * x, red, green, blue, masks);
        // y1 is null on the last row of an odd height; otherwise the same chroma products serve
        // the second row.
        if (y1)
            Avx2Row16(y1 + x, out1 + 3 * x, red, green, blue, masks);
    }
    return x;
}

bool HasAvx2()
{
    // A function-local static, so the CPU is queried once and the answer cached.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#endif

bool SizesFit(std::size_t ySize, std::size_t uSize, std::size_t vSize, int width, int height)
{
    const std::size_t luma = LumaPlaneSize(width, height);
    const std::size_t chroma = ChromaPlaneSize(width, height);
    // Zero from the size helpers marks a non-positive or overflowing size, so such frames are
    // refused.
    return luma > 0 && chroma > 0 && ySize >= luma && uSize >= chroma && vSize >= chroma;
}

bool Convert(const std::uint8_t* y, const std::uint8_t* u, const std::uint8_t* v, int width, int height,
    std::uint8_t* rgb, bool simd)
{
    const YuvConvertTable& t = ConvertTable();
    // A chroma row is half the width rounded up: width 5 gives 3 samples.
    const std::size_t half = static_cast<std::size_t>(width + 1) / 2;
    const std::size_t stride = 3 * static_cast<std::size_t>(width);
    for (int row = 0; row < height; row += 2) {
        const std::uint8_t* y0 = y + static_cast<std::size_t>(row) * width;
        // An odd height ends with a single row.
        const std::uint8_t* y1 = row + 1 < height ? y0 + width : nullptr;
        const std::uint8_t* uRow = u + static_cast<std::size_t>(row / 2) * half;
        const std::uint8_t* vRow = v + static_cast<std::size_t>(row / 2) * half;
        std::uint8_t* out0 = rgb + static_cast<std::size_t>(row) * stride;
        // out1 is written only when y1 is set.
        std::uint8_t* out1 = out0 + stride;
        int done = 0;
#ifdef ORVANE_YUV_AVX2
        if (simd)
            done = Avx2Rows(y0, y1, uRow, vRow, width, out0, out1);
#else
        (void)simd;
#endif
        // `done` columns were already written by AVX2 (0 without it), and the tables finish the
        // row.
        TableRow(t, y0, uRow, vRow, done, width, out0);
        if (y1)
            TableRow(t, y1, uRow, vRow, done, width, out1);
    }
    return true;
}

} // namespace

const YuvConvertTable& ConvertTable()
{
    // Built once, on the first call; C++11 makes this static initialisation thread-safe.
    static const YuvConvertTable table = BuildTable();
    return table;
}

void InitConvertTable()
{
    // Builds the table now rather than on the first conversion.
    ConvertTable();
}

std::size_t LumaPlaneSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    // Returning 0 when w*h*3 would overflow also makes ChromaPlaneSize and RgbBufferSize 0.
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t h = static_cast<std::size_t>(height);
    // Three bytes a pixel must fit as well.
    if (w > std::numeric_limits<std::size_t>::max() / 3 / h)
        return 0;
    return w * h;
}

std::size_t ChromaPlaneSize(int width, int height)
{
    if (LumaPlaneSize(width, height) == 0)
        return 0;
    // Both sides round up: 5x3 gives 3*2 = 6.
    return (static_cast<std::size_t>(width) + 1) / 2 * ((static_cast<std::size_t>(height) + 1) / 2);
}

std::size_t RgbBufferSize(int width, int height)
{
    // Cannot overflow, since LumaPlaneSize returns 0 whenever three bytes a pixel would not fit.
    return 3 * LumaPlaneSize(width, height);
}

bool ConvertI420ToRgb24(const std::uint8_t* y, std::size_t ySize, const std::uint8_t* u, std::size_t uSize,
    const std::uint8_t* v, std::size_t vSize, int width, int height, std::uint8_t* rgb)
{
    if (!y || !u || !v || !rgb || !SizesFit(ySize, uSize, vSize, width, height))
        return false;
    // The AVX2 path is chosen by the running CPU.
    return Convert(y, u, v, width, height, rgb, ConvertUsesAvx2());
}

bool ConvertI420ToRgb24Tables(const std::uint8_t* y, std::size_t ySize, const std::uint8_t* u,
    std::size_t uSize, const std::uint8_t* v, std::size_t vSize, int width, int height, std::uint8_t* rgb)
{
    if (!y || !u || !v || !rgb || !SizesFit(ySize, uSize, vSize, width, height))
        return false;
    // The scalar table path is used whatever the CPU supports.
    return Convert(y, u, v, width, height, rgb, false);
}

bool ConvertUsesAvx2()
{
#ifdef ORVANE_YUV_AVX2
    // A build with AVX2 support still depends on the CPU it runs on.
    return HasAvx2();
#else
    return false;
#endif
}
