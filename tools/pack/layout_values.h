#pragma once

#include <string>

#include "pack/lines.h"
#include "ui/layout/layout_file.h"

namespace tavimor::pack {

// "the UITexture title", as a line names a widget.
std::string WidgetOf(const CUIBaseData& record);

// Notes, among `noted`, each property of the layout at `path` that the game reads otherwise than an editor or a hand
// meant it: a Boolean written otherwise than True or False, as "true" or "1", which reads as False, and a property
// whose Name or Value attribute is written in another case, which the game does not read.
void NoteMisreadValues(const std::string& path, const LayoutCheck& check, Faults& noted);

}  // namespace tavimor::pack
