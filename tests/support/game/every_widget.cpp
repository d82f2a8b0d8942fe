/*
 * Builds in memory a layout that sets ten widgets side by side in one UICustom, together with the
 * skeleton, particle and image files that their properties name. The result maps file names to
 * contents, for a test to put wherever its game or screen reads files from.
 */
#include "support/game/every_widget.h"

#include "support/engine/skeleton_files.h"
#include "support/game/screen.h"

namespace tavimor::test {
namespace {

// The texture named here has to be a key of the map in EveryWidgetFiles, like the files named by
// the widgets.
constexpr const char* kSparks = R"(<?xml version="1.0"?><plist><dict>
<key>maxParticles</key><integer>5</integer><key>duration</key><real>-1</real>
<key>particleLifespan</key><real>1</real><key>startParticleSize</key><real>4</real>
<key>textureFileName</key><string>red.png</string></dict></plist>)";

// Returns the widgets' XML one after another, without an enclosing node. The type doubles as the
// name, so a type listed twice would give two widgets the same name.
std::string Widgets() {
    const std::pair<const char*, CUIDataOutput> widgets[] = {
        {"UITexture", {{"Image", "red.png"}, {"FlipX", "True"}, {"AnchorType", "Center"}, {"DockType", "LeftBottom"}}},
        {"UISpriteButton", {{"NormalImage", "red.png"}, {"SelelctImage", "blue.png"}, {"DisableImage", "green.png"}}},
        {"UIText",
         {{"Text", "one two"},
          {"FontSize", "12"},
          {"ReadOnly", "False"},
          {"TextDockType", "Left"},
          {"TextEditType", "MultiLine"},
          {"TextColor", "r=1, g=2, b=3"},
          {"TextRim", "r=1, g=2, b=3, width=2"},
          {"TextShadow", "r=1, g=2, b=3, width=2, angle=45"}}},
        {"UIList",
         {{"ItemDist", "2"},
          {"MatrixItemDist", "2"},
          {"UIListType", "InMatrix"},
          {"ItemDockType", "Left"},
          {"SideBarFile", "red.png"},
          {"SideBarBaseFile", "blue.png"},
          {"SideBarWidth", "4"}}},
        {"UISkeleton", {{"SkeletonFile", "walker.sdp"}}},
        {"UIEffect", {{"EffectFile", "sparks.plist"}}},
        {"UIActionBtn", {{"Image", "red.png"}, {"Visible", "True"}, {"Enable", "True"}}},
        {"UINotePad", {{"FontSize", "12"}, {"NoteOffset", "2"}, {"PushUp", "True"}, {"SideBarFile", "red.png"}}},
        {"UIFloatPad", {{"Font", "Arial"}, {"FontSize", "12"}, {"NoteOffset", "2"}, {"FloatSpeed", "30"}}},
        {"UISliderBar",
         {{"CapImage", "red.png"}, {"BtnImage", "blue.png"}, {"BtnWidth", "8"}, {"BtnHeight", "8"}, {"Progress", "1"}}},
    };
    std::string xml;
    // The exchange hands out the old x and moves it on by 48, so the widgets start at 0, 48, 96
    // and so on. The tenth starts at 432 and ends at 480, the full width of the parent; one more
    // would lie outside it.
    for (float x = 0; const auto& [type, properties] : widgets)
        xml += Widget(type, type, {{std::exchange(x, x + 48), 0}, {48, 100}}, properties);
    return xml;
}

}  // namespace

std::map<std::string, std::string> EveryWidgetFiles() {
    // The widgets go in as the children of the UICustom, which gets no properties beyond its
    // place.
    return {{"widgets.xml", Layout(Widget("UICustom", "UICustom", {{}, {480, 320}}, {}, Widgets()))},
            {"item.xml", Layout(Widget("UISpriteButton", "item", {{}, {20, 60}}, {{"NormalImage", "green.png"}}))},
            {"walker.sdp", std::string(kWalkerSkeleton)},
            {"sparks.plist", kSparks},
            {"red.png", PngOf({"R"}, 8)},
            {"green.png", PngOf({"G"}, 8)},
            {"blue.png", PngOf({"B"}, 8)}};
}

}  // namespace tavimor::test
