/*
 * Tells whether a touch has moved at all, and takes a dying delegate out of the dispatcher, which
 * holds plain pointers.
 */
#include "engine/input/touch.h"

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"

namespace tavimor::engine {

bool Touch::isSendMoveTouch() const {
    constexpr double kShortestMove = 0.000001;
    return static_cast<double>(delta().length()) > kShortestMove;
}

TouchDelegate::~TouchDelegate() { Director::shared().touches().forgetDelegate(this); }

}  // namespace tavimor::engine
