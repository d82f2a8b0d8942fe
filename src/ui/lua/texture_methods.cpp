/*
 * Publishes the picture widget to Lua. Most methods are bound directly to CUITexture; the wrappers
 * only gather loose numbers into a rectangle or a colour, choose a flip axis, or turn nil into an
 * empty name. The order of a script's calls matters: first the picture, which resets tint and
 * flips, then the progress type, which measures that picture and resets the progress, and the
 * progress last.
 */
#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/texture.h"

namespace tavimor {
namespace {

using lua::Byte;

void SetDrawRect(CUITexture& texture, float x, float y, float width, float height) {
    // The last two numbers are a size, not a second corner: 10, 20, 30, 40 covers x from 10 to 40
    // and y from 20 to 60.
    texture.SetDrawRect({{x, y}, {width, height}});
}

void SetFlip(CUITexture& texture, std::string_view axis, bool flip) {
    // The comparison is exact, and an unknown axis falls through both tests. One call sets one
    // axis, so turning a picture by half a turn takes two calls, one for X and one for Y.
    if (axis == "X") texture.SetFlipX(flip);
    if (axis == "Y") texture.SetFlipY(flip);
}

}  // namespace

void OpenTextureClass() {
    auto texture = WidgetClass<CUITexture>("CUITexture", "CLuaUI_Texture");
    texture.method<&CUITexture::GetTextureName>("GetTextrueName", "-> imageName")
        .describe(
            "The name of the picture that the widget shows, without its folder: the last one that was found. Until "
            "then a layout's Image is given as written, folder included, where a script used the widget before any "
            "window had been shown, as in _Init, so that Image=\"deep/nope.png\" gives \"deep/nope.png\"; \"\" "
            "otherwise. An item window that a list hands out again takes its layout's picture anew: where that is "
            "not found it gives \"\", not the name that a script had set on the item before, so that an item never "
            "names the picture of the one it was.");
    texture.method("SetTextrueName", "imageName", ImageSetter(&CUITexture::SetTextrue))
        .describe(
            "Shows that picture at once, stretched over the widget: a file of files/ or a frame of a loaded sheet. The "
            "new picture comes untinted, opaque and unflipped; a name that is not found shows the box \"Get data from "
            "file(NAME) failed!\" and changes nothing else, and \"\" or nil shows no picture.");
    // Nil reaches SetTextrueEx as an empty name. This setter does not go through ImageSetter as
    // SetTextrueName does.
    texture
        .method("SetTextrueNameEx", "imageName",
                [](CUITexture& self, lua::TextOrNil name) { self.SetTextrueEx(name.value_or("")); })
        .describe(
            "Shows a picture from the game's writable folder, where the game keeps what it downloads, as "
            "SetTextrueName does one of the game's own files; a name that is not found changes nothing.");
    texture.method<SetDrawRect>("SetDrawRect", "x, y, width, height")
        .describe(
            "Draws the whole picture once more into that rectangle of the world, in the next frame that draws the "
            "widget only: a script calls it every frame for as long as it should show.");
    // For a picture 100 points wide at progress 0.4, type 0 shows 20 points at each end and type 1
    // the left 40.
    texture.method<&CUITexture::SetProgressType>("SetProgressType", "progressType")
        .describe(
            "Chooses how SetProgress cuts the picture: 0, the first value, shows half of the visible part from each "
            "end, so that a bar keeps both its caps; 1 shows the left part. It measures the picture as it is shown "
            "now, so call it once the picture is set; a change of type sets the progress to 0.");
    // A value such as 1.2 leaves the bar where it was instead of filling it, so a script limits
    // its result first.
    texture.method<&CUITexture::SetProgress>("SetProgress", "progress")
        .describe(
            "Shows that share of the picture as a progress bar, from 0 (none) to 1 (all), cut as SetProgressType "
            "chose; a number outside 0 to 1 is ignored.");
    texture.method<&CUITexture::GetProgress>("GetProgress", "-> progress")
        .describe("The progress that SetProgress last set, 0 at first.");
    // Call it after SetTextrueName, since a new picture comes untinted.
    texture
        .method("SetColor", "red, green, blue",
                [](CUITexture& self, Byte r, Byte g, Byte b) {
                    self.setColor({r, g, b});
                })
        .describe(
            "Tints the picture with that colour, each part from 0 to 255, and passes the colour to the widgets in it "
            "as the SetColor of `CUINode` does; white (255, 255, 255) shows the picture as it is.");
    texture.method<SetFlip>("SetFlip", "axis, flipped")
        .describe(
            "With true mirrors the picture, for the axis \"X\" left to right and for \"Y\" upside down; false shows it "
            "the right way again. Any other axis, such as \"x\", does nothing.");
    // Runs the same member as SetFlip with the axis "X".
    texture.method<&CUITexture::SetFlipX>("SetFlipX", "flipped")
        .describe("With true mirrors the picture left to right; false shows it the right way again.");
}

}  // namespace tavimor
