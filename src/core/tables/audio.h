#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::Audio: sound effects that scripts play by key. Of several rows with one key, the first counts.
inline constexpr TableColumns kAudio{
    "by the key in column 1, at start-up",
    {
        {1,
         "key",
         kString,
         "the key that scripts play the effect by",
         "PlayEffectWithKey",
         {},
         Found::ByPosition,
         kKeysRows},
        ColumnSpec{2, "file", kString, "the sound file", "PlayEffectWithKey"}.Naming(kSounds),
    }};

}  // namespace tavimor
