#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pack/game_check.h"
#include "pack/lines.h"
#include "resources/table_columns.h"

// Finds the pictures that the game's files name as the game finds them.
namespace tavimor::pack {

// A skeleton file's extension, before which the game takes the skeleton's name.
inline constexpr std::string_view kSkeletonExtension = ".sdp";

// Why the game finds no file, a picture or another, by a name: `sure` where it never can, and otherwise where files/
// lacks one that a later package may still bring.
struct MissingFile {
    bool sure = false;
    std::string why;  // "names the picture ..."
};

// What files/ tells of pictures: which frames the texture-set file puts in which picture sheet, the frames of every
// sheet, and the pictures that sheets, particle lists and bitmap fonts name inside them.
class Pictures {
public:
    // Of the files at `folder`, files/, which it looks at only for a file that the pack leaves out.
    explicit Pictures(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Takes note of a file of files/, by its name there, in UTF-8, and in the package.
    void Add(const std::string& name, const std::string& entry, const std::string& path, std::string_view content);

    // The name in files/ of a file that was added, by its name in the package.
    const std::string* NameOf(const std::string& entry) const;

    // A picture that a widget draws through the frames: the game looks for it by its name without folders, in the
    // sheet that the texture-set file puts it in for all languages alone, and otherwise among the frames already
    // taken from the listed sheets, then as a file. The name is GBK, as the layout's reader gives it.
    std::optional<MissingFile> FindFrame(const std::string& name, const AppContents& contents) const;
    // A file that is read by its whole name, as a side bar's picture is; `what` it is, in the words of a note.
    std::optional<MissingFile> FindFile(const std::string& name, const AppContents& contents,
                                        std::string_view what = "picture") const;

    // "; the nearest name there is ..." for a name in UTF-8 that the game does not find, among the frames and the files
    // at the top of files/ for a frame, and among all files of files/ for a whole name; empty where none is near.
    std::string NearestOf(const std::string& shown, FileLookup lookup) const;

    // The pictures named inside sheets, particle lists and bitmap fonts, which the game asks for beside the file by
    // the bytes written there: a name beyond ASCII is found never, as files/ holds its files under their names in GBK.
    // And the pictures of skeletons' frames, which it finds as a widget's.
    void CheckInsideFiles(const AppContents& contents, Faults& faults, std::vector<std::string>& notes) const;

private:
    struct File {
        std::string name;  // in files/
        std::string path;
    };
    // A picture that a file names inside it, with the line that names it.
    struct Inner {
        std::string entry;  // of the file that names it
        int line = 0;
        std::string picture;  // as written
    };

    struct SheetFrame {
        std::string sheet;  // its entry
        std::string frame;
    };
    // The frames of a sheet of files/ by the name that the game reads it under; nothing for one that it could not read.
    const std::set<std::string>* FramesOf(const std::string& sheet, const AppContents& contents) const;
    // The sheet that holds a frame of this name, or else one of this name in another case; nothing for neither.
    std::optional<SheetFrame> SheetOf(const std::string& frame) const;

    // Why the game finds no file by `lookedFor`, where files/ holds one that the pack leaves out, as its name or a
    // folder's begins with a dot.
    std::optional<std::string> LeftOut(std::string_view what, const std::string& name,
                                       const std::string& lookedFor) const;
    std::filesystem::path folder_;
    std::map<std::string, File> files_;                         // by their names in the package
    std::map<std::string, std::string> listedFrames_;           // frame -> sheet, as the texture-set file writes them
    std::map<std::string, std::string> languageFrames_;         // frame -> the first language that lists it alone
    std::map<std::string, std::set<std::string>> sheetFrames_;  // the frames of each sheet, by its entry
    std::vector<Inner> inner_;
    std::vector<Inner> frames_;  // of skeletons, in GBK
};

}  // namespace tavimor::pack
