/*
 * An editable label that keeps the typed text in text_ apart from the string it shows, which may
 * be the placeholder or a masked form. Input arrives through InputMethod while the field is
 * attached, and changes pass through showText, which sets the label's string and then places the
 * cursor by its new size. Scripts can be bound to lengths reached by typing or deleting.
 */
#include "engine/text/text_field.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "base/utf8.h"
#include "engine/actions/composites.h"
#include "engine/actions/tweens.h"
#include "engine/scene/script_runner.h"

namespace tavimor::engine {
namespace {

constexpr Color3 kPlaceholderColor{127, 127, 127};
constexpr float kCursorScaleX = 0.6f;
constexpr float kCursorHeightFraction = 0.57f;
constexpr float kBlinkSeconds = 1.2f;

int64_t countCharacters(std::string_view text) {
    // Each UTF-8 character has exactly one byte that is not a continuation, so counting those
    // counts characters.
    return std::count_if(text.begin(), text.end(), [](char byte) { return !IsUtf8Continuation(byte); });
}

// Makes one star per byte, so a character of three bytes shows as three. With revealLast, "abc"
// becomes "**c"; a last character of several bytes ends in a continuation byte and stays hidden.
// The text must not be empty then, because back() is read.
std::string mask(std::string_view text, bool revealLast) {
    std::string stars(text.size(), '*');
    if (revealLast && !IsUtf8Continuation(text.back())) stars.back() = text.back();
    return stars;
}

}  // namespace

// InputMethod holds a plain pointer to the field, which would dangle without this.
TextField::~TextField() { detachWithIME(); }

void TextField::setText(std::string_view text) {
    text_ = text;
    showText();
}

void TextField::showText() {
    setString(text_.empty() ? placeholder_ : masked_ ? mask(text_, editing_) : text_);
    updateBlinkLabel();
}

void TextField::clearString() {
    // Unlike setText with an empty text, this does not bring up the placeholder; the next showText
    // does.
    text_.clear();
    setString("");
}

void TextField::setPlaceHolder(std::string_view placeholder) {
    placeholder_ = placeholder;
    // Setting a placeholder that is not empty discards what was typed.
    if (!placeholder_.empty()) text_.clear();
    showText();
}

void TextField::setInputMask(bool masked) {
    masked_ = masked;
    showText();
}

bool TextField::exceedsLimit(std::string_view incoming) const {
    const auto count = [this](std::string_view text) -> int64_t {
        return countsCharacters_ ? countCharacters(text) : CMethod::getWideCountFromUtf8(text);
    };
    // A limit of 0 or less means none. The incoming text is judged whole: with a limit of 5 and 4
    // counted already, 2 more are refused and not cut to 1.
    return limit_ > 0 && count(text_) + count(incoming) > limit_;
}

void TextField::insertText(std::string_view text) {
    if (text == kClearMarker) return setText("");
    if (exceedsLimit(text)) return;

    // A script may release the last other reference to the field, which is still used afterwards.
    const Ref<TextField> keepAlive(this);
    const size_t lineFeed = text.find('\n');
    // A line feed ends the input: "ab\ncd" adds "ab", runs the script and detaches, and "cd" is
    // dropped. A lone line feed only detaches.
    if (const std::string_view typed = text.substr(0, lineFeed); !typed.empty()) {
        setText(text_ + std::string(typed));
        runLengthScript(onInsert_);
    }
    if (lineFeed != text.npos) detachWithIME();
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    setText(std::string(DropLastUtf8(text_)));
    if (!text_.empty()) runLengthScript(onDelete_);
}

void TextField::runLengthScript(const LengthScripts& scripts) const {
    // Only an exact count matches, so a length that a longer insertion jumps over runs nothing.
    const auto found = scripts.find(CountOf(text_));
    if (found != scripts.end()) runScript(found->second);
}

void TextField::attachWithIME() { InputMethod::shared().attach(*this, limit_); }

void TextField::detachWithIME() { InputMethod::shared().detach(*this); }

void TextField::didAttachWithIME() {
    // The flag comes before showText, as it decides whether a mask reveals the last character, and
    // the cursor is made before it, so that showText can place it.
    editing_ = true;
    showBlinkLabel();
    showText();
}

void TextField::didDetachWithIME() {
    editing_ = false;
    hideBlinkLabel();
    // Shown again because a masked text hides its last character once editing ends.
    showText();
}

// Nothing could close the keyboard of a field that is no longer on the stage.
void TextField::onExit() {
    detachWithIME();
    Label::onExit();
}

void TextField::draw(Renderer& renderer, const Affine& toWorld) {
    drawTinted(renderer, toWorld, text_.empty() ? kPlaceholderColor : getColor());
}

void TextField::showBlinkLabel() {
    if (!cursor_) {
        cursor_ = makeRef<Label>("|", TextStyle{getStyle().fontName, getStyle().fontSize});
        cursor_->setColor(cursorColor_);
        cursor_->setScaleX(kCursorScaleX);
        addChild(cursor_.get());
    }
    // Stopping the earlier blink keeps repeated attaching from running several at once.
    cursor_->stopAllActions();
    cursor_->runAction(create<RepeatForever>(create<Blink>(kBlinkSeconds, 1)));
}

// The cursor is made when it is first shown, so a field that never had the keyboard has none to hide.
void TextField::hideBlinkLabel() {
    if (!cursor_) return;
    cursor_->stopAllActions();
    cursor_->setVisible(false);
}

void TextField::updateBlinkLabel() {
    if (!cursor_) return;
    const Size shown = getContentSize();
    // A text 100 wide and a cursor 10 wide give x = 105, where the cursor's left edge goes, since
    // its anchor is 0 beside text.
    const Point afterText{shown.width + cursor_->getContentSize().width / 2, shown.height * kCursorHeightFraction};
    cursor_->setAnchorPoint({text_.empty() ? 0.5f : 0, 0.5f});
    cursor_->setPosition(text_.empty() ? emptyCursorPosition_ : afterText);
}

void TextField::setBlinkLabelColor(Color3 color) {
    cursorColor_ = color;
    if (cursor_) cursor_->setColor(color);
}

void TextField::setDefaultBlinkPos(Point position) {
    emptyCursorPosition_ = position;
    updateBlinkLabel();
}

}  // namespace tavimor::engine
