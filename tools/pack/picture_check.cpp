#include "pack/picture_check.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/file_names.h"
#include "base/files.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "engine/xml/property_list.h"
#include "engine/xml/sax_parser.h"
#include "pack/lua_source.h"
#include "resources/res_path_manager.h"

namespace tavimor::pack {
namespace {

std::string LowerCase(std::string text) {
    CMethod::ConverToLowercase(text);
    return text;
}

bool HasExtension(std::string_view entry, std::string_view extension) {
    return LowerCase(std::string(entry)).ends_with(extension);
}

// The frames of the texture-set file as the game reads them: those for all languages, and apart those of one
// language, which a packaged game never takes, as it knows no language but the default, which is none.
class TextureSetReader : public engine::SaxDelegate {
public:
    TextureSetReader(std::map<std::string, std::string>& frames, std::map<std::string, std::string>& languageOf)
        : frames_(frames), languageOf_(languageOf) {}

    void startElement(std::string_view name, const engine::XmlAttributes& attributes) override {
        if (name == "Language") language_ = attributes.text("Name");
        if (name == "Global") language_.clear();
        if (name != "PListSet") return;
        const std::string frame = attributes.text("TextureName");
        if (language_.empty()) {
            frames_[frame] = attributes.text("PlistName");
        } else {
            languageOf_.try_emplace(frame, language_);
        }
    }

    void endElement(std::string_view name) override {
        if (name == "Language") language_.clear();
    }

private:
    std::map<std::string, std::string>& frames_;
    std::map<std::string, std::string>& languageOf_;
    std::string language_;
};

// The picture of a sheet is named in its metadata, and that of a particle list at its top.
std::string InnerPicture(const engine::PropertyValue& list) {
    const engine::PropertyValue& holder = list["frames"].isDictionary() ? list["metadata"] : list;
    return holder["textureFileName"].asString();
}

// A bitmap font's picture is the file of its first page.
std::optional<std::pair<int, std::string>> FontPage(std::string_view text) {
    constexpr std::string_view kMarker = " file=\"";
    int line = 1;
    for (size_t start = 0; start < text.size(); ++line) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view row = text.substr(start, end - start);
        if (row.starts_with("page ")) {
            const size_t at = row.find(kMarker);
            if (at == std::string_view::npos) return std::nullopt;
            const std::string_view rest = row.substr(at + kMarker.size());
            return std::pair(line, std::string(rest.substr(0, rest.find('"'))));
        }
        start = end + 1;
    }
    return std::nullopt;
}

}  // namespace

void Pictures::Add(const std::string& name, const std::string& entry, const std::string& path,
                   std::string_view content) {
    files_[entry] = {name, path};
    if (LowerCase(entry) == LowerCase(kTextureSetFile)) {
        TextureSetReader reader(listedFrames_, languageFrames_);
        std::ignore = engine::parseXmlQuietly(content, reader);
    } else if (HasExtension(entry, ".plist")) {
        const engine::PropertyValue list = engine::PropertyValue::parse(AsBytes(content));
        for (const auto& frame : list["frames"].entries()) sheetFrames_[entry].insert(frame.key);
        if (const std::string picture = InnerPicture(list); !picture.empty()) {
            const size_t at = content.find("<key>textureFileName</key>");
            inner_.push_back({entry, at == std::string_view::npos ? 0 : LineAt(content, at), picture});
        }
    } else if (HasExtension(entry, ".fnt")) {
        if (const auto page = FontPage(content)) inner_.push_back({entry, page->first, page->second});
    }
}

const std::string* Pictures::NameOf(const std::string& entry) const {
    const auto found = files_.find(entry);
    return found == files_.end() ? nullptr : &found->second.name;
}

std::optional<Pictures::SheetFrame> Pictures::SheetOf(const std::string& frame) const {
    std::optional<SheetFrame> inOtherCase;
    for (const auto& [sheet, frames] : sheetFrames_) {
        if (frames.contains(frame)) return SheetFrame{sheet, frame};
        for (const std::string& held : frames) {
            if (!inOtherCase && LowerCase(held) == LowerCase(frame)) inOtherCase = {sheet, held};
        }
    }
    return inOtherCase;
}

const std::set<std::string>* Pictures::FramesOf(const std::string& sheet, const AppContents& contents) const {
    const std::optional<std::string> entry = contents.PackedName(sheet);
    const auto frames = entry ? sheetFrames_.find(*entry) : sheetFrames_.end();
    return frames == sheetFrames_.end() ? nullptr : &frames->second;
}

