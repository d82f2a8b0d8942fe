#pragma once

#include <array>
#include <string>

#include "engine/scene/node.h"

namespace tavimor::engine {

// Lua text that runs after every activation of any menu item.
extern std::string g_strScriptFunctionGlobalSelect;

// A push button of up to three images, pressed through its Menu or by a container. It runs a Lua
// text when it is selected, unselected and activated. It starts disabled and without images.
class MenuItem : public Node {
public:
    enum class Image { Normal, Selected, Disabled };

    Node* getImage(Image which) const { return images_[static_cast<size_t>(which)]; }
    // Null removes the image. The normal image stands in for a missing one.
    void setImage(Image which, Node* image);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    // Changes the look only; no text runs.
    void setSelected(bool selected);

    void selected();
    void unselected();
    void activate();

    void setScriptFunction(std::string text) { onActivate_ = std::move(text); }
    void setScriptFunctionOnSelect(std::string text) { onSelect_ = std::move(text); }
    void setScriptFunctionOnUnselect(std::string text) { onUnselect_ = std::move(text); }
    static void setScriptFunctionGlobalOnSelect(std::string text);

    void setColor(Color3 color) override;
    void setOpacity(uint8_t opacity) override;

private:
    void showImageOfState();

    std::array<Ref<Node>, 3> images_;
    std::string onActivate_;
    std::string onSelect_;
    std::string onUnselect_;
    bool enabled_ = false;
    bool selected_ = false;
};

}  // namespace tavimor::engine
