#pragma once

#include <array>

#include "engine/actions/composites.h"
#include "engine/text/label.h"
#include "ui/rich_text/multi_string_parser.h"
#include "ui/rich_text/pad_layer.h"

namespace tavimor {

// The marquee of a float pad. A note floats in from the right and out to the left, cut into lines as it goes; two
// labels take turns, each line following directly behind the last. A label's x is its right edge. The note offset is
// how far beyond the right edge a note starts, and a note always starts out white.
class CCFloatLayer : public PadLayer {
public:
    static constexpr float kDefaultSpeed = 20;

    explicit CCFloatLayer(engine::Size size);

    void addNewNote(std::string_view text) override;
    void clearAllNotes() override;
    // The labels: 0 before the first note, 2 afterwards.
    int getNoteCount() const override;
    bool isAbleToAddNewNote() const;

    float floatSpeed = kDefaultSpeed;  // points per second
    float noteInterval = 1;            // seconds from a note's end to the OnLeft script
    std::string scriptFunctionOnLeft;
    std::string scriptFunctionOnRight;

private:
    void initLabels();
    engine::Label& otherLabel(const engine::Label& label) const;
    bool showNextLine(engine::Label& label, bool firstLine);
    // Each puts the label at its start and answers the way to where its tail is in.
    engine::ActionList slideIn(engine::Label& label);
    engine::ActionList follow(engine::Label& label);
    engine::Ref<engine::Action> travel(float distance, float speedFactor = 1) const;
    void onRight(engine::Label& label);
    void onLeft(engine::Label& label);

    CCMultiStringParser parser_;
    std::array<engine::Ref<engine::Label>, 2> labels_;
};

}  // namespace tavimor
