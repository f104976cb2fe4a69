// A matrix of doubles for the self-test, refused when it would not fit in memory.
#include <krutl/testmatrix.h>

#include <cstdint>
#include <mfc/afxexc.h>
#include <new>

TestMatrix::TestMatrix(UINT rows, UINT columns, BOOL zeroFill) : m_rows(rows), m_columns(columns)
{
    if (rows == 0 || columns == 0)
        return;
    const std::uint64_t count = std::uint64_t{rows} * columns;
    if (count * sizeof(double) > UINT32_MAX)
        AfxThrowMemoryException();
    try
    {
        m_values.reset(zeroFill ? new double[count]() : new double[count]);
    }
    catch (const std::bad_alloc&)
    {
        AfxThrowMemoryException();
    }
}
