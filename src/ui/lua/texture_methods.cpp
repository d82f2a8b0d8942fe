#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/texture.h"

namespace tavimor {
namespace {

using lua::Byte;

void SetDrawRect(CUITexture& texture, float x, float y, float width, float height) {
    texture.SetDrawRect({{x, y}, {width, height}});
}

void SetFlip(CUITexture& texture, std::string_view axis, bool flip) {
    if (axis == "X") texture.SetFlipX(flip);
    if (axis == "Y") texture.SetFlipY(flip);
}

}  // namespace

void OpenTextureClass() {
    auto texture = WidgetClass<CUITexture>("CUITexture", "CLuaUI_Texture");
    texture.method<&CUITexture::GetTextureName>("GetTextrueName");
    texture.method("SetTextrueName", ImageSetter(&CUITexture::SetTextrue));
    texture.method("SetTextrueNameEx",
                   [](CUITexture& self, lua::TextOrNil name) { self.SetTextrueEx(name.value_or("")); });
    texture.method<SetDrawRect>("SetDrawRect");
    texture.method<&CUITexture::SetProgressType>("SetProgressType");
    texture.method<&CUITexture::SetProgress>("SetProgress");
    texture.method<&CUITexture::GetProgress>("GetProgress");
    texture.method("SetColor", [](CUITexture& self, Byte r, Byte g, Byte b) { self.setColor({r, g, b}); });
    texture.method<SetFlip>("SetFlip");
    texture.method<&CUITexture::SetFlipX>("SetFlipX");
}

}  // namespace tavimor
