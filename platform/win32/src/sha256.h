// SHA-256 (FIPS 180-4): a digest of bytes that no other bytes are found to share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace win32::detail
{
class Sha256
{
public:
    using Digest = std::array<unsigned char, 32>;

    Sha256();
    void Add(const void* data, size_t size);
    // The digest of everything added; the object is spent then.
    Digest Finish();

private:
    void Block(const unsigned char* block);
    std::array<std::uint32_t, 8> m_state;
    std::array<unsigned char, 64> m_block{};
    size_t m_filled = 0;
    std::uint64_t m_length = 0; // bytes added
};
} // namespace win32::detail
