#include "ui/lua/widget_bindings.h"

#include "ui/lua/widget_class.h"
#include "ui/widgets/custom.h"

namespace tavimor {

void ToLua_UI_Open() {
    OpenWindowClass();
    OpenNodeClass();
    OpenTextureClass();
    OpenSpriteButtonClass();
    OpenTextClass();
    OpenNotePadClass();
    OpenFloatPadClass();
    OpenListClass();
    OpenActionButtonClass();
    OpenSliderClass();
    OpenHomeClass();
    OpenEffectClass();
    OpenSkeletonClass();
    WidgetClass<CUICustom>("CUICustom", {});
}

}  // namespace tavimor