std::optional<MissingPicture> Pictures::FindFrame(const std::string& name, const AppContents& contents) const {
    const std::string shown = CMethod::mbcs_to_utf8(name);
    const std::string key = SplitFileName(name);
    const std::string keyShown = CMethod::mbcs_to_utf8(key);
    if (std::ranges::count(name, '\\') > std::ranges::count(shown, '\\')) {
        return MissingPicture{true, fmt::format("names the picture {}, which the game looks for as {}: it takes the "
                                                "text after the last slash or backslash, and in GBK a character of "
                                                "the name ends in a backslash",
                                                shown, keyShown)};
    }
    // A frame of a listed sheet stays among the frames once any of its sheet's is shown.
    const auto inListedSheet = [&](const auto& frameAndSheet) {
        const std::set<std::string>* frames = FramesOf(frameAndSheet.second, contents);
        return frames && frames->contains(key);
    };
    if (std::ranges::any_of(listedFrames_, inListedSheet)) return std::nullopt;
    // Otherwise the game takes a listed frame from its sheet alone, and looks for it nowhere else.
    if (const auto listed = listedFrames_.find(key); listed != listedFrames_.end()) {
        const std::string& sheet = listed->second;
        if (!contents.Finds(sheet)) {
            return MissingPicture{false, fmt::format("names the picture {}, which {} puts in the sheet {}, which "
                                                     "files/ lacks; the game looks for the picture there alone",
                                                     shown, kTextureSetFile, sheet)};
        }
        if (const std::set<std::string>* frames = FramesOf(sheet, contents); frames && !frames->contains(key)) {
            return MissingPicture{false, fmt::format("names the picture {}, which {} puts in the sheet {}, which "
                                                     "has no such frame; the game looks for the picture there alone",
                                                     shown, kTextureSetFile, sheet)};
        }
        return std::nullopt;
    }
    if (contents.Finds(key)) return std::nullopt;
    const std::string lookedFor = fmt::format("the game looks for as {}, by its name without folders", keyShown);
    for (const auto& [entry, file] : files_) {
        if (LowerCase(SplitFileName(entry)) != LowerCase(key)) continue;
        return MissingPicture{true, fmt::format("names the picture {}, which {}, where files/ has only {}; put it at "
                                                "files/{}",
                                                shown, lookedFor, file.name, keyShown)};
    }
    if (const auto language = languageFrames_.find(key); language != languageFrames_.end()) {
        return MissingPicture{false, fmt::format("names the picture {}, which {} lists only for the language {}, "
                                                 "where the packaged game takes the sheets listed for all languages "
                                                 "alone",
                                                 shown, kTextureSetFile, language->second)};
    }
    if (const std::optional<SheetFrame> held = SheetOf(key)) {
        const std::string& sheet = files_.at(held->sheet).name;
        if (held->frame != key) {
            return MissingPicture{false, fmt::format("names the picture {}, which files/ holds only as the frame {} "
                                                     "of {}, where case counts",
                                                     shown, CMethod::mbcs_to_utf8(held->frame), sheet)};
        }
        return MissingPicture{false, fmt::format("names the picture {}, which files/ holds only as a frame of {}, a "
                                                 "sheet that {} does not list; the game finds the frames of the "
                                                 "listed sheets alone",
                                                 shown, sheet, kTextureSetFile)};
    }
    const std::string which = key == name ? "which" : fmt::format("which {}, and which", lookedFor);
    return MissingPicture{
        false, fmt::format("names the picture {}, {} neither files/ nor a picture sheet holds", shown, which)};
}

std::optional<MissingPicture> Pictures::FindFile(const std::string& name, const AppContents& contents) {
    if (contents.Finds(name)) return std::nullopt;
    return MissingPicture{false, fmt::format("names the picture {}, which files/ lacks", CMethod::mbcs_to_utf8(name))};
}

void Pictures::CheckInsideFiles(const AppContents& contents, Faults& faults, std::vector<std::string>& notes) const {
    for (const auto& [entry, line, picture] : inner_) {
        const File& file = files_.at(entry);
        // A binary list has no lines to name.
        const auto at = [&](const std::string& what) {
            return line > 0 ? LineFault(file.path, line, what) : FileFault(file.path, what);
        };
        if (!IsAscii(picture)) {
            faults.push_back(
                at(fmt::format("names the picture {}, which the game asks for by these bytes, in UTF-8, "
                               "where files/ holds every file under its name in GBK, so it finds none; "
                               "give the picture a name in ASCII",
                               picture)));
        } else if (!contents.Finds(ParentFolder(entry) + picture)) {
            notes.push_back(at(fmt::format("names the picture {}, but files/ has no {}", picture,
                                           ParentFolder(file.name) + picture))
                                .text);
        }
    }
}

}  // namespace tavimor::pack
