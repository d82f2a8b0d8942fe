#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/slider.h"

namespace tavimor {

void OpenSliderClass() {
    auto slider = WidgetClass<CUISliderBar>("CUISliderBar", "CLuaUI_SliderBar");
    slider.method<&CUISliderBar::GetCapTextureName>("GetCapTextureName", "-> imageName");
    slider.method("SetCapTextureName", "imageName", ImageSetter(&CUISliderBar::SetCapTextrue));
    slider.method<&CUISliderBar::GetBtnTextureName>("GetBtnTextureName", "-> imageName");
    slider.method("SetBtnTextureName", "imageName", ImageSetter(&CUISliderBar::SetBtnTextrue));
    slider.method<&CUISliderBar::SetProgress>("SetProgress", "progress");
    slider.method<&CUISliderBar::GetProgress>("GetProgress", "-> progress");
}

}  // namespace tavimor
