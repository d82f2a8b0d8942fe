#pragma once

// The shapes that texts and lists take on the wire, for use inside a field list. A form only
// refers to its field. `Width` is the type of the length or count in front.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "base/inline_lists.h"
#include "protocol/wire.h"
#include "protocol/wire_size.h"

namespace tavimor {

// A length, then that many bytes.
template <class Width>
struct Text {
    Text(std::string& field, size_t maxLength) : text(field), bound(maxLength) {}

    bool Read(WireReader& wire) const {
        size_t length = 0;
        return wire.ReadCount<Width>(length, bound) && wire.ReadText(text, length);
    }
    bool Write(WireWriter& wire) const {
        return wire.WriteCount<Width>(text.size(), bound) && wire.WriteText(text, text.size());
    }

    std::string& text;
    size_t bound;
};

// A Text whose length must not be 0.
template <class Width>
struct NonEmptyText : Text<Width> {
    using Text<Width>::Text;

    bool Read(WireReader& wire) const {
        size_t length = 0;
        if (!wire.ReadCount<Width>(length, this->bound)) return false;
        return length > 0 ? wire.ReadText(this->text, length) : wire.Refuse(sizeof(Width), "the text is empty");
    }
    bool Write(WireWriter& wire) const {
        return this->text.empty() ? wire.Fail("the text is empty") : Text<Width>::Write(wire);
    }
};

// A Text sent with a terminator, which its length and its bound count.
template <class Width>
struct TerminatedText : Text<Width> {
    using Text<Width>::Text;

    bool Write(WireWriter& wire) const {
        const size_t length = this->text.size() + 1;
        return wire.WriteCount<Width>(length, this->bound) && wire.WriteText(this->text, length);
    }
};

// Always `Size` bytes, filled up with zeros. A text of that very length has no terminator.
template <size_t Size>
struct FixedText {
    static constexpr size_t kWireSize = Size;

    constexpr explicit FixedText(std::string& field) : text(field) {}

    bool Read(WireReader& wire) const { return wire.ReadText(text, Size); }
    bool Write(WireWriter& wire) const { return wire.WriteText(text, Size); }

    std::string& text;
};

// A length byte, then a FixedText. The length is not trusted: the zeros say where the text ends.
template <size_t Size>
struct CountedFixedText {
    static constexpr size_t kWireSize = 1 + Size;

    constexpr explicit CountedFixedText(std::string& field) : text(field) {}

    bool Read(WireReader& wire) const { return wire.Skip(1) && wire.ReadText(text, Size); }
    bool Write(WireWriter& wire) const {
        return wire.WriteCount<uint8_t>(text.size(), Size) && wire.WriteText(text, Size);
    }

    std::string& text;
};

// Padding, or values that the client has no use for: skipped, and sent as zeros.
template <size_t Size>
struct Unread {
    static constexpr size_t kWireSize = Size;

    bool Read(WireReader& wire) const { return wire.Skip(Size); }
    bool Write(WireWriter& wire) const { return wire.WriteText({}, Size); }
};

template <class Number>
struct BoundedForm {
    bool Read(WireReader& wire) const {
        return wire.Read(number) && (number <= bound || wire.Refuse(sizeof number, "the value is too large"));
    }
    bool Write(WireWriter& wire) const {
        return number <= bound ? wire.Write(number) : wire.Fail("the value is too large");
    }

    Number& number;
    Number bound;
};

// A number that must not exceed `bound`.
template <class Number>
BoundedForm<Number> AtMost(Number& number, std::type_identity_t<Number> bound) {
    return {number, bound};
}

template <class Width, class ListType, bool kWithElements>
struct ListForm {
    bool Read(WireReader& wire) const {
        size_t count = 0;
        if (!wire.ReadCount<Width>(count, bound)) return false;
        list.resize(count);
        if constexpr (kWithElements) return wire.Read(list);
        return true;
    }
    bool Write(WireWriter& wire) const {
        if (!wire.WriteCount<Width>(list.size(), bound)) return false;
        if constexpr (kWithElements) return wire.Write(list);
        return true;
    }

    ListType& list;
    size_t bound;
};

// A count, then that many elements.
template <class Width, class T>
ListForm<Width, std::vector<T>, true> List(std::vector<T>& list, size_t bound) {
    return {list, bound};
}

// A list that holds its elements itself is bounded by its capacity.
template <class Width, class T, size_t Capacity>
ListForm<Width, BoundedList<T, Capacity>, true> List(BoundedList<T, Capacity>& list) {
    return {list, Capacity};
}

// Only the count of a list whose elements come later; reading it sizes the list.
template <class Width, class T>
ListForm<Width, std::vector<T>, false> Count(std::vector<T>& list, size_t bound) {
    return {list, bound};
}

// How many of `capacity` slots an unchecked count stands for.
constexpr size_t UsedSlots(int64_t count, size_t capacity) {
    if (count < 0) return 0;
    return static_cast<uint64_t>(count) < capacity ? static_cast<size_t>(count) : capacity;
}

template <class Width, size_t Slots, class T>
struct SlotListForm {
    static constexpr size_t kWireSize = sizeof(Width) + Slots * WireSizeOf<T>();

    bool Read(WireReader& wire) const {
        Width count = 0;
        list.resize(Slots);
        if (!wire.Read(count) || !wire.Read(list)) return false;
        list.resize(UsedSlots(count, Slots));
        return true;
    }
    bool Write(WireWriter& wire) const {
        return wire.WriteCount<Width>(list.size(), Slots) && wire.Write(list) &&
               wire.Write(std::vector<T>(Slots - list.size()));
    }

    std::vector<T>& list;
};

// A count, then all `Slots` slots, used or not. A count beyond the slots is clamped.
template <class Width, size_t Slots, class T>
constexpr SlotListForm<Width, Slots, T> SlotList(std::vector<T>& list) {
    return {list};
}

}  // namespace tavimor
