#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tavimor::engine {

struct MessageBox {
    std::string title;
    std::string text;
    // For a Lua error whose text names no position: where the Lua code stood that made the failing call, as
    // SOURCE:LINE:. The screen does not show it, so boxes that differ only here are equal and merge.
    std::string position;

    bool operator==(const MessageBox& other) const { return title == other.title && text == other.text; }
};

// Logs the message and queues it for the screen; never blocks. Main thread only.
void showMessageBox(std::string text, std::string title, std::string position = {});

// A box's text or title as the screen shows it, in UTF-8: boxes quote scripts, which are GBK, as well as paths, which
// are UTF-8.
std::string shownAsUtf8(const std::string& text);

// The boxes that wait to be tapped away, and a record of the latest ones for whoever watches the game.
class MessageBoxes {
public:
    static MessageBoxes& shared();

    // A box equal to one that is still waiting merges with it.
    void add(MessageBox box);

    // The box to show; null when none waits.
    const MessageBox* front() const { return waiting_.empty() ? nullptr : &waiting_.front(); }
    void dismissFront();

    // Whether a waiting box keeps touches from the game.
    bool blocksTouches() const { return modal_ && front(); }
    void setModal(bool modal) { modal_ = modal; }

    // The boxes added since the last call, oldest first, merged or not.
    std::vector<MessageBox> takeHistory();
    // Sees each box as it is added, merged or not; the history keeps it all the same.
    void setObserver(std::function<void(const MessageBox&)> observer) { observer_ = std::move(observer); }

private:
    std::deque<MessageBox> waiting_;
    std::deque<MessageBox> history_;
    std::function<void(const MessageBox&)> observer_;
    bool modal_ = true;
};

}  // namespace tavimor::engine
