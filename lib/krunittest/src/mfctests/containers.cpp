// The class library's containers: sorted text arrays and vectors, printed to the debug output.
#include "mfctests.h"

#include <krlib/trace.h>
#include <mfc/afx.h>

#include <algorithm>
#include <numeric>

namespace
{
// Texts in the order of a direction: a < b ascending, a > b descending (exact comparison).
struct TextOrder
{
    BOOL ascending;
    bool operator()(const CString& a, const CString& b) const { return ascending ? a < b : a > b; }
};

struct Add
{
    int n;
    int operator()(int x) const { return x + n; }
};

struct CountUp
{
    int& count;
    void operator()() const { ++count; }
};

struct GreaterThanFour
{
    bool operator()(int x) const { return x > 4; }
};

struct Even
{
    bool operator()(int x) const { return x % 2 == 0; }
};

struct Product
{
    int operator()(int a, int b) const { return a * b; }
};

struct Descending
{
    bool operator()(int a, int b) const { return a > b; }
};

struct Equal
{
    bool operator()(int a, int b) const { return a == b; }
};

struct Print
{
    void operator()(int x) const { KRFRMLIB_DebugPrint("%d ", x); }
};
} // namespace

bool TEST_MVMFC_CStringArraySort(STR_MVLIB_UNITTEST_CONTEXT*)
{
    bool verdict = true;
    CStringArray names;
    for (const char* name : {"Fenu", "Tusak", "Mivot", "Dalko"})
        names.Add(name);
    const TextOrder order{TRUE};
    std::sort(names.GetData(), names.GetData() + names.GetSize(), order);
    for (int i = 1; i < names.GetSize(); ++i)
        verdict &= order.ascending ? names[i] > names[i - 1] : names[i] < names[i - 1];
    return verdict;
}

void PrintVector(std::vector<int> values)
{
    KRFRMLIB_DebugPrint("Vector\n");
    std::for_each(values.begin(), values.end(), Print());
    KRFRMLIB_DebugPrint("\n");
}

bool TEST_MVMFC_Vector(STR_MVLIB_UNITTEST_CONTEXT*)
{
    const int added = Add{100}(78);
    int count = 0;
    CountUp{count}();

    std::vector<int> a = {1, 2, 3, 4, 5, 8, 10, 12};
    const auto even = std::count_if(a.begin(), a.end(), Even());
    a.clear();

    std::vector<int> b = {4, 1, 3, 5, 2, 3, 1, 7};
    PrintVector(b);
    const auto first = std::find_if(b.begin(), b.end(), GreaterThanFour());
    std::sort(b.begin(), b.end(), Descending());
    PrintVector(b);
    const auto greater = std::count_if(b.begin(), b.end(), GreaterThanFour());
    b.erase(std::unique(b.begin(), b.end(), Equal()), b.end());
    PrintVector(b);

    std::vector<int> numbers(10);
    std::iota(numbers.begin(), numbers.end(), 1);
    const int factorial = std::accumulate(numbers.begin(), numbers.end(), 1, Product());
    const int fifty = Add{42}(8);

    const std::vector<int> c = {4, 1, 3, 5, 2, 3, 1, 7};
    std::vector<int> d(c.size());
    std::transform(c.begin(), c.end(), d.begin(), Add{1});
    for (size_t i = 0; i < d.size(); ++i)
    {
    }
    static_cast<void>(added + count + static_cast<int>(even) + static_cast<int>(greater) + factorial + fifty);
    static_cast<void>(first);
    return true;
}
