/*
 * Converts strings between UTF-8 and the VM's UTF-16 with iconv. Both directions go through
 * transcode() and copy the whole text, so no string stays pinned in the VM.
 */
#include "engine/java/jni_text.h"

#include <iconv.h>

#include "base/check.h"

namespace tavimor::engine::java {
namespace {

struct Form {
    const char* name;
    size_t unitSize;
    std::string_view replacement;
};

constexpr Form kUtf8{"UTF-8", 1, "\xEF\xBF\xBD"};
constexpr Form kUtf16{"UTF-16LE", 2, "\xFD\xFF"};

// Whatever cannot be converted is replaced one unit at a time.
std::string transcode(std::string_view text, const Form& from, const Form& to) {
    const iconv_t converter = iconv_open(to.name, from.name);
    TAVIMOR_CHECK(converter != reinterpret_cast<iconv_t>(-1));
    // One byte of UTF-8 gives at most two of UTF-16, and a two-byte unit at most three of UTF-8,
    // replacements included.
    std::string result(text.size() * 2, '\0');  // No unit grows by more than that.
    char* in = const_cast<char*>(text.data());
    char* out = result.data();
    size_t inLeft = text.size();
    size_t outLeft = result.size();
    // On failure iconv has moved the pointers to the offending input. The loop steps over one
    // unit, writes a replacement and resumes there; a sequence cut off at the end is handled
    // likewise.
    while (inLeft > 0 && iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
        in += from.unitSize;
        inLeft -= from.unitSize;
        out += to.replacement.copy(out, to.replacement.size());
        outLeft -= to.replacement.size();
    }
    iconv_close(converter);
    result.resize(result.size() - outLeft);
    return result;
}

}  // namespace

jstring toJava(JNIEnv* env, std::string_view utf8) {
    const std::string bytes = transcode(utf8, kUtf8, kUtf16);
    // Lengths here are in 16-bit units: a four-byte UTF-8 character becomes four bytes of UTF-16,
    // so two units.
    std::u16string units(bytes.size() / sizeof(jchar), u'\0');
    bytes.copy(reinterpret_cast<char*>(units.data()), bytes.size());
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::optional<std::string> fromJava(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;
    const jsize length = env->GetStringLength(text);
    std::u16string units(length, u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return transcode({reinterpret_cast<const char*>(units.data()), units.size() * sizeof(jchar)}, kUtf16, kUtf8);
}

}  // namespace tavimor::engine::java
