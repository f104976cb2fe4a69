// MvRangeList: a set of the numbers 1..size as bits (bit k stands for k + 1), filled from texts such as
// "1,3-5,8" or "10-2-3" (from, to, step).
#pragma once

#include <cstdint>
#include <vector>

class MvRangeList
{
public:
    MvRangeList() = default;

    void Create(unsigned size) { Allocate(size); }
    void CreateDefault() { Free(); }
    // (Re)creates the set with size bits, all clear.
    void Allocate(unsigned size);
    void ClearAll();
    void Free();
    unsigned GetSize() const { return m_size; }

    // Sets the bit of an index below the size; others are ignored.
    void Set(unsigned index);
    bool IsSet(unsigned index) const;

    // Re-creates the set with n bits and selects every number the text names: items separated by "," or
    // ";", each a number or from-to[-step]; a "-" right after a separator joins two items into one range.
    // A null text selects nothing. On a syntax error nothing is selected and the result is false, with
    // error the 0-based position of the bad character (-1 for a text above 2000 characters).
    bool Parse(const char* text, unsigned n, int* error);

private:
    std::vector<std::uint32_t> m_words;
    unsigned m_size = 0;
};
