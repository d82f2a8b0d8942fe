#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "base/check.h"

// Lists that keep their elements inside the object that holds them. A record of many short lists, such as a battle's
// action, is then one block: sized, copied and freed without a heap allocation per list.
namespace tavimor {

// At most `Capacity` elements. Room for all of them is always there, so growing never moves one; growing past the
// capacity is a bug and stops the process. An element that a list grows by starts as a fresh T.
template <class T, size_t Capacity>
class BoundedList {
public:
    using value_type = T;
    static constexpr size_t kCapacity = Capacity;

    BoundedList() = default;
    explicit BoundedList(size_t count) { resize(count); }
    BoundedList(std::initializer_list<T> items) {
        TAVIMOR_CHECK(items.size() <= Capacity);
        std::ranges::copy(items, items_.begin());
        size_ = static_cast<Size>(items.size());
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T* data() { return items_.data(); }
    const T* data() const { return items_.data(); }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    T& operator[](size_t index) { return items_[index]; }
    const T& operator[](size_t index) const { return items_[index]; }

    void push_back(const T& item) {
        TAVIMOR_CHECK(size_ < Capacity);
        items_[size_++] = item;
    }
    void resize(size_t count) {
        TAVIMOR_CHECK(count <= Capacity);
        if (count > size_) std::fill(end(), data() + count, T{});
        size_ = static_cast<Size>(count);
    }

private:
    using Size = std::conditional_t<(Capacity <= UINT8_MAX), uint8_t, size_t>;

    std::array<T, Capacity> items_{};
    Size size_ = 0;
};

// No bound, but nearly always short: the first `Inline` elements stay inside, and only a longer list moves all of
// them to the heap.
template <class T, size_t Inline>
class SmallList {
public:
    using value_type = T;

    SmallList() = default;
    SmallList(std::initializer_list<T> items) {
        for (const T& item : items) push_back(item);
    }

    size_t size() const { return spilled() ? heap_.size() : inline_.size(); }

    T* data() { return spilled() ? heap_.data() : inline_.data(); }
    const T* data() const { return spilled() ? heap_.data() : inline_.data(); }
    T* begin() { return data(); }
    T* end() { return data() + size(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size(); }
    T& operator[](size_t index) { return data()[index]; }
    const T& operator[](size_t index) const { return data()[index]; }

    void push_back(const T& item) {
        if (!spilled() && inline_.size() < Inline) return inline_.push_back(item);
        if (!spilled()) heap_.assign(inline_.begin(), inline_.end());
        heap_.push_back(item);
    }

private:
    bool spilled() const { return !heap_.empty(); }

    BoundedList<T, Inline> inline_;
    std::vector<T> heap_;
};

}  // namespace tavimor
