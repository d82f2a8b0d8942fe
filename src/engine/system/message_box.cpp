/*
 * Collects messages in two bounded queues, one of boxes waiting to be dismissed and one of history
 * to be collected. Each message is logged and offered to the observer before it is stored.
 */
#include "engine/system/message_box.h"

#include <algorithm>

#include "base/log.h"
#include "base/text_encoding.h"

namespace tavimor::engine {
namespace {

// A script that fails on every frame must not use up the memory.
constexpr size_t kMaxWaiting = 16;
constexpr size_t kMaxHistory = 1024;

}  // namespace

void showMessageBox(std::string text, std::string title, std::string position) {
    LogWarning("[{}] {}", title, text);
    MessageBoxes::shared().add({std::move(title), std::move(text), std::move(position)});
}

std::string shownAsUtf8(const std::string& text) {
    // Converting UTF-8 to itself serves as a validity test; text that fails it is read as GBK.
    if (ConvertText(text, Encoding::Utf8, Encoding::Utf8).complete) return text;
    return ConvertText(text, Encoding::Gbk, Encoding::Utf8).text;
}

MessageBoxes& MessageBoxes::shared() {
    static auto* boxes = new MessageBoxes;
    return *boxes;
}

void MessageBoxes::add(MessageBox box) {
    if (observer_) observer_(box);
    // A repeat of a waiting box, or one that finds the queue full, is not queued but still enters
    // the history. Once dismissed, the same box can wait again.
    if (waiting_.size() < kMaxWaiting && std::ranges::find(waiting_, box) == waiting_.end()) waiting_.push_back(box);
    if (history_.size() == kMaxHistory) history_.pop_front();
    history_.push_back(std::move(box));
}

void MessageBoxes::dismissFront() {
    if (!waiting_.empty()) waiting_.pop_front();
}

std::vector<MessageBox> MessageBoxes::takeHistory() {
    std::vector<MessageBox> boxes(history_.begin(), history_.end());
    // Emptied here, so the next call returns only newer boxes.
    history_.clear();
    return boxes;
}

}  // namespace tavimor::engine
