#pragma once

#include "ui/widget.h"

namespace tavimor {

// Draws nothing; it groups and places its child widgets.
class CUICustom : public CUINode {
public:
    UINodeType GetType() const override { return UINodeType::Custom; }
};

}  // namespace tavimor
