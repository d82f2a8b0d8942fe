/*
 * Routes typed text from the platform to the single attached receiver, and drops it when there is
 * none. The receiver is held by a plain pointer, which attach and detach alone change.
 */
#include "engine/text/input_method.h"

namespace tavimor::engine {

InputMethod& InputMethod::shared() {
    static auto* inputMethod = new InputMethod;
    return *inputMethod;
}

void InputMethod::insertText(std::string_view text) {
    if (receiver_) receiver_->insertText(text);
}

void InputMethod::deleteBackward() {
    if (receiver_) receiver_->deleteBackward();
}

std::string InputMethod::contentText() const { return receiver_ ? receiver_->getText() : std::string(); }

void InputMethod::attach(InputReceiver& receiver, int inputLimit) {
    // The former receiver is told first, but the keyboard is not hidden between the two; show is
    // simply called with the new limit.
    if (receiver_) receiver_->didDetachWithIME();
    receiver_ = &receiver;
    receiver.didAttachWithIME();
    if (keyboard_.show) keyboard_.show(inputLimit);
}

void InputMethod::detach(InputReceiver& receiver) {
    if (receiver_ != &receiver) return;
    receiver_ = nullptr;
    receiver.didDetachWithIME();
    if (keyboard_.hide) keyboard_.hide();
}

}  // namespace tavimor::engine
