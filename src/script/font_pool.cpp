#include "player/font_pool.h"

#include "engine/lua/object_class.h"
#include "engine/text/bitmap_label.h"

namespace tavimor {

void RegisterFontPoolFunctions(ScriptClass& global) {
    global.def<GetUserFont>("GetUserFont", "node, fontFile, text -> label");
}

}  // namespace tavimor
