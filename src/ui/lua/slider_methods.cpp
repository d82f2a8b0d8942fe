/*
 * Publishes the slider bar to Lua: a knob on a bar whose picture shows as far as the progress
 * goes. The calls go straight to CUISliderBar, except that the two picture setters pass through
 * ImageSetter.
 */
#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/slider.h"

namespace tavimor {

void OpenSliderClass() {
    auto slider = WidgetClass<CUISliderBar>("CUISliderBar", "CLuaUI_SliderBar");
    slider.method<&CUISliderBar::GetCapTextureName>("GetCapTextureName", "-> imageName")
        .describe("The name of the bar's picture, without its folder.");
    // Scripts call the name in the string; the member beside it is spelled differently, so neither
    // can be derived from the other.
    slider.method("SetCapTextureName", "imageName", ImageSetter(&CUISliderBar::SetCapTextrue))
        .describe(
            "Shows that picture as the bar, as far as the progress goes; a name that is not found shows the box \"Get "
            "data from file(NAME) failed!\" and changes nothing else.");
    slider.method<&CUISliderBar::GetBtnTextureName>("GetBtnTextureName", "-> imageName")
        .describe("The name of the knob's picture, without its folder.");
    slider.method("SetBtnTextureName", "imageName", ImageSetter(&CUISliderBar::SetBtnTextrue))
        .describe(
            "Shows that picture as the knob that a finger drags along the bar; a name that is not found shows the box "
            "\"Get data from file(NAME) failed!\" and changes nothing else.");
    // On a bar 200 points wide 0.25 puts the knob 50 points from the left. A script that divides a
    // value by its maximum has to limit it first, as 150 of 100 gives 1.5.
    slider.method<&CUISliderBar::SetProgress>("SetProgress", "progress")
        .describe(
            "Puts the knob at that share of the bar, from 0 at its left end to 1 at its right, and shows the bar as "
            "far; it runs no OnProgress, and unlike a drag it is not held within 0 to 1.");
    slider.method<&CUISliderBar::GetProgress>("GetProgress", "-> progress")
        .describe(
            "How far along the bar the knob stands, from 0 to 1 after a drag; the layout's Progress, 1 when left out, "
            "at first.");
}

}  // namespace tavimor
