#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::Windows: a row pairs a layout, one for each shape of screen, with the script of the same window.
inline constexpr TableColumns kWindows{
    "in file order, at start-up",
    {
        {0, "id", kInt, "the window's id: its tag, and the id that scripts show and hide it by"},
        {1, "layout", kString, "the layout file in files/; a row without one has no window"},
        {2, "wideLayout", kString, "the layout file used instead on a 16:9 screen"},
        {3, "script", kString,
         "the window's script in scripts/, without \".lua\", and the prefix of its functions, such as Main_Init"},
        {4, "zOrder", kInt, "its order among the windows, front last; it takes touches before those below"},
        {5, "group", kInt, "its group, of which one window is shown at a time; -1 for none"},
        {6, "exclusiveLevel", kInt, "its exclusive touch level: windows below a higher one take no touches"},
        {7, "music", kString, "the music played while it is shown; empty for none"},
        {8, "freeOnShow", kInt, "not 0: unused pictures are freed when it is shown"},
        {9, "freeOnHide", kInt, "not 0: unused pictures are freed when it is hidden, and it is freed itself"},
    }};

// Table::LogicScripts: the scripts that run once the windows are up.
inline constexpr TableColumns kLogicScripts{
    "in file order, at start-up",
    {
        {1, "script", kString, "a script in scripts/, without \".lua\", which runs after the windows'"},
    }};

}  // namespace tavimor
