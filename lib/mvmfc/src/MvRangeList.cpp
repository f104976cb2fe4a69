// MvRangeList: a set of numbers as bits, filled from texts such as "1,3-5,8".
#include <algorithm>
#include <cstring>
#include <mvmfc/MvRangeList.h>
#include <string>

void MvRangeList::Allocate(unsigned size)
{
    m_size = size;
    m_words.assign(size == 0 ? 0 : (size - 1) / 32 + 1, 0);
}

void MvRangeList::ClearAll()
{
    std::fill(m_words.begin(), m_words.end(), 0);
}

void MvRangeList::Free()
{
    m_words.clear();
    m_words.shrink_to_fit();
    m_size = 0;
}

void MvRangeList::Set(unsigned index)
{
    if (index < m_size)
        m_words[index / 32] |= 1u << (index % 32);
}

bool MvRangeList::IsSet(unsigned index) const
{
    return index < m_size && (m_words[index / 32] & (1u << (index % 32))) != 0;
}

namespace
{
const size_t kMaxText = 2000;
const std::int64_t kMaxNumber = 0x7FFFFFFF; // the widest number an item holds

// Reads the digits at pos; -1 when there are none.
std::int64_t Number(const std::string& item, size_t& pos)
{
    if (pos >= item.size() || item[pos] < '0' || item[pos] > '9')
        return -1;
    std::int64_t value = 0;
    for (; pos < item.size() && item[pos] >= '0' && item[pos] <= '9'; ++pos)
        value = std::min(value * 10 + (item[pos] - '0'), kMaxNumber);
    return value;
}
} // namespace

bool MvRangeList::Parse(const char* text, unsigned n, int* error)
{
    int dummy = 0;
    int& e = error ? *error : dummy;
    Allocate(n);
    e = 0;
    if (text == nullptr)
        return true;
    const size_t length = std::strlen(text);
    if (length > kMaxText)
    {
        e = -1;
        return false;
    }

    // Normalise: blanks dropped, ",-" joined into one range, at most two "-" an item.
    std::string work;
    int dashes = 0;       // in the current item
    int dashesBefore = 0; // in the item before the last separator
    for (size_t i = 0; i < length; ++i)
    {
        char c = text[i];
        if (c == ' ')
            continue;
        if (c == '-')
        {
            if (!work.empty() && (work.back() == ',' || work.back() == ';'))
            {
                work.pop_back();
                dashes = dashesBefore;
            }
            if (work.empty() || ++dashes > 2)
            {
                e = static_cast<int>(i);
                return false;
            }
        }
        else if (c == ',' || c == ';')
        {
            dashesBefore = dashes;
            dashes = 0;
        }
        else if (c < '0' || c > '9')
        {
            e = static_cast<int>(i);
            return false;
        }
        work += c;
    }

    size_t start = 0;
    while (start <= work.size())
    {
        size_t end = work.find_first_of(",;", start);
        if (end == std::string::npos)
            end = work.size();
        std::string item = work.substr(start, end - start);
        start = end + 1;
        if (item.empty())
            continue;
        size_t pos = 0;
        std::int64_t first = std::max<std::int64_t>(Number(item, pos), 0);
        std::int64_t last = first;
        std::int64_t step = 1;
        if (pos < item.size() && item[pos] == '-')
        {
            ++pos;
            std::int64_t to = Number(item, pos);
            last = to < 0 ? first : to; // "5-" is 5 alone
            if (pos < item.size() && item[pos] == '-')
            {
                ++pos;
                step = std::max<std::int64_t>(Number(item, pos), 1);
            }
        }
        if (last < first)
        {
            // Reversed: run upward to the first number, in the same steps.
            std::int64_t top = first;
            first -= step * ((first - last) / step);
            last = top;
        }
        for (std::int64_t k = std::max<std::int64_t>(first, 1); k <= last && k <= n; k += step)
            Set(static_cast<unsigned>(k - 1));
    }
    return true;
}
