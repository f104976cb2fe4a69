// Bitmap files (BMP) made in memory for the tests of the picture readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testkit
{
// Writes v little-endian in `bytes` bytes from b[i] on.
inline void PutLittleEndian(std::vector<unsigned char>& b, size_t i, std::uint32_t v, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        b[i + static_cast<size_t>(k)] = static_cast<unsigned char>(v >> (8 * k));
}

// A bitmap file of w x h pixels and 8, 24 or 32 bits whose pixel (x, y) from the top is colour(x, y)
// (0xRRGGBB; with 8 bits an index into the palette black, red, green, blue), its rows stored from the
// top when topDown.
inline std::vector<unsigned char> BitmapFile(int w, int h, int bits, bool topDown,
                                             std::uint32_t (*colour)(int, int))
{
    const size_t palette = bits == 8 ? 4 * 4 : 0;
    const size_t row = (static_cast<size_t>(w) * static_cast<size_t>(bits) + 31) / 32 * 4;
    std::vector<unsigned char> b(54 + palette + row * static_cast<size_t>(h), 0);
    b[0] = 'B';
    b[1] = 'M';
    PutLittleEndian(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    PutLittleEndian(b, 10, static_cast<std::uint32_t>(54 + palette), 4);
    PutLittleEndian(b, 14, 40, 4);
    PutLittleEndian(b, 18, static_cast<std::uint32_t>(w), 4);
    PutLittleEndian(b, 22, static_cast<std::uint32_t>(topDown ? -h : h), 4);
    PutLittleEndian(b, 26, 1, 2);
    PutLittleEndian(b, 28, static_cast<std::uint32_t>(bits), 2);
    PutLittleEndian(b, 46, bits == 8 ? 4 : 0, 4);
    const std::uint32_t colours[4] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    for (size_t k = 0; k < palette / 4; ++k)
        PutLittleEndian(b, 54 + 4 * k, colours[k], 4); // blue, green, red, 0 in that order
    for (int y = 0; y < h; ++y)
    {
        unsigned char* r = b.data() + 54 + palette + row * static_cast<size_t>(topDown ? y : h - 1 - y);
        for (int x = 0; x < w; ++x)
        {
            const std::uint32_t c = colour(x, y);
            if (bits == 8)
                r[x] = static_cast<unsigned char>(c);
            else
            {
                unsigned char* q = r + static_cast<size_t>(x) * static_cast<size_t>(bits / 8);
                q[0] = static_cast<unsigned char>(c);
                q[1] = static_cast<unsigned char>(c >> 8);
                q[2] = static_cast<unsigned char>(c >> 16);
            }
        }
    }
    return b;
}
} // namespace testkit
