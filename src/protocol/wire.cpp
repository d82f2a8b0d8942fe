/*
 * Holds the parts of the reader and writer that need no template: texts, bounds and the closing
 * steps.
 */
#include "protocol/wire.h"

namespace tavimor {

bool WireReader::ReadText(std::string& text, size_t size) {
    // Kept before Skip moves the cursor. The cursor passes the whole field even when the text is
    // shorter: "ab", a zero and "c" give "ab" but use up 4 bytes.
    const uint8_t* start = next_;
    if (!Skip(size)) return false;
    const std::string_view field = AsText({start, size});
    text = field.substr(0, field.find('\0'));
    return true;
}

void WireReader::ExpectEnd() {
    if (Remaining() > 0) Refuse(0, "bytes are left over");
}

bool WireWriter::WriteText(std::string_view text, size_t size) {
    // Has to come first: with a text longer than size, the subtraction below would wrap around.
    if (!CheckBound(text.size(), size)) return false;
    Append(out_, AsBytes(text));
    out_.resize(out_.size() + size - text.size());
    return true;
}

bool WireWriter::CheckBound(size_t count, size_t bound) {
    if (count <= bound) return true;
    // Counted from where this record began, not from the start of out, which may hold earlier
    // data.
    fault_.SetOverBound(out_.size() - begin_, count, bound);
    return ok_ = false;
}

bool WireWriter::Fail(const char* problem) {
    fault_.Set(out_.size() - begin_, problem);
    return ok_ = false;
}

void WireWriter::Finish() {
    if (!ok_) out_.resize(begin_);
}

}  // namespace tavimor
