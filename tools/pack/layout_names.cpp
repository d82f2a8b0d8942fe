#include "pack/layout_names.h"

#include <fmt/core.h>

#include <map>
#include <utility>

#include "base/file_names.h"
#include "base/text.h"
#include "pack/layout_values.h"
#include "pack/lines.h"
#include "pack/nearest.h"

namespace tavimor::pack {
namespace {

// How the game finds a file that a widget names: a picture among the frames by its name without folders, and any
// other file by its whole name.
enum class Lookup { Frame, File };

struct Named {
    std::string_view property;
    const std::string& name;
    std::string_view what;  // "picture"
    Lookup lookup;
};

// The game takes a font for a file of its own where its name ends so, and otherwise for an installed family.
constexpr std::string_view kFontFileExtension = ".ttf";

// A font named as a file in any case, of which the game reads only the one that ends exactly so.
std::vector<Named> FontOf(std::string_view property, const std::string& font) {
    if (!CMethod::LowercaseCopy(font).ends_with(kFontFileExtension)) return {};
    return {{property, font, "font", Lookup::File}};
}

// The files that a widget of the record reads, as its kind of widget loads them.
std::vector<Named> FilesOf(const CUIBaseData& record) {
    if (const auto* texture = dynamic_cast<const CUIData_Texture*>(&record))
        return {{"Image", texture->image, "picture", Lookup::Frame}};
    if (const auto* action = dynamic_cast<const CUIData_ActionBtn*>(&record))
        return {{"Image", action->image, "picture", Lookup::Frame}};
    if (const auto* button = dynamic_cast<const CUIData_SpriteButton*>(&record)) {
        return {{"NormalImage", button->normalImage, "picture", Lookup::Frame},
                {"SelelctImage", button->selectImage, "picture", Lookup::Frame},
                {"DisableImage", button->disableImage, "picture", Lookup::Frame}};
    }
    if (const auto* slider = dynamic_cast<const CUIData_SliderBar*>(&record)) {
        return {{"CapImage", slider->capImage, "picture", Lookup::Frame},
                {"BtnImage", slider->btnImage, "picture", Lookup::Frame}};
    }
    if (const auto* skeleton = dynamic_cast<const CUIData_Skeleton*>(&record))
        return {{"SkeletonFile", skeleton->skeletonFile, "skeleton", Lookup::File}};
    if (const auto* effect = dynamic_cast<const CUIData_Effect*>(&record))
        return {{"EffectFile", effect->effectFile, "effect", Lookup::File}};
    if (const auto* text = dynamic_cast<const CUIData_Text*>(&record)) return FontOf("Font", text->font);
    if (const auto* pad = dynamic_cast<const CUIData_FloatPad*>(&record)) return FontOf("Font", pad->font);
    const auto sideBar = [](const SideBarData& bar) {
        return std::vector<Named>{{"SideBarFile", bar.barFile, "picture", Lookup::File},
                                  {"SideBarBaseFile", bar.baseFile, "picture", Lookup::File}};
    };
    if (const auto* list = dynamic_cast<const CUIData_List*>(&record)) return sideBar(list->sideBar);
    if (const auto* pad = dynamic_cast<const CUIData_NotePad*>(&record)) {
        std::vector<Named> files = sideBar(pad->sideBar);
        for (Named& font : FontOf("Font", pad->font)) files.push_back(font);
        return files;
    }
    return {};
}

// Why the game shows nothing for a file that a widget names; nothing where it finds it.
std::optional<MissingFile> FindNamed(const Named& named, const Pictures& pictures, const AppContents& contents) {
    if (named.lookup == Lookup::Frame) return pictures.FindFrame(named.name, contents);
    if (named.what == "skeleton" && SplitFileName(named.name).find(kSkeletonExtension) == std::string::npos) {
        return MissingFile{false, fmt::format("names the skeleton {}, which the game takes for none: it names a "
                                              "skeleton by the text before {} in the file's name, where case counts",
                                              Quoted(CMethod::mbcs_to_utf8(named.name)), kSkeletonExtension)};
    }
    if (named.what == "font" && !named.name.ends_with(kFontFileExtension)) {
        return MissingFile{false, fmt::format("names the font {}, which the game takes for the family of an installed "
                                              "font and so draws in another: it reads a font from a file only where "
                                              "the name ends in {}, where case counts",
                                              Quoted(CMethod::mbcs_to_utf8(named.name)), kFontFileExtension)};
    }
    return pictures.FindFile(named.name, contents, named.what);
}

// The properties that a widget of the record takes from a file.
std::vector<std::string> PropertiesOf(CUIBaseData& record) {
    std::vector<std::string> names;
    for (const auto& forms : {record.CommonPropertyForms(), record.OwnPropertyForms()}) {
        for (const PropertyForm& form : forms) names.push_back(form.name);
    }
    return names;
}

// The game names a window by the text of its layout's name after the last slash or backslash, where a backslash may
// be the second byte of a GBK character.
std::optional<std::string> WindowNameFault(const std::string& name, bool saidByWindow) {
    const std::string read = StripFolderAndExtension(CMethod::utf8_to_mbcs(name));
    const std::string written = StripFolderAndExtension(name);
    if (read == CMethod::utf8_to_mbcs(written) || (read.empty() && saidByWindow)) return std::nullopt;
    const std::string_view cause =
        "it names a window by the text after the last slash or backslash, and in GBK a character of the name ends in "
        "a backslash";
    if (read.empty()) return fmt::format("is a layout that the game takes for none: {}", cause);
    return fmt::format("is a layout whose window the game names {}, not {}: {}", CMethod::mbcs_to_utf8(read), written,
                       cause);
}

void CheckLayout(const std::string& path, const LayoutCheck& check, const Pictures& pictures,
                 const AppContents& contents, Faults& faults, std::vector<std::string>& notes) {
    // The game takes the last of a property that is given twice.
    std::map<std::pair<int32_t, std::string_view>, int> lineOf;
    for (const LayoutCheck::Written& written : check.properties) lineOf[{written.tag, written.name}] = written.line;

    Faults noted;                                // so that the notes of the file come in the order of its lines
    std::map<std::string_view, int> firstNamed;  // the line of the first widget of each name
    for (const auto& [tag, line] : check.nodeLines) {
        const std::shared_ptr<CUIBaseData> record = check.data.GetUIDataByTag(tag);
        if (const auto [first, isNew] = firstNamed.try_emplace(record->name, line); !isNew) {
            const std::string shared =
                record->name.empty() ? fmt::format("has no name, as the widget at line {} has none", first->second)
                                     : fmt::format("has the name of the widget at line {}", first->second);
            faults.push_back(LineFault(path, line,
                                       fmt::format("{} {}, so the game shows a \"Lua Error\" box as it builds the "
                                                   "window, and a script finds only the one at line {} by the name",
                                                   WidgetOf(*record), shared, first->second)));
        }
        for (const Named& named : FilesOf(*record)) {
            if (named.name.empty()) continue;
            const std::optional<MissingFile> missing = FindNamed(named, pictures, contents);
            if (!missing) continue;
            const Fault fault = LineFault(path, lineOf.at({tag, named.property}),
                                          fmt::format("{} {}", WidgetOf(*record), missing->why));
            (missing->sure ? faults : noted).push_back(fault);
        }
    }
    for (const LayoutCheck::Written& written : check.properties) {
        const std::shared_ptr<CUIBaseData> record = check.data.GetUIDataByTag(written.tag);
        const std::vector<std::string> known = PropertiesOf(*record);
        if (std::ranges::find(known, written.name) != known.end()) continue;
        if (const std::optional<std::string> nearest = NearestName(written.name, known)) {
            noted.push_back(LineFault(path, written.line,
                                      fmt::format("{} has no property {}, which the game ignores; the nearest that it "
                                                  "has is {}",
                                                  WidgetOf(*record), written.name, *nearest)));
        }
    }
    NoteMisreadValues(path, check, noted);
    for (std::string& note : InFileOrder(std::move(noted))) notes.push_back(std::move(note));
}

}  // namespace

void CheckLayouts(const Layouts& layouts, const Pictures& pictures, const AppContents& contents, Faults& faults,
                  std::vector<std::string>& notes) {
    for (const auto& [entry, file] : layouts.Files()) {
        if (file.check.root != kLayoutRoot) continue;
        if (const std::string* name = pictures.NameOf(entry)) {
            if (const auto why = WindowNameFault(*name, file.takenForNone))
                faults.push_back(FileFault(file.path, *why));
        }
        CheckLayout(file.path, file.check, pictures, contents, faults, notes);
    }
}

}  // namespace tavimor::pack
