/*
 * Registers the script function that hands out bitmap font labels; GetUserFont does the pooling,
 * with a label's hidden state as the sign that it may be reused.
 */
#include "player/font_pool.h"

#include "engine/lua/object_class.h"
#include "engine/text/bitmap_label.h"

namespace tavimor {

void RegisterFontPoolFunctions(ScriptClass& global) {
    global.def<GetUserFont>("GetUserFont", "node, fontFile, text -> label")
        .describe(
            "A label of the bitmap font file showing the text, moved under node: a hidden one of that font "
            "is taken back from wherever it hangs, else a new one is made. Hide a label to give it back.");
}

}  // namespace tavimor
