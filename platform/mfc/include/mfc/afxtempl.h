// The collection templates: CArray, CList and CMap, with MFC's members and semantics. Elements are held
// by value; indexes out of range throw CInvalidArgException, failed allocations CMemoryException.
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <mfc/afxarc.h>
#include <mfc/afxexc.h>
#include <mfc/afxobj.h>
#include <mfc/afxstr.h>
#include <new>
#include <type_traits>
#include <unordered_map>
#include <vector>

// Archive form of collection elements: CString as archive strings, pointers to CObject as objects
// (WriteObject/ReadObject), plain values byte-wise. Other pointers and other types have no archive form: a
// collection of them throws CNotSupportedException before it reads or writes anything.
template <class TYPE>
inline constexpr bool kHasArchiveForm =
    std::is_pointer_v<TYPE> ? std::is_base_of_v<CObject, std::remove_cv_t<std::remove_pointer_t<TYPE>>>
                            : std::is_same_v<TYPE, CString> || std::is_trivially_copyable_v<TYPE>;

template <class TYPE>
void SerializeElements(CArchive& ar, TYPE* elements, INT_PTR count)
{
    if constexpr (std::is_same_v<TYPE, CString>)
    {
        for (INT_PTR i = 0; i < count; ++i)
        {
            if (ar.IsStoring())
                ar << elements[i];
            else
                ar >> elements[i];
        }
    }
    else if constexpr (std::is_pointer_v<TYPE>)
    {
        using Pointee = std::remove_cv_t<std::remove_pointer_t<TYPE>>;
        if constexpr (std::is_base_of_v<CObject, Pointee>)
        {
            for (INT_PTR i = 0; i < count; ++i)
            {
                if (ar.IsStoring())
                {
                    ar.WriteObject(elements[i]);
                    continue;
                }
                CObject* object = ar.ReadObject(nullptr);
                auto* typed = dynamic_cast<TYPE>(object);
                if (object != nullptr && typed == nullptr)
                    AfxThrowArchiveException(CArchiveException::badClass);
                elements[i] = typed;
            }
        }
        else
            AfxThrowNotSupportedException(); // an address means nothing in a file
    }
    else
    {
        static_assert(std::is_trivially_copyable_v<TYPE>, "give this element type its own SerializeElements");
        UINT bytes = static_cast<UINT>(sizeof(TYPE) * static_cast<size_t>(count));
        if (ar.IsStoring())
            ar.Write(elements, bytes);
        else if (ar.Read(elements, bytes) != bytes)
            AfxThrowArchiveException(CArchiveException::endOfFile);
    }
}

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject
{
    static_assert(!std::is_same_v<TYPE, bool>, "CArray<bool> has no contiguous storage; use BYTE");

public:
    CArray() = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_data.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        if (newSize < 0)
            AfxThrowInvalidArgException();
        if (growBy >= 0)
            m_growBy = growBy;
        try
        {
            if (static_cast<size_t>(newSize) > m_data.capacity() && m_growBy > 0)
                m_data.reserve(
                    std::max(static_cast<size_t>(newSize), m_data.size() + static_cast<size_t>(m_growBy)));
            m_data.resize(static_cast<size_t>(newSize));
        }
        catch (const std::bad_alloc&)
        {
            AfxThrowMemoryException();
        }
        catch (const std::length_error&)
        {
            AfxThrowMemoryException();
        }
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(INT_PTR index) const { return m_data[Check(index)]; }
    TYPE& GetAt(INT_PTR index) { return m_data[Check(index)]; }
    void SetAt(INT_PTR index, ARG_TYPE element) { m_data[Check(index)] = element; }
    TYPE& ElementAt(INT_PTR index) { return m_data[Check(index)]; }
    const TYPE& ElementAt(INT_PTR index) const { return m_data[Check(index)]; }
    const TYPE* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    TYPE* GetData() { return m_data.empty() ? nullptr : m_data.data(); }
    const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
    TYPE& operator[](INT_PTR index) { return ElementAt(index); }

    void SetAtGrow(INT_PTR index, ARG_TYPE element)
    {
        if (index < 0)
            AfxThrowInvalidArgException();
        TYPE copy(element); // element may live in this array
        if (index >= GetSize())
            SetSize(index + 1);
        m_data[static_cast<size_t>(index)] = std::move(copy);
    }
    INT_PTR Add(ARG_TYPE element)
    {
        INT_PTR index = GetSize();
        SetAtGrow(index, element);
        return index;
    }
    INT_PTR Append(const CArray& src)
    {
        INT_PTR old = GetSize();
        std::vector<TYPE> copy(src.m_data);
        m_data.insert(m_data.end(), copy.begin(), copy.end());
        return old;
    }
    void Copy(const CArray& src)
    {
        if (this != &src)
            m_data = src.m_data;
    }
    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1)
    {
        if (index < 0 || count < 0)
            AfxThrowInvalidArgException();
        TYPE copy(element);
        if (index >= GetSize())
            SetSize(index);
        size_t at = static_cast<size_t>(index), old = m_data.size();
        SetSize(GetSize() + count);
        std::move_backward(m_data.begin() + at, m_data.begin() + old, m_data.end());
        std::fill(m_data.begin() + at, m_data.begin() + at + static_cast<size_t>(count), copy);
    }
    void InsertAt(INT_PTR startIndex, const CArray* newArray)
    {
        if (newArray == nullptr || startIndex < 0)
            AfxThrowInvalidArgException();
        std::vector<TYPE> copy(newArray->m_data);
        if (startIndex >= GetSize())
            SetSize(startIndex);
        m_data.insert(m_data.begin() + startIndex, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1)
    {
        if (index < 0 || count < 0 || index + count > GetSize())
            AfxThrowInvalidArgException();
        m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
    }

    void Serialize(CArchive& ar) override
    {
        if constexpr (!kHasArchiveForm<TYPE>)
            AfxThrowNotSupportedException();
        else if (ar.IsStoring())
        {
            ar.WriteCount(static_cast<DWORD_PTR>(GetSize()));
            SerializeElements<TYPE>(ar, GetData(), GetSize());
        }
        else
        {
            DWORD_PTR n = ar.ReadCount();
            SetSize(0);
            // Grow as data arrives so that a damaged count cannot claim memory the archive lacks.
            for (DWORD_PTR done = 0; done < n;)
            {
                INT_PTR step = static_cast<INT_PTR>(std::min<DWORD_PTR>(n - done, 4096));
                INT_PTR at = GetSize();
                SetSize(at + step);
                SerializeElements<TYPE>(ar, GetData() + at, step);
                done += static_cast<DWORD_PTR>(step);
            }
        }
    }

    // Range access for the standard algorithms.
    TYPE* begin() { return m_data.data(); }
    TYPE* end() { return m_data.data() + m_data.size(); }
    const TYPE* begin() const { return m_data.data(); }
    const TYPE* end() const { return m_data.data() + m_data.size(); }

private:
    size_t Check(INT_PTR index) const
    {
        if (index < 0 || index >= GetSize())
            AfxThrowInvalidArgException();
        return static_cast<size_t>(index);
    }

    std::vector<TYPE> m_data;
    INT_PTR m_growBy = 0;
};

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject
{
    struct Node : __POSITION
    {
        TYPE data{};
        Node* prev = nullptr;
        Node* next = nullptr;
    };

public:
    explicit CList(INT_PTR blockSize = 10) { (void)blockSize; }
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }

    TYPE& GetHead() { return Must(m_head)->data; }
    const TYPE& GetHead() const { return Must(m_head)->data; }
    TYPE& GetTail() { return Must(m_tail)->data; }
    const TYPE& GetTail() const { return Must(m_tail)->data; }

    TYPE RemoveHead()
    {
        Node* n = Must(m_head);
        TYPE value = std::move(n->data);
        Unlink(n);
        return value;
    }
    TYPE RemoveTail()
    {
        Node* n = Must(m_tail);
        TYPE value = std::move(n->data);
        Unlink(n);
        return value;
    }
    POSITION AddHead(ARG_TYPE element) { return InsertNode(nullptr, m_head, element); }
    POSITION AddTail(ARG_TYPE element) { return InsertNode(m_tail, nullptr, element); }
    void AddTail(CList* other)
    {
        for (POSITION p = other->GetHeadPosition(); p;)
            AddTail(other->GetNext(p));
    }
    void RemoveAll()
    {
        while (m_head)
            Unlink(m_head);
    }

    POSITION GetHeadPosition() const { return m_head; }
    POSITION GetTailPosition() const { return m_tail; }
    TYPE& GetNext(POSITION& pos)
    {
        Node* n = Must(pos);
        pos = n->next;
        return n->data;
    }
    const TYPE& GetNext(POSITION& pos) const
    {
        Node* n = Must(pos);
        pos = n->next;
        return n->data;
    }
    TYPE& GetPrev(POSITION& pos)
    {
        Node* n = Must(pos);
        pos = n->prev;
        return n->data;
    }
    const TYPE& GetPrev(POSITION& pos) const
    {
        Node* n = Must(pos);
        pos = n->prev;
        return n->data;
    }
    TYPE& GetAt(POSITION pos) { return Must(pos)->data; }
    const TYPE& GetAt(POSITION pos) const { return Must(pos)->data; }
    void SetAt(POSITION pos, ARG_TYPE element) { Must(pos)->data = element; }
    void RemoveAt(POSITION pos) { Unlink(Must(pos)); }
    POSITION InsertBefore(POSITION pos, ARG_TYPE element)
    {
        if (pos == nullptr)
            return AddHead(element);
        Node* n = Must(pos);
        return InsertNode(n->prev, n, element);
    }
    POSITION InsertAfter(POSITION pos, ARG_TYPE element)
    {
        if (pos == nullptr)
            return AddTail(element);
        Node* n = Must(pos);
        return InsertNode(n, n->next, element);
    }
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const
    {
        Node* n = startAfter ? Must(startAfter)->next : m_head;
        for (; n; n = n->next)
            if (n->data == value)
                return n;
        return nullptr;
    }
    POSITION FindIndex(INT_PTR index) const
    {
        if (index < 0 || index >= m_count)
            return nullptr;
        Node* n = m_head;
        while (index-- > 0)
            n = n->next;
        return n;
    }

    // The count, then the elements; loading adds them at the tail.
    void Serialize(CArchive& ar) override
    {
        if constexpr (!kHasArchiveForm<TYPE>)
            AfxThrowNotSupportedException();
        else if (ar.IsStoring())
        {
            ar.WriteCount(static_cast<DWORD_PTR>(m_count));
            for (Node* n = m_head; n; n = n->next)
                SerializeElements<TYPE>(ar, &n->data, 1);
        }
        else
            for (DWORD_PTR n = ar.ReadCount(); n > 0; --n)
            {
                TYPE element{};
                SerializeElements<TYPE>(ar, &element, 1);
                AddTail(element);
            }
    }

