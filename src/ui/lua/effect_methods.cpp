#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/effect.h"

namespace tavimor {

void OpenEffectClass() {
    auto effect = WidgetClass<CUIEffect>("CUIEffect", "CLuaUI_Effect");
    effect.method("StopSystem", [](CUIEffect& self) {
        if (self.GetEffect()) self.GetEffect()->stopSystem();
    });
    effect.method("ResetSystem", [](CUIEffect& self) {
        if (self.GetEffect()) self.GetEffect()->resetSystem();
    });
    effect.method("SetEffectByFile", "file",
                  [](CUIEffect& self, const std::string& file) { self.SetEffectByFile(file, true); });
}

}  // namespace tavimor
