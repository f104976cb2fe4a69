// The compiled resource format shared by the resource compiler (tools/krrc) and the resource reader.
//
// A module's resources are one blob in the ELF section "krres" of its file. All numbers are little
// endian; texts are code page 1252.
//
//   header   char magic[8] "KRRES01\0", u32 entry count, u32 reserved
//   entries  u32 type offset, u32 name offset, u32 data offset, u32 data size, u16 language, u16 0
//   strings  NUL-terminated type and name texts; an integer id is written "#<decimal>"
//   data     each entry's data, 4-byte aligned; offsets count from the start of the blob
//
// Data of the standard types (a "str" is u16 length + bytes, no NUL):
//   RT_DIALOG       u32 style, u32 exStyle, i16 x, y, cx, cy, u16 font size, u16 item count,
//                   str caption, str font face; per item: u32 style, u32 exStyle, i16 x, y, cx, cy,
//                   i32 id, str class name, str text
//   RT_MENU         u16 item count; per item: u16 flags (MF_POPUP, MF_SEPARATOR, MF_CHECKED,
//                   MF_GRAYED, MF_HELP), u16 id, str text, and for MF_POPUP the nested item list
//   RT_ACCELERATOR  u16 count; per entry u16 fVirt, u16 key, u16 command
//   RT_TOOLBAR      u16 version 1, u16 button width, u16 button height, u16 count, u16 ids (0 separator)
//   RT_STRING       block n holds the ids 16(n-1) .. 16(n-1)+15: 16 times str
//   RT_BITMAP       a device-independent bitmap: BITMAPINFOHEADER (40 bytes), then 32-bit BGRA rows,
//                   bottom row first
//   RT_VERSION      VS_FIXEDFILEINFO (52 bytes), u16 translation count, u16 0, translations as u32
//                   (language | code page << 16), the string-table key (8 hex digits, NUL), u16 string
//                   count, u16 0, then key NUL value NUL per string
// Every other type ("MV-TEKST", "SVG", "SVGLIST", ...) is stored as its bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace win32::resformat
{
inline constexpr char kMagic[8] = {'K', 'R', 'R', 'E', 'S', '0', '1', '\0'};
inline constexpr const char* kSectionName = "krres";
inline constexpr std::uint32_t kHeaderSize = 16;
inline constexpr std::uint32_t kEntrySize = 20;

inline constexpr int kCursor = 1;
inline constexpr int kBitmap = 2;
inline constexpr int kIcon = 3;
inline constexpr int kMenu = 4;
inline constexpr int kDialog = 5;
inline constexpr int kString = 6;
inline constexpr int kAccelerator = 9;
inline constexpr int kRcData = 10;
inline constexpr int kVersion = 16;
inline constexpr int kToolbar = 241;

// Whether data is an RT_BITMAP the reader takes: a 40-byte header, 32 bits a pixel, 1 to 4096 pixels each
// way, then exactly the pixels. The compiler refuses what the reader would.
inline bool IsReadableBitmap(const unsigned char* data, std::size_t size)
{
    const auto u32 = [data](std::size_t at)
    {
        return std::uint32_t{data[at]} | std::uint32_t{data[at + 1]} << 8 |
               std::uint32_t{data[at + 2]} << 16 | std::uint32_t{data[at + 3]} << 24;
    };
    if (size < 16 || u32(0) != 40 || (u32(12) >> 16) != 32)
        return false;
    const std::uint32_t width = u32(4), height = u32(8);
    return width >= 1 && width <= 4096 && height >= 1 && height <= 4096 &&
           size == 40 + std::size_t{width} * height * 4;
}
} // namespace win32::resformat
