#include "ui/widgets/factory.h"

#include "ui/widgets/custom.h"

namespace tavimor {

engine::Ref<CUINode> CreateUINodeWithUIData(UINodeType type) {
    switch (type) {
        case UINodeType::Custom: return engine::makeRef<CUICustom>();
        default: return nullptr;
    }
}

}  // namespace tavimor
