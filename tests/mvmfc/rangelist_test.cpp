// MvRangeList and MvFitRectInto.
#include <gtest/gtest.h>
#include <mvmfc/MvRangeList.h>
#include <mvmfc/MvRect.h>
#include <string>
#include <vector>

namespace
{
std::vector<int> Selected(const MvRangeList& list)
{
    std::vector<int> numbers;
    for (unsigned k = 0; k < list.GetSize(); ++k)
        if (list.IsSet(k))
            numbers.push_back(static_cast<int>(k) + 1);
    return numbers;
}

TEST(MvRangeList, SetAndTestBits)
{
    MvRangeList list;
    list.Create(100);
    for (unsigned k : {0u, 31u, 32u, 55u, 85u, 99u})
        list.Set(k);
    list.Set(100); // beyond the size: ignored
    EXPECT_EQ(Selected(list), (std::vector<int>{1, 32, 33, 56, 86, 100}));
    for (unsigned k : {30u, 54u, 56u, 84u, 86u, 100u, 5000u})
        EXPECT_FALSE(list.IsSet(k)) << k;
    list.ClearAll();
    EXPECT_TRUE(Selected(list).empty());
    list.Allocate(33);
    list.Set(32);
    EXPECT_EQ(Selected(list), (std::vector<int>{33}));
    list.CreateDefault();
    EXPECT_EQ(list.GetSize(), 0u);
    EXPECT_FALSE(list.IsSet(0));
    list.Set(0);
}

TEST(MvRangeList, ParsesNumbersAndRanges)
{
    struct Case
    {
        const char* text;
        unsigned n;
        std::vector<int> selected;
    };
    const Case cases[] = {
        {"1,3-5,8,-16,-2, 81-89, 100",
         100,
         {1, 3, 4, 5, 8, 10, 12, 14, 16, 81, 82, 83, 84, 85, 86, 87, 88, 89, 100}},
        {"5-1", 10, {1, 2, 3, 4, 5}},
        {"10-3-3", 10, {4, 7, 10}},
        {"3-8", 5, {3, 4, 5}},
        {"0", 10, {}},
        {"0-3", 10, {1, 2, 3}},
        {"2-9-0", 5, {2, 3, 4, 5}},
        {"1;4,,6", 10, {1, 4, 6}},
        {"5-", 10, {5}},
        {"1-7-", 10, {1, 2, 3, 4, 5, 6, 7}},
        {"", 10, {}},
        {"99999999999-99999999999", 10, {}},
    };
    for (const Case& c : cases)
    {
        MvRangeList list;
        int error = 99;
        EXPECT_TRUE(list.Parse(c.text, c.n, &error)) << c.text;
        EXPECT_EQ(error, 0) << c.text;
        EXPECT_EQ(list.GetSize(), c.n);
        EXPECT_EQ(Selected(list), c.selected) << c.text;
    }
    MvRangeList list;
    list.Create(3);
    list.Set(0);
    int error = 99;
    EXPECT_TRUE(list.Parse(nullptr, 7, &error));
    EXPECT_EQ(list.GetSize(), 7u);
    EXPECT_TRUE(Selected(list).empty());
}

TEST(MvRangeList, SyntaxErrorsSelectNothing)
{
    const std::pair<std::string, int> cases[] = {
        {"-3", 0},        {"1-2-3-4", 5}, {"1,a", 2}, {" 1, 2-4x", 7},
        {"1-2,-3,-4", 7}, {",-3", 1},     {"1.5", 1}, {std::string(2001, '1'), -1},
    };
    for (const auto& [text, position] : cases)
    {
        MvRangeList list;
        int error = 99;
        EXPECT_FALSE(list.Parse(text.c_str(), 10, &error)) << text;
        EXPECT_EQ(error, position) << text;
        EXPECT_TRUE(Selected(list).empty()) << text;
    }
    MvRangeList list;
    int error = 99;
    EXPECT_TRUE(list.Parse(std::string(2000, '1').c_str(), 10, &error));
}

TEST(MvFitRectInto, CentresAndShrinks)
{
    const RECT bounds{0, 0, 200, 100};
    RECT small{10, 10, 110, 60};
    EXPECT_TRUE(MvFitRectInto(&small, &bounds));
    EXPECT_EQ(small.left, 50);
    EXPECT_EQ(small.top, 25);
    EXPECT_EQ(small.right, 150);
    EXPECT_EQ(small.bottom, 75);

    RECT wide{-40, 500, 260, 550};
    EXPECT_FALSE(MvFitRectInto(&wide, &bounds));
    EXPECT_EQ(wide.left, 0);
    EXPECT_EQ(wide.right, 200);
    EXPECT_EQ(wide.top, 25);
    EXPECT_EQ(wide.bottom, 75);

    const RECT offset{100, 200, 300, 300};
    RECT tall{0, 0, 50, 140};
    EXPECT_FALSE(MvFitRectInto(&tall, &offset));
    EXPECT_EQ(tall.left, 175);
    EXPECT_EQ(tall.top, 200);
    EXPECT_EQ(tall.bottom - tall.top, 100);
}
} // namespace
