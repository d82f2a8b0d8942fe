#pragma once

#include <string>

namespace tavimor {

// What keeps an app archive from being played.
enum class AppFault { None, NotAZip, NoMainPackage, Damaged, NoKeys, WrongKeys };

// Reads the main package out of the archive whole, which finds any damage, and opens it with the installed keys, as
// the game will. For a launcher, before the game starts.
AppFault CheckAppArchive(const std::string& path);

}  // namespace tavimor
