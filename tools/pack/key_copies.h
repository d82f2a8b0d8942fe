#pragma once

#include <string>
#include <vector>

namespace tavimor::pack {

// A line when the file of the game folder reads as a key file, as a copy of the keys left beside the game does: it
// would ship unenciphered in the archive to every player, as the key file itself would. Only a regular file is read,
// as reading a FIFO would wait for a writer.
std::vector<std::string> KeyCopyFaults(const std::string& path);

}  // namespace tavimor::pack
