#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The ids one word links to (entries, expressions or groups), in the order
// they were linked. Most words have a few: up to Inline of them stay in the
// word's own record, so that such a word costs no heap block of its own,
// which an import of a hundred thousand words would otherwise make and
// write twice over.
template <uint32_t Inline> class LinkList
{
public:
    LinkList() = default;
    LinkList(const LinkList&) = delete;
    LinkList& operator=(const LinkList&) = delete;
    LinkList(LinkList&& other) noexcept { Take(other); }
    LinkList& operator=(LinkList&& other) noexcept
    {
        if (this != &other) {
            Free();
            Take(other);
        }
        return *this;
    }
    ~LinkList() { Free(); }

    const int* begin() const { return Data(); }
    const int* end() const { return Data() + m_size; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    int operator[](size_t at) const { return Data()[at]; }

    void push_back(int id)
    {
        if (m_size == m_capacity)
            Grow();
        Data()[m_size++] = id;
    }

    // Removes the first link to id; the others keep their order.
    void EraseFirst(int id)
    {
        int* const data = Data();
        int* const at = std::find(data, data + m_size, id);
        if (at == data + m_size)
            return;
        std::memmove(at, at + 1, static_cast<size_t>(data + m_size - at - 1) * sizeof(int));
        --m_size;
    }

private:
    bool OnHeap() const { return m_capacity > Inline; }
    int* Data() { return OnHeap() ? m_heap : m_inline; }
    const int* Data() const { return OnHeap() ? m_heap : m_inline; }

    void Grow()
    {
        const uint32_t capacity = m_capacity * 2;
        int* const heap = new int[capacity];
        std::memcpy(heap, Data(), m_size * sizeof(int));
        Free();
        m_heap = heap;
        m_capacity = capacity;
    }

    void Free()
    {
        if (OnHeap())
            delete[] m_heap;
    }

    void Take(LinkList& other)
    {
        m_size = other.m_size;
        m_capacity = other.m_capacity;
        if (other.OnHeap())
            m_heap = other.m_heap;
        else
            std::memcpy(m_inline, other.m_inline, sizeof m_inline);
        other.m_size = 0;
        other.m_capacity = Inline;
    }

    uint32_t m_size = 0;
    uint32_t m_capacity = Inline;
    union {
        int m_inline[Inline] = {};
        int* m_heap;
    };
};
