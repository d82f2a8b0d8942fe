#include "ui/actions/counters.h"

#include "ui/assert_error.h"
#include "ui/widgets/texture.h"

namespace tavimor {

void CCUITextureProgressTimer::start(engine::Node* target) {
    if (!dynamic_cast<CUITexture*>(target)) ShowAssertError();
    IntervalAction::start(target);
}

void CCUITextureProgressTimer::apply(engine::Node& target, float fraction) {
    if (auto* texture = dynamic_cast<CUITexture*>(&target)) texture->SetProgress(ValueAt(fraction));
}

}  // namespace tavimor
