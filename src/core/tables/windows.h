#pragma once

namespace tavimor {

// Table::Windows: a row pairs a layout, one for each shape of screen, with the script of the same window.
enum class WindowColumn {
    Id,
    Layout,
    Layout16X9,
    Script,
    ZOrder,
    Group,
    ExclusiveLevel,
    Music,
    FreeOnShow,
    FreeOnHide
};

// Table::LogicScripts: the scripts that run once the windows are up.
enum class LogicScriptColumn { Script = 1 };

}  // namespace tavimor
