#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "pack/lines.h"

// Reads a file of files/ that the game parses with the game's own reader: a property list (a picture sheet or a
// particle list), a bitmap font, a skeleton, a picture or a sound, chosen by its extension.
namespace tavimor::pack {

struct ReaderLine {
    // Refused where the game fails on the file; a note where it reads the file otherwise than it is meant.
    bool refuses = false;
    Fault line;
};

// What the game's reader cannot take of the file, at `path`, named `name` in files/; nothing for a file that it reads
// as written, or of a kind that the game does not parse. Any thread may call it for a file that does not
// NeedsTheMainThread; sounds are decoded one at a time.
std::optional<ReaderLine> ReadAsTheGame(const std::string& path, std::string_view name, ByteView content);

// Starts the sound system that ReadAsTheGame decodes sounds with; called on the main thread before any other thread
// reads, where the sound system settles what it needs alone.
void StartSoundDecoder();

// Whether ReadAsTheGame reads a file of this name on the thread that started the sound system alone: the sounds, whose
// system keeps what it tells of a failure for each thread that calls it.
bool NeedsTheMainThread(std::string_view name);

// Whether ReadAsTheGame reads a file of this name, which others need not read for it.
bool GameParses(std::string_view name);

}  // namespace tavimor::pack