private:
    static Node* Must(POSITION pos)
    {
        if (pos == nullptr)
            AfxThrowInvalidArgException();
        return static_cast<Node*>(pos);
    }
    POSITION InsertNode(Node* prev, Node* next, ARG_TYPE element)
    {
        Node* n = new Node;
        n->data = element;
        n->prev = prev;
        n->next = next;
        (prev ? prev->next : m_head) = n;
        (next ? next->prev : m_tail) = n;
        ++m_count;
        return n;
    }
    void Unlink(Node* n)
    {
        (n->prev ? n->prev->next : m_head) = n->next;
        (n->next ? n->next->prev : m_tail) = n->prev;
        --m_count;
        delete n;
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    INT_PTR m_count = 0;
};

namespace mfc_detail
{
template <class KEY>
struct KeyHash
{
    size_t operator()(const KEY& k) const { return std::hash<KEY>()(k); }
};
template <>
struct KeyHash<CString>
{
    size_t operator()(const CString& k) const { return std::hash<std::string>()(k.Bytes()); }
};
} // namespace mfc_detail

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject
{
    struct Node : __POSITION
    {
        KEY key{};
        VALUE value{};
        Node* prev = nullptr;
        Node* next = nullptr;
    };

public:
    explicit CMap(INT_PTR blockSize = 10) { (void)blockSize; }
    ~CMap() override { RemoveAll(); }

    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_index.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return m_index.empty(); }

    BOOL Lookup(ARG_KEY key, VALUE& value) const
    {
        auto it = m_index.find(KEY(key));
        if (it == m_index.end())
            return FALSE;
        value = it->second->value;
        return TRUE;
    }
    VALUE& operator[](ARG_KEY key) { return Slot(KEY(key)); }
    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
    BOOL RemoveKey(ARG_KEY key)
    {
        auto it = m_index.find(KEY(key));
        if (it == m_index.end())
            return FALSE;
        Node* n = it->second;
        m_index.erase(it);
        (n->prev ? n->prev->next : m_head) = n->next;
        (n->next ? n->next->prev : m_tail) = n->prev;
        delete n;
        return TRUE;
    }
    void RemoveAll()
    {
        m_index.clear();
        while (m_head)
        {
            Node* n = m_head;
            m_head = n->next;
            delete n;
        }
        m_tail = nullptr;
    }
    POSITION GetStartPosition() const { return m_head; }
    void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const
    {
        if (pos == nullptr)
            AfxThrowInvalidArgException();
        Node* n = static_cast<Node*>(pos);
        key = n->key;
        value = n->value;
        pos = n->next;
    }
    void InitHashTable(UINT size, BOOL = TRUE) { m_index.reserve(size); }
    UINT GetHashTableSize() const { return static_cast<UINT>(m_index.bucket_count()); }

    // The count, then key and value of each pair; loading sets each pair in turn.
    void Serialize(CArchive& ar) override
    {
        if constexpr (!kHasArchiveForm<KEY> || !kHasArchiveForm<VALUE>)
            AfxThrowNotSupportedException();
        else if (ar.IsStoring())
        {
            ar.WriteCount(static_cast<DWORD_PTR>(GetCount()));
            for (Node* n = m_head; n; n = n->next)
            {
                SerializeElements<KEY>(ar, &n->key, 1);
                SerializeElements<VALUE>(ar, &n->value, 1);
            }
        }
        else
            for (DWORD_PTR n = ar.ReadCount(); n > 0; --n)
            {
                KEY key{};
                VALUE value{};
                SerializeElements<KEY>(ar, &key, 1);
                SerializeElements<VALUE>(ar, &value, 1);
                Slot(key) = value;
            }
    }

private:
    VALUE& Slot(const KEY& k)
    {
        auto it = m_index.find(k);
        if (it != m_index.end())
            return it->second->value;
        Node* n = new Node;
        n->key = k;
        n->prev = m_tail;
        (m_tail ? m_tail->next : m_head) = n;
        m_tail = n;
        m_index.emplace(k, n);
        return n->value;
    }

    std::unordered_map<KEY, Node*, mfc_detail::KeyHash<KEY>> m_index;
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
};
