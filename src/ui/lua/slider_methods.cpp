#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/slider.h"

namespace tavimor {

void OpenSliderClass() {
    auto slider = WidgetClass<CUISliderBar>("CUISliderBar", "CLuaUI_SliderBar");
    slider.method<&CUISliderBar::GetCapTextureName>("GetCapTextureName");
    slider.method("SetCapTextureName", ImageSetter(&CUISliderBar::SetCapTextrue));
    slider.method<&CUISliderBar::GetBtnTextureName>("GetBtnTextureName");
    slider.method("SetBtnTextureName", ImageSetter(&CUISliderBar::SetBtnTextrue));
    slider.method<&CUISliderBar::SetProgress>("SetProgress");
    slider.method<&CUISliderBar::GetProgress>("GetProgress");
}

}  // namespace tavimor
