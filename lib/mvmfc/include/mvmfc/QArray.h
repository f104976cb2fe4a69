// CQArray: an array with an in-place quicksort.
#pragma once

#include <mfc/afxtempl.h>
#include <utility>
#include <win32/errors.h>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CQArray : public CArray<TYPE, ARG_TYPE>
{
public:
    // Sorts ascending or descending; with fewer than two elements sets the last error
    // ERROR_INVALID_PARAMETER and leaves the array alone.
    void QuickSort(BOOL ascending = TRUE)
    {
        if (this->GetSize() < 2)
        {
            SetLastError(ERROR_INVALID_PARAMETER);
            return;
        }
        try
        {
            Sort(0, static_cast<int>(this->GetSize()) - 1, ascending != FALSE);
        }
        catch (...)
        {
            SetLastError(ERROR_INVALID_PARAMETER);
        }
    }

private:
    void Sort(int low, int high, bool ascending)
    {
        TYPE* a = this->GetData();
        const TYPE pivot = a[(low + high) / 2];
        int i = low, j = high;
        do
        {
            if (ascending)
            {
                while (a[i] < pivot)
                    ++i;
                while (pivot < a[j])
                    --j;
            }
            else
            {
                while (pivot < a[i])
                    ++i;
                while (a[j] < pivot)
                    --j;
            }
            if (i <= j)
            {
                if (i != j)
                    std::swap(a[i], a[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (low < j)
            Sort(low, j, ascending);
        if (i < high)
            Sort(i, high, ascending);
    }
};
