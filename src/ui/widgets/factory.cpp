/*
 * Turns a widget type into a new widget object, through a switch whose cases come from the shared
 * list of kinds.
 */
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
// Each list entry becomes one case; a new kind needs its widget's header included above.
#define KIND(Name, Widget, Record) \
    case UINodeType::Name: return engine::makeRef<Widget>();
#include "ui/layout/widget_kinds.inc"
#undef KIND
        default: return nullptr;
    }
}

}  // namespace tavimor
