#pragma once

#include <map>
#include <string>

namespace tavimor::test {

// "widgets.xml", a layout with a widget of every type that is named like its type and has every property set;
// "item.xml", a list item; and the files that they use.
std::map<std::string, std::string> EveryWidgetFiles();

}  // namespace tavimor::test
