#include "pack/game_readers.h"

#include <fmt/core.h>

#include <algorithm>
#include <mutex>

#include "base/file_names.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "engine/backend/image_codec.h"
#include "engine/backend/mixer.h"
#include "engine/render/particle_definition.h"
#include "engine/text/bitmap_font.h"
#include "engine/xml/property_list.h"
#include "engine/xml/sax_parser.h"
#include "pack/lua_source.h"
#include "skeleton/skeleton.h"
#include "skeleton/skeleton_file.h"

namespace tavimor::pack {
namespace {

std::optional<ReaderLine> Refused(Fault line) { return ReaderLine{true, std::move(line)}; }
std::optional<ReaderLine> Noted(Fault line) { return ReaderLine{false, std::move(line)}; }

bool HasExtension(std::string_view name, std::initializer_list<std::string_view> extensions) {
    std::string lower(name);
    CMethod::ConverToLowercase(lower);
    return std::ranges::any_of(extensions, [&](std::string_view extension) { return lower.ends_with(extension); });
}

// The mark of UTF-16 that an editor puts first, shown as its bytes.
std::optional<std::string_view> Utf16Mark(std::string_view text) {
    if (text.starts_with("\xFF\xFE")) return "FF FE";
    if (text.starts_with("\xFE\xFF")) return "FE FF";
    return std::nullopt;
}

struct Mark {
    std::string said;
    size_t length = 0;
    std::string_view remedy;
};

Mark LeadingMark(std::string_view text) {
    if (text.starts_with(kUtf8ByteOrderMark))
        return {"a byte order mark (EF BB BF)", kUtf8ByteOrderMark.size(), "save it as UTF-8 without one"};
    if (const auto mark = Utf16Mark(text)) return {fmt::format("{}, the mark of UTF-16", *mark), 2, "save it as UTF-8"};
    return {};
}

std::optional<ReaderLine> RefusedAsUtf16(const std::string& path, std::string_view mark, std::string_view what) {
    return Refused(LineFault(path, 1,
                             fmt::format("begins with {}, the mark of UTF-16, so the game cannot read it as {}, which "
                                         "it reads in UTF-8 alone; save it as UTF-8",
                                         mark, what)));
}

class Quiet : public engine::SaxDelegate {
    void startElement(std::string_view, const engine::XmlAttributes&) override {}
};

// A particle list is one that the game shows as an effect; a sheet lists frames.
std::optional<ReaderLine> ReadPropertyList(const std::string& path, std::string_view text) {
    const engine::PropertyValue list = engine::PropertyValue::parse(AsBytes(text));
    if (!list) {
        if (const auto mark = Utf16Mark(text)) return RefusedAsUtf16(path, *mark, "a property list");
        if (text.starts_with(kUtf8ByteOrderMark))
            return Refused(LineFault(path, 1,
                                     "begins with a byte order mark (EF BB BF), which the game's reader of property "
                                     "lists does not take, so it says that this is not a property list; save it as "
                                     "UTF-8 without one"));
        Quiet quiet;
        if (const auto fault = engine::parseXmlQuietly(text, quiet))
            return Refused(LineFault(path, fault->line, "is not a property list that the game reads: " + fault->why));
        return Refused(FileFault(path, "is not a property list that the game reads"));
    }
    if (list["frames"].isDictionary() || !list["maxParticles"]) return std::nullopt;
    if (engine::ParticleDefinition::read(list, path)) return std::nullopt;
    const size_t at = text.find("<key>maxParticles</key>");
    const std::string why =
        "is a particle list that the game cannot show: it needs a maxParticles from 1 to 10000 and "
        "a textureFileName";
    return Refused(at == std::string_view::npos ? FileFault(path, why) : LineFault(path, LineAt(text, at), why));
}

std::optional<ReaderLine> ReadBitmapFont(const std::string& path, std::string_view text) {
    const engine::BitmapFont font = engine::BitmapFont::parse(text);
    if (!font.isUsable()) {
        if (const auto mark = Utf16Mark(text)) return RefusedAsUtf16(path, *mark, "a bitmap font");
        return Refused(FileFault(path,
                                 "the game cannot load this bitmap font, as it finds no page line with a file "
                                 "or no char line in it"));
    }
    // A mark that an editor puts first hides the kind of the first line from the game, which then skips that line.
    const auto [mark, length, remedy] = LeadingMark(text);
    if (length == 0) return std::nullopt;
    const engine::BitmapFont meant = engine::BitmapFont::parse(text.substr(length));
    if (meant.lineHeight == font.lineHeight) return std::nullopt;
    return Noted(LineFault(path, 1,
                           fmt::format("begins with {}, so the game does not read this line, and takes the font's "
                                       "line height for {} in place of {}, which draws its characters out of place; {}",
                                       mark, font.lineHeight, meant.lineHeight, remedy)));
}

std::optional<ReaderLine> ReadSkeleton(const std::string& path, std::string_view text) {
    CSkeletonKeyFrameData skeleton("");
    const std::optional<engine::XmlFault> fault = CSkeletonDataSerializerImpl::ReadSkeletonDocument(skeleton, text, "");
    if (!fault) return std::nullopt;
    if (const auto mark = Utf16Mark(text)) return RefusedAsUtf16(path, *mark, "a skeleton");
    if (fault->why.find("not proper UTF-8") != std::string::npos)
        return Refused(LineFault(path, fault->line,
                                 "is not UTF-8 here, which the game reads a skeleton in; save it "
                                 "as UTF-8"));
    return Refused(LineFault(path, fault->line, "the game cannot read this skeleton: " + fault->why));
}

// What a picture that the game cannot decode is, as far as its first bytes tell.
std::string_view PictureKind(std::string_view bytes) {
    if (bytes.starts_with("GIF8")) return "a GIF picture, where the game decodes PNG and JPEG alone; save it as PNG";
    if (bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8")) return "cut short or damaged; save it again";
    return "neither a PNG nor a JPEG picture, which the game alone decodes; save it as PNG";
}

// As the game reads a picture: its structure first, and the pixels only where that is whole, which keeps the decoder's
// own complaints about a file cut short off the packer's lines.
std::optional<ReaderLine> ReadPicture(const std::string& path, std::string_view name, ByteView bytes) {
    if (engine::peekImageSize(bytes) && !engine::decodeImage(bytes).isEmpty()) return std::nullopt;
    return Refused(
        FileFault(path, fmt::format("the game cannot decode this picture (it says \"Cannot decode {}\"): it is {}",
                                    SplitFileName(name), PictureKind(AsText(bytes)))));
}

// A WAV of four silent samples, mono at 8000 Hz, which the device's format differs from in every respect.
Bytes TinyWave() {
    constexpr uint8_t kWave[] = {'R', 'I', 'F', 'F', 44, 0, 0,    0,    'W', 'A', 'V',  'E',  'f', 'm', 't', ' ', 16, 0,
                                 0,   0,   1,   0,   1,  0, 0x40, 0x1F, 0,   0,   0x80, 0x3E, 0,   0,   2,   0,   16, 0,
                                 'd', 'a', 't', 'a', 8,  0, 0,    0,    0,   0,   0,    0,    0,   0,   0,   0};
    return Bytes(std::begin(kWave), std::end(kWave));
}

// Made on first use, as it starts the sound system, which most packs never need. The sound system picks how it
// converts samples on its first conversion, by what the processor offers, and a pick made while the readers of other
// threads ran was seen to find no conversion and fail every sound after it ("No conversion from source format to
// float available"). So the pick is made here, by one small decode, before any reader starts.
const engine::Mixer& SilentMixer() {
    static const auto* mixer = [] {
        const auto* made = new engine::Mixer(engine::Mixer::Device::Silent);
        made->decodesSample(TinyWave());
        return made;
    }();
    return *mixer;
}

std::string_view SoundKind(std::string_view bytes) {
    if (bytes.starts_with("ID3") ||
        (bytes.size() > 1 && static_cast<uint8_t>(bytes[0]) == 0xFF && (static_cast<uint8_t>(bytes[1]) & 0xE0) == 0xE0))
        return "an MP3 sound; save it as WAV";
    if (bytes.starts_with("RIFF") || bytes.starts_with("OggS")) return "cut short or damaged; save it again";
    return "of a kind that the game does not play; save it as WAV";
}

std::optional<ReaderLine> ReadSound(const std::string& path, std::string_view name, ByteView bytes, bool isEffect) {
    static std::mutex decoding;
    const std::lock_guard lock(decoding);
    const engine::Mixer& mixer = SilentMixer();
    if (isEffect ? mixer.decodesSample(bytes) : mixer.opensMusic(bytes)) return std::nullopt;
    return Refused(FileFault(path, fmt::format("the game cannot play this sound (it says \"Cannot play the {} {}\"): "
                                               "it is {}",
                                               isEffect ? "effect" : "music", name, SoundKind(AsText(bytes)))));
}

}  // namespace

void StartSoundDecoder() { SilentMixer(); }

bool NeedsTheMainThread(std::string_view name) { return HasExtension(name, {".wav", ".ogg", ".mp3"}); }

bool GameParses(std::string_view name) {
    return HasExtension(name, {".plist", ".fnt", ".sdp", ".png", ".jpg", ".jpeg", ".wav", ".ogg", ".mp3"});
}

std::optional<ReaderLine> ReadAsTheGame(const std::string& path, std::string_view name, ByteView content) {
    const std::string_view text = AsText(content);
    if (HasExtension(name, {".plist"})) return ReadPropertyList(path, text);
    if (HasExtension(name, {".fnt"})) return ReadBitmapFont(path, text);
    if (HasExtension(name, {".sdp"})) return ReadSkeleton(path, text);
    if (HasExtension(name, {".png", ".jpg", ".jpeg"})) return ReadPicture(path, name, content);
    if (HasExtension(name, {".wav"})) return ReadSound(path, name, content, true);
    if (HasExtension(name, {".ogg", ".mp3"})) return ReadSound(path, name, content, false);
    return std::nullopt;
}

}  // namespace tavimor::pack
