#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tavimor::engine {

// Receives typed text while attached. It must detach before it dies.
class InputReceiver {
public:
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    virtual const std::string& getText() const = 0;
    virtual void didAttachWithIME() = 0;
    virtual void didDetachWithIME() = 0;

protected:
    ~InputReceiver() = default;
};

// Carries the platform's UTF-8 text input to the one receiver that has the keyboard. Main thread only.
class InputMethod {
public:
    struct Keyboard {
        std::function<void(int inputLimit)> show;
        std::function<void()> hide;
    };

    static InputMethod& shared();

    // The platform's side.
    void setKeyboard(Keyboard keyboard) { keyboard_ = std::move(keyboard); }
    void insertText(std::string_view text);
    void deleteBackward();
    std::string contentText() const;

    // Takes the keyboard from whichever receiver has it.
    void attach(InputReceiver& receiver, int inputLimit);
    // Nothing unless this receiver has the keyboard.
    void detach(InputReceiver& receiver);

private:
    Keyboard keyboard_;
    InputReceiver* receiver_ = nullptr;
};

}  // namespace tavimor::engine
