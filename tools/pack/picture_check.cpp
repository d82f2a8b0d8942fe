/*
 * Gathers from the added files the frames and picture names inside them, then judges whether the
 * game would find a given name. Add() fills the maps and lists, and the lookups and
 * CheckInsideFiles() read them, so every file has to be added first: a sheet that comes late would
 * be reported as lacking. FindFrame() follows the game's order of search and, once that fails,
 * looks for the reason that helps the user most. Names are compared in the package's encoding,
 * GBK, and turned into UTF-8 for messages and for the disk.
 */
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
#include "pack/nearest.h"
#include "resources/res_path_manager.h"

namespace tavimor::pack {
namespace {

namespace fs = std::filesystem;

std::string LowerCase(std::string text) {
    CMethod::ConverToLowercase(text);
    return text;
}

// Lowers the entry but not `extension`, which has to be given in lower case: "A.PLIST" matches
// ".plist".
bool HasExtension(std::string_view entry, std::string_view extension) {
    return LowerCase(std::string(entry)).ends_with(extension);
}

// The frames of the texture-set file as the game reads them: those for all languages, and apart those of one
// language, which a packaged game never takes, as it knows no language but the default, which is none.
class TextureSetReader : public engine::SaxDelegate {
public:
    // Writes straight into the caller's two maps, which must outlive the reader.
    TextureSetReader(std::map<std::string, std::string>& frames, std::map<std::string, std::string>& languageOf)
        : frames_(frames), languageOf_(languageOf) {}

