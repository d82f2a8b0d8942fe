#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "pack/outputs.h"

// The last stage of the pack: the app archive, written in one fixed order.
namespace tavimor::pack {

// A file of the archive by its path; or what makes it while the archive is written, and gives its path, by the time
// that the archive comes to it, as the package's digest is worked out while the package goes into the archive.
using AssetFile = std::variant<std::string, std::function<std::string()>>;

// Writes the archive into the file beside its place from the files of `assets`, by their names below assets/ and in
// their order, each with its file's time. The package is stored, as its every byte is deflated or enciphered already,
// and the launcher reads it in place; any other file is deflated where that shrinks it and stored where it would not.
void WriteArchive(OutputFile& archive, const std::filesystem::path& folder,
                  const std::multimap<std::string, AssetFile>& assets);

}  // namespace tavimor::pack
