#include "pack/key_copies.h"

#include <filesystem>

#include "crypto/key_file.h"

namespace tavimor::pack {

std::vector<std::string> KeyCopyFaults(const std::string& path) {
    std::error_code unseen;
    if (!std::filesystem::is_regular_file(path, unseen)) return {};
    std::string ignored;
    if (!LoadKeyFile(path, ignored)) return {};
    return {path + ": reads as a key file, so it would ship in the archive to every player"};
}

}  // namespace tavimor::pack
