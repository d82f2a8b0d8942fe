#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/text/input_method.h"
#include "engine/text/label.h"

namespace tavimor::engine {

// A label that can be typed into. It shows its text, or its placeholder in grey while it has none.
class TextField : public Label, public InputReceiver {
public:
    // Sent by the Java side's text input in place of typed text, to empty the field.
    static constexpr std::string_view kClearMarker = "\nquendarotavimor\n\n\t\t\f\r";

    ~TextField() override;

    void setText(std::string_view text);
    const std::string& getText() const override { return text_; }
    // Empties the field without bringing the placeholder back.
    void clearString();
    // One that is not empty also empties the field.
    void setPlaceHolder(std::string_view placeholder);

    // 0 or less means no limit. An insertion that would exceed it is refused whole.
    void setInputCountLimit(int limit) { limit_ = limit; }
    int getInputCountLimit() const { return limit_; }
    // True counts characters; false counts width, 1 for ASCII and 2 for the rest.
    void setIsCharacterCount(bool characters) { countsCharacters_ = characters; }
    bool getIsCharacterCount() const { return countsCharacters_; }
    // A star for every byte; the last character stays readable while the field is being edited.
    void setInputMask(bool masked);
    bool getInputMask() const { return masked_; }
    // 1 asks for digits. Only kept: the platform has one kind of keyboard.
    void setIMEKeyBoardType(int type) { keyboardType_ = type; }
    int getIMEKeyBoardType() const { return keyboardType_; }

    // Lua text to run when typing or deleting leaves the text at exactly that many bytes.
    void addScriptFunctionOnLengthInsert(int length, std::string_view script) { onInsert_[length] = script; }
    void addScriptFunctionOnLengthDelete(int length, std::string_view script) { onDelete_[length] = script; }

    void hideBlinkLabel();
    void setBlinkLabelColor(Color3 color);
    // Where the cursor stands while the field is empty.
    void setDefaultBlinkPos(Point position);

    void attachWithIME();
    void detachWithIME();

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void didAttachWithIME() override;
    void didDetachWithIME() override;

    void onExit() override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    using LengthScripts = std::map<int, std::string>;

    bool exceedsLimit(std::string_view incoming) const;
    void showText();
    void runLengthScript(const LengthScripts& scripts) const;
    void showBlinkLabel();
    void updateBlinkLabel();

    std::string text_;
    std::string placeholder_;
    int limit_ = 0;
    int keyboardType_ = 0;
    bool countsCharacters_ = false;
    bool masked_ = false;
    bool editing_ = false;
    Ref<Label> cursor_;
    Color3 cursorColor_{0, 0, 0};
    Point emptyCursorPosition_;
    LengthScripts onInsert_;
    LengthScripts onDelete_;
};

}  // namespace tavimor::engine
