#pragma once

#include <string>
#include <vector>

namespace tavimor::pack {

// Throws PackError, a line for each, for a file of the game folder that reads as a key file, as a copy of the keys
// left beside the game does: it would ship unenciphered in the archive to every player, as the key file itself would.
// Only regular files are read, as reading a FIFO would wait for a writer.
void CheckKeyCopies(const std::vector<std::string>& gameFiles);

}  // namespace tavimor::pack
