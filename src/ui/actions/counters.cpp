/*
 * Turns the elapsed fraction into a number and puts it into the widget. The cast is repeated in
 * apply, because start reports a wrong target but lets the action run.
 */
#include "ui/actions/counters.h"

#include <fmt/core.h>

#include "ui/assert_error.h"
#include "ui/widgets/text.h"
#include "ui/widgets/texture.h"

namespace tavimor {

void CCTimeRolling::start(engine::Node* target) {
    if (!dynamic_cast<CUIText*>(target)) ShowAssertError();
    IntervalAction::start(target);
}

void CCTimeRolling::apply(engine::Node& target, float fraction) {
    constexpr size_t kLongestText = 31;
    if (auto* text = dynamic_cast<CUIText*>(&target)) {
        // A value of 12.6 shows as 13. Very large floats print up to 39 digits, so the text is cut
        // at 31.
        text->SetText(fmt::format("{:.0f}", ValueAt(fraction)).substr(0, kLongestText), true);
    }
}

void CCUITextureProgressTimer::start(engine::Node* target) {
    if (!dynamic_cast<CUITexture*>(target)) ShowAssertError();
    IntervalAction::start(target);
}

void CCUITextureProgressTimer::apply(engine::Node& target, float fraction) {
    if (auto* texture = dynamic_cast<CUITexture*>(&target)) texture->SetProgress(ValueAt(fraction));
}

}  // namespace tavimor
