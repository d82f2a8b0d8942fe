#include "core/table_columns.h"

#include "core/tables/audio.h"
#include "core/tables/dictionary.h"
#include "core/tables/filter_words.h"
#include "core/tables/windows.h"

namespace tavimor {
namespace {

constexpr TableDeclaration kDeclarations[] = {
    {Table::Windows, "ui", kWindows},
    {Table::Strings, "str", kStrings},
    {Table::Audio, "audio", kAudio},
    {Table::FilterWords, "filterWord", kFilterWords},
    {Table::LogicScripts, "logicScript", kLogicScripts},
    {Table::MessageBoxes, "MassageBox", kMessageBoxes},
};

}  // namespace

std::span<const TableDeclaration> DeclaredTables() { return kDeclarations; }

}  // namespace tavimor
