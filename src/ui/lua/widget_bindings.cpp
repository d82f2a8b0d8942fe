/*
 * Runs the Open function of each class in class_list.inc, then registers CUICustom by itself.
 */
#include "ui/lua/widget_bindings.h"

#include "ui/lua/widget_class.h"
#include "ui/widgets/custom.h"

namespace tavimor {

void ToLua_UI_Open() {
#define CLASS(Name) Open##Name##Class();
#include "ui/lua/class_list.inc"
#undef CLASS
    WidgetClass<CUICustom>("CUICustom", {});
}

}  // namespace tavimor
