/*
 * Lets standard containers be measured, subscripted and searched in `int`, and adds a list of
 * fixed capacity. `FixedList` provides `size` and `data`, so that `sizeOf` and `at` work on it
 * too, and its own subscripts go through `at` for the range assertion.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <iterator>

namespace design {

// The tool reckons in `int` throughout. These spare it a cast at every size and subscript.

template <typename List>
constexpr int sizeOf(const List& list) {
    return static_cast<int>(std::size(list));
}

// For a constant list `List` is deduced as const, so one template serves both kinds. The items
// must lie in one contiguous block.
template <typename List>
constexpr auto& at(List& list, int index) {
    assert(index >= 0 && index < sizeOf(list));
    return std::data(list)[index];
}

template <typename List, typename Predicate>
constexpr int countIf(const List& list, Predicate predicate) {
    return static_cast<int>(std::ranges::count_if(list, predicate));
}

template <typename List, typename Value>
constexpr bool contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::end(list);
}

/// A short list without the heap, for what a search copies millions of times.
template <typename T, int Capacity>
class FixedList {
public:
    void push(const T& item) {
        assert(count < Capacity);
        data()[count++] = item;
    }
    // Only the count drops; the item stays in the array until a push overwrites it. The list must
    // not be empty.
    void pop() { --count; }
    void clear() { count = 0; }

    T& operator[](int index) { return at(*this, index); }
    const T& operator[](int index) const { return at(*this, index); }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[count - 1]; }

    int size() const { return count; }
    bool empty() const { return count == 0; }
    T* data() { return items.data(); }
    const T* data() const { return items.data(); }
    T* begin() { return data(); }
    T* end() { return data() + count; }
    const T* begin() const { return data(); }
    // Follows the count and not the capacity, so loops see only what was pushed.
    const T* end() const { return data() + count; }

private:
    std::array<T, static_cast<std::size_t>(Capacity)> items{};
    int count = 0;
};

} // namespace design
