#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::Windows: a row pairs a layout, one for each shape of screen, with the script of the same window.
inline constexpr TableColumns kWindows{
    "in file order, at start-up",
    {
        {0, "id", kInt,
         "the window's tag, under which the library keeps its state and hands its script the events; a later row "
         "of the same id takes that state over"},
        ColumnSpec{
            1, "layout", kString,
            "its layout in files/, whose name without folder and extension is the window's name for GetUIInterface; a "
            "row whose layout is not there has no window",
            "GetUIInterface"}
            .Naming(kLayouts),
        ColumnSpec{
            2, "wideLayout", kString,
            "the layout loaded in its place on a 16:9 screen, which names the window then; GetUIInterface finds it by "
            "the first layout's name too where its own is that name followed by \"_16_9\"",
            "GetUIInterface"}
            .Naming(kLayouts),
        {3, "script", kString,
         "its script in scripts/, without \".lua\", and the prefix of the script's functions, such as Main_Init; it "
         "runs only where the row has a window"},
        {4, "zOrder", kInt, "its depth: a window of a higher one stands in front and takes touches first"},
        {5, "group", kInt,
         "its group: showing a window runs the _OnClose function of the shown windows of its group, which it does "
         "not hide itself; -1 for none"},
        {6, "exclusiveLevel", kInt, "its exclusive level: above 0, it keeps touches from the windows of lower levels"},
        ColumnSpec{7, "music", kString, "a sound file of files/ that starts when it shows; empty keeps what is playing"}
            .Naming(kSounds),
        {8, "freeOnShow", kInt,
         "not 0: its showing frees what the hidden windows hold and the images that nothing uses"},
        {9, "freeOnHide", kInt,
         "not 0: its hiding does the same, and it lets go of all its own images whenever it leaves the screen"},
    }};

// Table::LogicScripts: the scripts that run once the windows are up.
inline constexpr TableColumns kLogicScripts{
    "in file order, at start-up",
    {
        {1, "script", kString, "a script in scripts/, without \".lua\", which runs after the windows'"},
    }};

}  // namespace tavimor
