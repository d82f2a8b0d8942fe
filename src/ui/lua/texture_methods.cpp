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
    texture.method<&CUITexture::GetTextureName>("GetTextrueName", "-> imageName");
    texture.method("SetTextrueName", "imageName", ImageSetter(&CUITexture::SetTextrue));
    texture.method("SetTextrueNameEx", "imageName",
                   [](CUITexture& self, lua::TextOrNil name) { self.SetTextrueEx(name.value_or("")); });
    texture.method<SetDrawRect>("SetDrawRect", "x, y, width, height");
    texture.method<&CUITexture::SetProgressType>("SetProgressType", "progressType");
    texture.method<&CUITexture::SetProgress>("SetProgress", "progress");
    texture.method<&CUITexture::GetProgress>("GetProgress", "-> progress");
    texture.method("SetColor", "red, green, blue", [](CUITexture& self, Byte r, Byte g, Byte b) {
        self.setColor({r, g, b});
    });
    texture.method<SetFlip>("SetFlip", "axis, flipped");
    texture.method<&CUITexture::SetFlipX>("SetFlipX", "flipped");
}

}  // namespace tavimor
