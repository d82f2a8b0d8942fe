#include "ui/widgets/factory.h"

#include "ui/widgets/action_button.h"
#include "ui/widgets/custom.h"
#include "ui/widgets/effect.h"
#include "ui/widgets/float_pad.h"
#include "ui/widgets/list.h"
#include "ui/widgets/note_pad.h"
#include "ui/widgets/skeleton.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/sprite_button.h"
#include "ui/widgets/text.h"
#include "ui/widgets/texture.h"

namespace tavimor {

engine::Ref<CUINode> CreateUINodeWithUIData(UINodeType type) {
    switch (type) {
        case UINodeType::Custom: return engine::makeRef<CUICustom>();
        case UINodeType::Texture: return engine::makeRef<CUITexture>();
        case UINodeType::SpriteButton: return engine::makeRef<CUISpriteButton>();
        case UINodeType::Text: return engine::makeRef<CUIText>();
        case UINodeType::NotePad: return engine::makeRef<CUINotePad>();
        case UINodeType::FloatPad: return engine::makeRef<CUIFloatPad>();
        case UINodeType::List: return engine::makeRef<CUIList>();
        case UINodeType::ActionBtn: return engine::makeRef<CUIActionBtn>();
        case UINodeType::SliderBar: return engine::makeRef<CUISliderBar>();
        case UINodeType::Skeleton: return engine::makeRef<CUISkeleton>();
        case UINodeType::Effect: return engine::makeRef<CUIEffect>();
        default: return nullptr;
    }
}

}  // namespace tavimor
