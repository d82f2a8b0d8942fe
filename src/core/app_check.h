#pragma once

#include <string>

namespace tavimor {

// What keeps an app archive from being played. The last three are keys that differ from those it was packed with: in
// the package key, or in the seed of the tables' or the scripts' cipher.
enum class AppFault { None, NotAZip, NoMainPackage, Damaged, NoKeys, WrongKeys, WrongTableKeys, WrongScriptKeys };

// Opens the main package with the installed keys, as the game will: in place in the archive where the archive stores it
// undeflated, as the packer does, and otherwise streamed out of it, which finds damage by the checksum. Then it
// deciphers with them every table, and every script that the window and logic-script tables name (the game skips the
// script of a window whose layout it lacks), and judges the plain text, since a wrong key deciphers without an error:
// each table must be GBK with lines of types that name types only, as the table reader takes it without a box, and each
// script must compile. It reads only the package's table and those entries, so that its time and memory do not grow
// with the rest of the game. Whatever the packer packs passes. For a launcher, before the game starts: it shows no box,
// runs nothing and writes nothing.
AppFault CheckAppArchive(const std::string& path);

}  // namespace tavimor
