/*
 * Runs a one-line marquee over two labels. addNewNote hands the text to the parser and starts
 * label 0; showNextLine cuts a line, loads it into a label and queues its way in, onRight, its way
 * out and onLeft as one action sequence. onRight puts the next line on the other label, and onLeft
 * leads to the left script once no text remains and both labels are out. The chain lives in the
 * labels' actions, so stopping those ends it.
 */
#include "ui/rich_text/float_layer.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/actions/tweens.h"
#include "engine/scene/script_runner.h"

namespace tavimor {
namespace {

using engine::Label;
using engine::makeRef;

constexpr float kMargin = 5;
constexpr float kSlideSpeedFactor = 50;
constexpr float kRestSeconds = 2.5f;
constexpr float kSlowestSpeed = 0.00001f;
constexpr float kNegligible = 0.000001f;

float RightEdge(const Label& label) { return label.getPosition().x; }
float Width(const Label& label) { return label.getContentSize().width; }

}  // namespace

CCFloatLayer::CCFloatLayer(engine::Size size) {
    setContentSize(size);
    setViewCut(true);
}

// The labels are made once and never replaced, so the references that the actions capture hold as
// long as the layer does. clearAllNotes hides them, hence setVisible for each note.
void CCFloatLayer::initLabels() {
    for (int tag = 0; tag < CountOf(labels_); ++tag) {
        if (!labels_[tag]) {
            labels_[tag] = makeRef<Label>();
            addChild(labels_[tag], 0, tag);
        }
        labels_[tag]->setVisible(true);
    }
}

void CCFloatLayer::addNewNote(std::string_view text) {
    // A line of the last note that is still under way would take this note's lines out of turn.
    if (!text.empty()) clearAllNotes();
    initLabels();
    parser_.parseString(text, style.fontName, style.fontSize, CCMultiStringParser::kMaxLineWidth, engine::kWhite);
    showNextLine(*labels_[0], true);
}

void CCFloatLayer::clearAllNotes() {
    parser_.clear();
    for (Label* label : labels_) {
        if (!label) continue;
        label->stopAllActions();
        label->setVisible(false);
        // Position 0 counts as out of view, so a new note can be taken straight after a clear.
        label->setPosition({0, 0});
    }
}

int CCFloatLayer::getNoteCount() const { return CountOf(getChildren()); }

bool CCFloatLayer::isAbleToAddNewNote() const {
    const auto inView = [](const Label* label) { return label && RightEdge(*label) > kNegligible; };
    return !parser_.isInCut() && std::none_of(labels_.begin(), labels_.end(), inView);
}

Label& CCFloatLayer::otherLabel(const Label& label) const { return *labels_[&label == labels_[0] ? 1 : 0]; }

bool CCFloatLayer::showNextLine(Label& label, bool firstLine) {
    if (!parser_.cutMultiString()) return false;
    // Written as a negation so that NaN is replaced too; travel divides by the speed.
    if (!(floatSpeed >= kSlowestSpeed)) floatSpeed = kDefaultSpeed;
    label.stopAllActions();
    label.initWithMultiData(parser_.getTextData(), parser_.getTextSize());
    label.setAnchorPoint({1, 0});

    const float tailIn = firstLine ? Width(label) : RightEdge(otherLabel(label)) + Width(label);
    engine::ActionList steps = firstLine ? slideIn(label) : follow(label);
    steps.push_back(makeRef<engine::Call>([this, &label] { onRight(label); }));
    steps.push_back(travel(std::min(tailIn, getContentSize().width)));
    steps.push_back(makeRef<engine::Call>([this, &label] { onLeft(label); }));
    label.runAction(makeRef<engine::Sequence>(std::move(steps)));
    return true;
}

// With a view 300 wide, a line of 400 and no offset, the right edge starts at 700, slides 295 to
// 405, rests, then drifts 105 to 300, where the tail is in. A line of 100 goes from 400 to 105 to
// 100.
engine::ActionList CCFloatLayer::slideIn(Label& label) {
    const float view = getContentSize().width;
    label.setPosition({view + Width(label) + getNoteOffset(), 0});
    label.setOpacity(0);
    const auto slide = travel(view + getNoteOffset() - kMargin, kSlideSpeedFactor);
    // The leans add up to 15 - 50 + 45 - 10 = 0, so the line stands upright again before it rests.
    return {makeRef<engine::SkewTo>(0.01f, 15.0f, 0.0f),
            makeRef<engine::Together>(engine::ActionList{slide, makeRef<engine::FadeIn>(slide->getDuration())}),
            makeRef<engine::SkewBy>(0.05f, -50.0f, 0.0f),
            makeRef<engine::SkewBy>(0.1f, 45.0f, 0.0f),
            makeRef<engine::SkewBy>(0.1f, -10.0f, 0.0f),
            makeRef<engine::Delay>(kRestSeconds),
            travel(std::max(Width(label) - view, 0.0f) + kMargin)};
}

engine::ActionList CCFloatLayer::follow(Label& label) {
    label.setPosition({RightEdge(otherLabel(label)) + Width(label), 0});
    return {travel(std::max(RightEdge(label) - getContentSize().width, 0.0f))};
}

// At speed 20, 100 points take 5 seconds, or 0.1 with the slide's factor of 50.
engine::Ref<engine::Action> CCFloatLayer::travel(float distance, float speedFactor) const {
    return makeRef<engine::MoveBy>(distance / floatSpeed / speedFactor, engine::Point{-distance, 0});
}

// The label's tail has come in.
void CCFloatLayer::onRight(Label& label) {
    if (showNextLine(otherLabel(label), false) || &label != labels_[1]) return;
    if (RightEdge(*labels_[0]) + Width(*labels_[0]) <= kNegligible) engine::runScript(scriptFunctionOnRight);
}

// The label has left the view.
void CCFloatLayer::onLeft(Label& label) {
    // Rounding along the way must not leave it counting as in view.
    label.setPosition({0, 0});
    if (!isAbleToAddNewNote()) return;
    const auto doLeft = [this] { engine::runScript(scriptFunctionOnLeft); };
    if (noteInterval < kNegligible) return doLeft();
    // The wait runs on the label, so a note added meanwhile stops it and the script does not run
    // for the old one.
    label.runAction(makeRef<engine::Sequence>(
        engine::ActionList{makeRef<engine::Delay>(noteInterval), makeRef<engine::Call>(doLeft)}));
}

}  // namespace tavimor
