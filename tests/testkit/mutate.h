// Damaged copies of valid data for the tests of readers: a fixed sequence of random mutations (bytes
// changed, set to boundary values, cut, inserted, removed or repeated), the same on every run.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace testkit
{
class Mutator
{
public:
    explicit Mutator(std::uint32_t seed) : m_random(seed) {}

    // A damaged copy of data: one to four mutations.
    std::vector<std::uint8_t> Next(const std::vector<std::uint8_t>& data)
    {
        std::vector<std::uint8_t> d = data;
        int count = 1 + static_cast<int>(Below(4));
        for (int i = 0; i < count; ++i)
            MutateOnce(d);
        return d;
    }

private:
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(m_random() % n); }

    void MutateOnce(std::vector<std::uint8_t>& d)
    {
        static const std::uint8_t kBoundary[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
        size_t at = Below(d.size() + 1);
        switch (Below(6))
        {
        case 0: // a random byte
            if (at < d.size())
                d[at] = static_cast<std::uint8_t>(m_random());
            break;
        case 1: // a run of boundary bytes, as in a damaged length or count
        {
            std::uint8_t b = kBoundary[Below(sizeof kBoundary)];
            for (size_t n = 1 + Below(8); n > 0 && at < d.size(); --n)
                d[at++] = b;
            break;
        }
        case 2: // cut
            d.resize(at);
            break;
        case 3: // inserted bytes
            d.insert(d.begin() + static_cast<std::ptrdiff_t>(at), 1 + Below(4),
                     static_cast<std::uint8_t>(m_random()));
            break;
        case 4: // removed bytes
            d.erase(d.begin() + static_cast<std::ptrdiff_t>(at),
                    d.begin() + static_cast<std::ptrdiff_t>(std::min(d.size(), at + 1 + Below(4))));
            break;
        default: // a piece repeated elsewhere
        {
            size_t from = Below(d.size());
            size_t n = std::min(d.size() - from, 1 + Below(16));
            std::vector<std::uint8_t> piece(d.begin() + static_cast<std::ptrdiff_t>(from),
                                            d.begin() + static_cast<std::ptrdiff_t>(from + n));
            d.insert(d.begin() + static_cast<std::ptrdiff_t>(std::min(at, d.size())), piece.begin(),
                     piece.end());
            break;
        }
        }
    }

    std::mt19937 m_random;
};
} // namespace testkit