    // A PListSet belongs to the Language element around it, and an empty `language_` means that it
    // counts for all languages. `Global` clears the language as well, so what follows it is listed
    // for all.
    void startElement(std::string_view name, const engine::XmlAttributes& attributes) override {
        if (name == "Language") language_ = attributes.text("Name");
        if (name == "Global") language_.clear();
        if (name != "PListSet") return;
        const std::string frame = attributes.text("TextureName");
        if (language_.empty()) {
            // A frame listed twice for all languages keeps its last sheet, whereas try_emplace
            // below keeps the first language.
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
    // The leading space keeps the marker from matching the tail of a longer attribute name.
    constexpr std::string_view kMarker = " file=\"";
    int line = 1;
    for (size_t start = 0; start < text.size(); ++line) {
        // The last row may lack a newline: find() then gives npos, which min() brings down to the
        // size, and `start` passes the end after that row.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view row = text.substr(start, end - start);
        if (row.starts_with("page ")) {
            const size_t at = row.find(kMarker);
            if (at == std::string_view::npos) return std::nullopt;
            const std::string_view rest = row.substr(at + kMarker.size());
            // The name runs to the next quote, so `page id=0 file="a.png"` gives a.png; where no
            // quote follows, the rest of the row is taken.
            return std::pair(line, std::string(rest.substr(0, rest.find('"'))));
        }
        start = end + 1;
    }
    return std::nullopt;
}

// The pictures that a skeleton's frames show, each with its line: the game converts each name to GBK and finds it as
// a widget finds its picture.
class SkeletonFrames : public engine::SaxDelegate {
public:
    explicit SkeletonFrames(std::vector<std::pair<int, std::string>>& frames) : frames_(frames) {}

    void startElement(std::string_view name, const engine::XmlAttributes& attributes) override {
        // One assignment serves both elements: KeyFrameAnim sets the flag and NodeData clears it,
        // while others leave it as it is. A FrameData under NodeData is thus not taken for a
        // picture.
        if (name == "KeyFrameAnim" || name == "NodeData") inImages_ = name == "KeyFrameAnim";
        if (name == "FrameData" && inImages_) {
            const std::string picture = attributes.text("Name");
            // Converted here, so that FindFrame() gets the name in the encoding in which it gets a
            // widget's.
            if (!picture.empty()) frames_.emplace_back(attributes.line(), CMethod::utf8_to_mbcs(picture));
        }
    }

    void endElement(std::string_view name) override {
        if (name == "KeyFrameAnim") inImages_ = false;
    }

private:
    std::vector<std::pair<int, std::string>>& frames_;
    bool inImages_ = false;
};

}  // namespace

void Pictures::Add(const std::string& name, const std::string& entry, const std::string& path,
                   std::string_view content) {
    // Done for every file, also those that are not looked into, as NameOf(), the searches by file
    // name and each later files_.at() rely on it.
    files_[entry] = {name, path};
    if (LowerCase(entry) == LowerCase(kTextureSetFile)) {
        TextureSetReader reader(listedFrames_, languageFrames_);
        // The result of the parse is dropped, as this class gathers names and does not report on
        // the XML.
        std::ignore = engine::parseXmlQuietly(content, reader);
    } else if (HasExtension(entry, ".plist")) {
        const engine::PropertyValue list = engine::PropertyValue::parse(AsBytes(content));
        // The set is created with the first frame, so a list without frames has no entry in
        // `sheetFrames_`, and FramesOf() gives null for it rather than an empty set.
        for (const auto& frame : list["frames"].entries()) sheetFrames_[entry].insert(frame.key);
        if (const std::string picture = InnerPicture(list); !picture.empty()) {
            const size_t at = content.find("<key>textureFileName</key>");
            inner_.push_back({entry, at == std::string_view::npos ? 0 : LineAt(content, at), picture});
        }
    } else if (HasExtension(entry, ".fnt")) {
        if (const auto page = FontPage(content)) inner_.push_back({entry, page->first, page->second});
    } else if (HasExtension(entry, kSkeletonExtension)) {
        std::vector<std::pair<int, std::string>> frames;
        SkeletonFrames reader(frames);
        std::ignore = engine::parseXmlQuietly(content, reader);
        for (auto& [line, picture] : frames) frames_.push_back({entry, line, std::move(picture)});
    }
}

const std::string* Pictures::NameOf(const std::string& entry) const {
    const auto found = files_.find(entry);
    return found == files_.end() ? nullptr : &found->second.name;
}

// An exact match in any sheet wins over one in another case, so the latter is returned only after
// the whole search. With Sword.png in a.plist and sword.png in b.plist, sword.png gives b.plist.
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

// Null means that the frames are not known, which callers must keep apart from a set that lacks
// the frame.
const std::set<std::string>* Pictures::FramesOf(const std::string& sheet, const AppContents& contents) const {
    const std::optional<std::string> entry = contents.PackedName(sheet);
    const auto frames = entry ? sheetFrames_.find(*entry) : sheetFrames_.end();
    return frames == sheetFrames_.end() ? nullptr : &frames->second;
}

// The steps down to the lookup as a file mirror the game's, and the first that finds the picture
// returns nothing. Those after it merely choose the message, from the most specific to the general
// one, and take for granted that the picture was not found, so the order matters.
std::optional<MissingFile> Pictures::FindFrame(const std::string& name, const AppContents& contents) const {
    const std::string shown = CMethod::mbcs_to_utf8(name);
    const std::string key = SplitFileName(name);
    const std::string keyShown = CMethod::mbcs_to_utf8(key);
    // The second byte of a GBK character may be 0x5C, the backslash, which is gone once the
    // character is in UTF-8. A name made of `ui`, a backslash and the character 0x81 0x5C counts 2
    // in GBK and 1 in UTF-8, so the cut by SplitFileName() would fall inside the character.
    if (std::ranges::count(name, '\\') > std::ranges::count(shown, '\\')) {
        return MissingFile{true, fmt::format("names the picture {}, which the game looks for as {}: it takes the "
                                             "text after the last slash or backslash, and in GBK a character of "
                                             "the name ends in a backslash",
                                             Quoted(shown), Quoted(keyShown))};
    }
    // A frame of a listed sheet stays among the frames once any of its sheet's is shown.
    const auto inListedSheet = [&](const auto& frameAndSheet) {
        const std::set<std::string>* frames = FramesOf(frameAndSheet.second, contents);
        return frames && frames->contains(key);
    };
    // The frame need not be listed itself: if the texture-set file puts just a.png in s.plist, and
    // s.plist also holds b.png, then b.png passes here.
    if (std::ranges::any_of(listedFrames_, inListedSheet)) return std::nullopt;
    // Otherwise the game takes a listed frame from its sheet alone, and looks for it nowhere else.
    if (const auto listed = listedFrames_.find(key); listed != listedFrames_.end()) {
        const std::string& sheet = listed->second;
        if (!contents.Finds(sheet)) {
            return MissingFile{false, fmt::format("names the picture {}, which {} puts in the sheet {}, which "
                                                  "files/ lacks; the game looks for the picture there alone",
                                                  Quoted(shown), kTextureSetFile, Quoted(sheet))};
        }
        if (const std::set<std::string>* frames = FramesOf(sheet, contents); frames && !frames->contains(key)) {
            return MissingFile{false, fmt::format("names the picture {}, which {} puts in the sheet {}, which "
                                                  "has no such frame; the game looks for the picture there alone",
                                                  Quoted(shown), kTextureSetFile, Quoted(sheet))};
        }
        // Reached when the sheet is there but its frames are not known, as a known set with this
        // frame has already passed above. Nothing can be said against the picture then.
        return std::nullopt;
    }
    if (contents.Finds(key)) return std::nullopt;
    const std::string lookedFor =
        fmt::format("the game looks for as {}, by its name without folders", Quoted(keyShown));
    for (const auto& [entry, file] : files_) {
        // Compares the last part of the name without regard to case: for sword.png, the file
        // icons/Sword.png is reported, with files/sword.png as the place to put it.
        if (LowerCase(SplitFileName(entry)) != LowerCase(key)) continue;
        return MissingFile{true, fmt::format("names the picture {}, which {}, where files/ has only {}; put it at "
                                             "{}",
                                             Quoted(shown), lookedFor, Quoted(file.name), Quoted("files/" + keyShown))};
    }
    if (const auto language = languageFrames_.find(key); language != languageFrames_.end()) {
        return MissingFile{false, fmt::format("names the picture {}, which {} lists only for the language {}, "
                                              "where the packaged game takes the sheets listed for all languages "
                                              "alone",
                                              Quoted(shown), kTextureSetFile, language->second)};
    }
    // An exact match here can come only from a sheet that is not listed, as the frames of listed
    // sheets were tried above.
    if (const std::optional<SheetFrame> held = SheetOf(key)) {
        // at() finds the sheet, since Add() records a file before it stores its frames.
        const std::string& sheet = files_.at(held->sheet).name;
        if (held->frame != key) {
            return MissingFile{false,
                               fmt::format("names the picture {}, which files/ holds only as the frame {} "
                                           "of {}, where case counts",
                                           Quoted(shown), Quoted(CMethod::mbcs_to_utf8(held->frame)), Quoted(sheet))};
        }
        return MissingFile{false, fmt::format("names the picture {}, which files/ holds only as a frame of {}, a "
                                              "sheet that {} does not list; the game finds the frames of the "
                                              "listed sheets alone",
                                              Quoted(shown), Quoted(sheet), kTextureSetFile)};
    }
    if (const std::optional<std::string> why = LeftOut("picture", name, key)) return MissingFile{false, *why};
    // A name without folders is its own key, so the words on how the game shortens it are left
    // out.
    const std::string which = key == name ? "which" : fmt::format("which {}, and which", lookedFor);
    return MissingFile{false, fmt::format("names the picture {}, {} neither files/ nor a picture sheet holds{}",
                                          Quoted(shown), which, NearestOf(keyShown, FileLookup::Frame))};
}

std::optional<MissingFile> Pictures::FindFile(const std::string& name, const AppContents& contents,
                                              std::string_view what) const {
    if (contents.Finds(name)) return std::nullopt;
    // The name is passed twice because nothing is cut from it, which also keeps LeftOut() from
    // adding the " as ..." part.
    if (const std::optional<std::string> why = LeftOut(what, name, name)) return MissingFile{false, *why};
    const std::string shown = CMethod::mbcs_to_utf8(name);
    return MissingFile{false, fmt::format("names the {} {}, which files/ lacks{}", what, Quoted(shown),
                                          NearestOf(shown, FileLookup::WholeName))};
}

std::optional<std::string> Pictures::LeftOut(std::string_view what, const std::string& name,
                                             const std::string& lookedFor) const {
    const std::string shown = CMethod::mbcs_to_utf8(lookedFor);
    // "." and ".." are steps in a path and not hidden names: ".cache/a.png" counts as hidden,
    // "../a.png" does not.
    const auto hidden = [](const fs::path& part) {
        return part != "." && part != ".." && part.string().starts_with('.');
    };
    const fs::path path(shown);
    std::error_code error;
    // The disk is asked only about names with a hidden part. symlink_status() does not follow a
    // link, so one whose target is gone still counts as there, and the error code keeps a failed
    // query from throwing.
    if (std::ranges::none_of(path, hidden) || !fs::exists(fs::symlink_status(folder_ / path, error)))
        return std::nullopt;
    const std::string as = name == lookedFor ? "" : " as " + Quoted(shown);
    return fmt::format(
        "names the {} {}, which files/ holds{}, but the packer leaves out every file whose name or "
        "folder begins with a dot; rename it",
        what, Quoted(CMethod::mbcs_to_utf8(name)), as);
}

std::string Pictures::NearestOf(const std::string& shown, FileLookup lookup) const {
    std::vector<std::string> names;
    for (const auto& [entry, file] : files_) {
        // A frame is sought without folders, so a file in a subfolder would be a useless
        // suggestion for it.
        if (lookup == FileLookup::WholeName || file.name.find('/') == std::string::npos) names.push_back(file.name);
    }
    if (lookup == FileLookup::Frame) {
        for (const auto& [sheet, frames] : sheetFrames_) {
            // Frames are kept in the package's encoding, while `shown` and the file names are in
            // UTF-8, and the nearest name has to be sought in one encoding.
            for (const std::string& frame : frames) names.push_back(CMethod::mbcs_to_utf8(frame));
        }
    }
    const std::optional<std::string> nearest = NearestName(shown, names);
    return nearest ? fmt::format("; the nearest name there is {}", Quoted(*nearest)) : std::string();
}

// Works on what Add() has put aside, because a picture or its sheet may be added after the file
// that names it.
void Pictures::CheckInsideFiles(const AppContents& contents, Faults& faults, std::vector<std::string>& notes) const {
    for (const auto& [entry, line, picture] : inner_) {
        const File& file = files_.at(entry);
        // A binary list has no lines to name.
        const auto at = [&](const std::string& what) {
            return line > 0 ? LineFault(file.path, line, what) : FileFault(file.path, what);
        };
        // ASCII has the same bytes in UTF-8 and GBK, so past this test the picture's name can be
        // joined to the entry's folder and looked up as it stands.
        if (!IsAscii(picture)) {
            faults.push_back(
                at(fmt::format("names the picture {}, which the game asks for by these bytes, in UTF-8, "
                               "where files/ holds every file under its name in GBK, so it finds none; "
                               "give the picture a name in ASCII",
                               Quoted(picture))));
        } else if (!contents.Finds(ParentFolder(entry) + picture)) {
            notes.push_back(at(fmt::format("names the picture {}, but files/ has no {}", Quoted(picture),
                                           Quoted(ParentFolder(file.name) + picture)))
                                .text);
        }
    }
    for (const auto& [entry, line, picture] : frames_) {
        const std::optional<MissingFile> missing = FindFrame(picture, contents);
        if (!missing) continue;
        Fault fault = LineFault(files_.at(entry).path, line, "a frame of the skeleton " + missing->why);
        // What can never be found is a fault; what a later package may still bring is just a note,
        // which keeps the text alone.
        if (missing->sure) {
            faults.push_back(std::move(fault));
        } else {
            notes.push_back(std::move(fault.text));
        }
    }
}

}  // namespace tavimor::pack
