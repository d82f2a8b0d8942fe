#pragma once

// The wire archive. A message or record lists its fields once,
//
//     void fields(auto& wire) {
//         wire(NAMED(result));
//         if (result == 0) wire(NAMED(fullList, List<uint16_t>(cards, kMaxCards)));
//     }
//
// and that list is run by a WireReader to decode and by a WireWriter to encode. A field is a
// number, an enum or a bool (packed, little-endian), a record with a list of its own, an array or
// vector of those (its elements, with no count), or one of the forms of wire_forms.h.
//
// Records are ordinary aligned structs: only their wire form is packed.

#include <cstdint>
#include <type_traits>

#include "base/bytes.h"
#include "protocol/wire_fault.h"

namespace tavimor {

class WireReader;

template <class T>
concept WireNumber = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <class T>
concept WireForm = requires(T form, WireReader& reader) { form.Read(reader); };

template <class T>
concept WireSequence = requires(T sequence) { sequence.data(); };

// Decodes field lists from bytes that outlive it. It never reads past their end, and after the
// first fault it reads nothing more, so a field list needs no checks of its own.
class WireReader {
public:
    WireReader(ByteView bytes, WireFault& fault)
        : begin_(bytes.data()), next_(begin_), end_(begin_ + bytes.size()), fault_(&fault) {}

    template <class... Fields>
    void operator()(const char* names, Fields&&... fields) {
        if (!ok_) return;
        if constexpr ((WireNumber<std::remove_reference_t<Fields>> && ...)) {
            // One check serves a run of numbers; the slow way is only needed to name the one that is cut.
            if ((sizeof fields + ...) <= Remaining()) [[likely]] {
                return (TakeNumber(fields), ...);
            }
        }
        size_t done = 0;
        if (!((Read(fields) && ++done) && ...)) fault_->WithinField(names, done);
    }

    template <class T>
    bool Read(T& field) {
        if constexpr (WireNumber<T>) {
            return ReadNumber(field);
        } else if constexpr (WireForm<T>) {
            return field.Read(*this);
        } else if constexpr (WireSequence<T>) {
            return ReadElements(field.data(), field.size());
        } else {
            field.fields(*this);
            return ok_;
        }
    }

    // Reads a count or length. A negative one counts nothing, so where the protocol forbids those
    // the field list gives an unsigned type.
    template <class Width>
    bool ReadCount(size_t& count, size_t bound) {
        Width value = 0;
        if (!ReadNumber(value)) return false;
        count = value > 0 ? static_cast<size_t>(value) : 0;
        if (count <= bound) return true;
        fault_->SetOverBound(Offset() - sizeof value, count, bound);
        return ok_ = false;
    }

    // The next `size` bytes as a text that ends at their first zero, if they hold one.
    bool ReadText(std::string& text, size_t size);

    bool Skip(size_t size) {
        if (!Holds(size)) return false;
        next_ += size;
        return true;
    }

    // Finds fault with the value of `size` bytes that was read last.
    bool Refuse(size_t size, const char* problem) {
        fault_->Set(Offset() - size, problem);
        return ok_ = false;
    }

    // Bytes left over are a fault as well.
    void ExpectEnd();

private:
    size_t Offset() const { return static_cast<size_t>(next_ - begin_); }
    size_t Remaining() const { return static_cast<size_t>(end_ - next_); }

    bool Holds(size_t size) { return size <= Remaining() || Refuse(0, "the body ends too soon"); }

    template <class T>
    bool ReadNumber(T& number) {
        if (!Holds(sizeof number)) return false;
        TakeNumber(number);
        return true;
    }

    template <class T>
    void TakeNumber(T& number) {
        if constexpr (std::is_same_v<T, bool>) {
            number = *next_ != 0;
        } else {
            number = LoadValue<T>(next_);
        }
        next_ += sizeof number;
    }

    template <class T>
    [[gnu::flatten]] bool ReadElements(T* elements, size_t count) {
        // A local copy stays in registers; `this` would be reloaded after every byte stored.
        WireReader reader = *this;
        size_t done = 0;
        while (done < count && reader.Read(elements[done])) ++done;
        *this = reader;
        if (!ok_) fault_->WithinElement(done);
        return ok_;
    }

    const uint8_t* begin_;
    const uint8_t* next_;
    const uint8_t* end_;
    WireFault* fault_;
    bool ok_ = true;
};

// Encodes field lists onto the end of `out`, changing no field. A field over its bound is a fault:
// nothing is ever cut to fit.
class WireWriter {
public:
    WireWriter(Bytes& out, WireFault& fault) : out_(out), begin_(out.size()), fault_(fault) {}

    template <class... Fields>
    void operator()(const char* names, const Fields&... fields) {
        size_t done = 0;
        if (ok_ && !((Write(fields) && ++done) && ...)) fault_.WithinField(names, done);
    }

    template <class T>
    bool Write(const T& field) {
        if constexpr (WireNumber<T>) {
            AppendValue(out_, field);
        } else if constexpr (WireForm<T>) {
            field.Write(*this);
        } else if constexpr (WireSequence<T>) {
            size_t done = 0;
            while (done < field.size() && Write(field[done])) ++done;
            if (!ok_) fault_.WithinElement(done);
        } else {
            const_cast<T&>(field).fields(*this);  // not const only because the reader runs it too
        }
        return ok_;
    }

    template <class Width>
    bool WriteCount(size_t count, size_t bound) {
        return CheckBound(count, bound) && Write(static_cast<Width>(count));
    }

    // `text`, filled up with zeros to `size` bytes.
    bool WriteText(std::string_view text, size_t size);
    bool CheckBound(size_t count, size_t bound);
    bool Fail(const char* problem);

    // Takes back what was written before a fault.
    void Finish();

private:
    Bytes& out_;
    size_t begin_;
    WireFault& fault_;
    bool ok_ = true;
};

// Decodes a record that fills `bytes` exactly. After a failure the record is partly filled.
template <class Record>
WireResult ReadRecord(ByteView bytes, Record& record) {
    WireFault fault;
    WireReader reader(bytes, fault);
    if (reader.Read(record)) reader.ExpectEnd();
    return fault.Result();
}

// Appends the whole record to `out`, or nothing.
template <class Record>
WireResult WriteRecord(Bytes& out, const Record& record) {
    WireFault fault;
    WireWriter writer(out, fault);
    writer.Write(record);
    writer.Finish();
    return fault.Result();
}

}  // namespace tavimor
