#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "pack/growing_file.h"
#include "pack/outputs.h"

// The last stage of the pack: the app archive, written in one fixed order.
namespace tavimor::pack {

// A file of the archive by its path; or what makes it while the archive is written, and gives its path, by the time
// that the archive comes to it, as the package's digest is worked out while the package goes into the archive; or the
// package, which goes into the archive as it is written.
using AssetFile = std::variant<std::string, std::function<std::string()>, const GrowingFile*>;

// Writes the archive into the file beside its place from the files of `assets`, by their names below assets/ and in
// their order, each with its file's time. The package is stored, as its every byte is deflated or enciphered already,
// and the launcher reads it in place; any other file is deflated where that shrinks it and stored where it would not.
// Where the package's writing fails, so does this, and the package's fault is the one to name.
void WriteArchive(OutputFile& archive, const std::filesystem::path& folder,
                  const std::multimap<std::string, AssetFile>& assets);

}  // namespace tavimor::pack
