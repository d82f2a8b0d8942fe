#pragma once

#include <string>

namespace tavimor {

// What keeps an app archive from being played. The last three are keys that differ from those it was packed with: in
// the package key, or in the seed of the tables' or the scripts' cipher.
enum class AppFault { None, NotAZip, NoMainPackage, Damaged, NoKeys, WrongKeys, WrongTableKeys, WrongScriptKeys };

// Reads the main package through the archive's checksum in pieces, which finds any damage, and opens it with the
// installed keys, as the game will: in place in the archive where the archive stores it undeflated, as the packer
// does, and otherwise from a copy streamed out of it. Then it
// deciphers with them every table, and every script that the window and logic-script tables name (the game skips the
// script of a window whose layout it lacks), and judges the plain text, since a wrong key deciphers without an error:
// each table must be GBK with lines of types that name types only, as the table reader takes it without a box, and each
// script must compile. Of the package it deciphers only the table and those entries, and it holds none of it whole,
// so that its memory does not grow with the game. Whatever the packer packs passes. For a launcher, before the game
// starts: it shows no box, runs nothing and writes nothing.
AppFault CheckAppArchive(const std::string& path);

}  // namespace tavimor
