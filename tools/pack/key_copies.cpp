#include "pack/key_copies.h"

#include <filesystem>

#include "crypto/key_file.h"
#include "pack/packer.h"

namespace tavimor::pack {

void CheckKeyCopies(const std::vector<std::string>& gameFiles) {
    std::vector<std::string> copies;
    for (const std::string& path : gameFiles) {
        std::error_code unseen;
        if (!std::filesystem::is_regular_file(path, unseen)) continue;
        std::string ignored;
        if (LoadKeyFile(path, ignored))
            copies.push_back(path + ": reads as a key file, so it would ship in the archive to every player");
    }
    if (!copies.empty()) throw PackError(copies);
}

}  // namespace tavimor::pack
