#pragma once

#include <string>
#include <vector>

#include "pack/game_check.h"
#include "pack/lines.h"
#include "pack/picture_check.h"

// What the layouts name, read as the game reads them.
namespace tavimor::pack {

// For every file of files/ whose root element is UIWindow, refuses what the game is sure to read otherwise than it is
// written: a name whose GBK form holds a backslash, after which the game names the window, two widgets of one name,
// of which a script finds only the first, and a picture that the game can never find by its name. It notes a
// picture that files/ lacks, which a later package may bring, and a property that the widget lacks where one of its
// own is a slip away, as `FontSzie` from `FontSize`, which the game ignores; a property that is near none of its
// own may be a team's own, and is left alone.
void CheckLayouts(const Layouts& layouts, const Pictures& pictures, const AppContents& contents, Faults& faults,
                  std::vector<std::string>& notes);

}  // namespace tavimor::pack
