/*
 * Each record type lists its properties once, as calls on a PropertyCodec, and that one list
 * serves to read a pair, to write all pairs and to describe the format. The order of the calls is
 * therefore the order in written files, while files to be read may use any order. The names are
 * part of the file format: renaming one makes existing files lose that property without an error.
 */
#include "ui/layout/records.h"

#include <atomic>

namespace tavimor {
namespace {

// Passed for a property that is still read but no longer written; the reference then lists it
// without a default value.
constexpr bool kNeverWritten = false;

// A rim or shadow of at most one point counts as none and is left out of files.
bool IsWide(float width) { return width - 1 > 0.00001; }

// The default case covers None and any number outside the list.
std::shared_ptr<CUIBaseData> MakeRecord(UINodeType type) {
    switch (type) {
#define KIND(Name, Widget, Record) \
    case UINodeType::Name: return std::make_shared<Record>();
#include "ui/layout/widget_kinds.inc"
#undef KIND
        default: return nullptr;
    }
}

}  // namespace

// Layouts are read on several threads of the packer.
std::shared_ptr<CUIBaseData> CreateUIDataByType(UINodeType type) {
    // One counter for all layouts, so tags are unique across the whole process, not just within a
    // layout. The first tag is 1, and a type without a record uses up none.
    static std::atomic<int32_t> lastTag = 0;
    auto record = MakeRecord(type);
    if (record) record->tag = ++lastTag;
    return record;
}

// Runs one pair past the whole list, and only the property of that name takes the value. A name
// that no property has changes nothing.
void CUIBaseData::InputData(const CUIDataInput& input) {
    PropertyCodec reader(input);
    CommonProperties(reader);
    Properties(reader);
}

// Not const, because the list hands out its fields by mutable reference for the sake of reading;
// writing leaves them as they are.
CUIDataOutput CUIBaseData::OutputData() {
    CUIDataOutput output;
    PropertyCodec writer(output);
    CommonProperties(writer);
    Properties(writer);
    return output;
}

// The defaults listed are this record's current values, so they are true defaults only on a record
// that has read nothing yet.
std::vector<PropertyForm> CUIBaseData::CommonPropertyForms() {
    std::vector<PropertyForm> forms;
    PropertyCodec lister(forms);
    CommonProperties(lister);
    return forms;
}

std::vector<PropertyForm> CUIBaseData::OwnPropertyForms() {
    std::vector<PropertyForm> forms;
    PropertyCodec lister(forms);
    Properties(lister);
    return forms;
}

void CUIBaseData::CommonProperties(PropertyCodec& property) {
    property("AnchorType", anchorType);
    property("DockType", dockType);
    property("Visible", visible);
    property("Enable", enable);
    // Position and size are two properties of one rectangle, so a file can give either without the
    // other.
    property("AbsolutePos", absoluteRect.origin);
    property("AbsoluteSize", absoluteRect.size);
}

void CUIData_Texture::Properties(PropertyCodec& property) {
    property("Image", image);
    property("FlipX", flipX);
    property("FlipY", flipY);
}

void CUIData_SpriteButton::Properties(PropertyCodec& property) {
    property("NormalImage", normalImage);
    property("SelelctImage", selectImage);  // Layout files spell it so.
    property("DisableImage", disableImage);
    property("FlipX", flipX);
    property("FlipY", flipY);
}

void CUIData_Text::Properties(PropertyCodec& property) {
    // Without the wrapper the overload for plain strings would convert the text to GBK.
    property("Text", Utf8Field{text});
    property("Font", font);
    property("FontSize", fontSize);
    property("ReadOnly", readOnly);
    property("TextDockType", textDockType);
    property("TextEditType", textEditType);
    property("TextColor", textColor);
    // A width of 2 is written, since 2 - 1 exceeds the tolerance; a width of 1 is not, and its
    // colour is dropped with it. Read back, such a rim has the default white and width 0.
    property("TextRim", rim, IsWide(rim.width));
    property("TextShadow", shadow, IsWide(shadow.width));
}

// Not a record of its own: lists and note pads pass their codec on to it, so these properties
// stand among those of the widget.
void SideBarData::Properties(PropertyCodec& property) {
    property("SideBarFile", barFile);
    property("SideBarBaseFile", baseFile);
    property("SideBarWidth", width);
}

void CUIData_List::Properties(PropertyCodec& property) {
    property("ItemDist", itemDist);
    property("MatrixItemDist", matrixItemDist);
    property("ItemDockType", itemDockType);
    property("UIListType", listType);
    property("UIFile", uiFile);
    sideBar.Properties(property);
}

void CUIData_Skeleton::Properties(PropertyCodec& property) { property("SkeletonFile", skeletonFile); }

void CUIData_Effect::Properties(PropertyCodec& property) { property("EffectFile", effectFile); }

void CUIData_ActionBtn::Properties(PropertyCodec& property) { property("Image", image); }

void CUIData_NotePad::Properties(PropertyCodec& property) {
    property("Font", font);
    property("FontSize", fontSize);
    property("NoteOffset", noteOffset);
    // Some files give the push alignment as a flag.
    if (bool up = false; property("PushUp", up, kNeverWritten))
        pushAlignment = up ? PushAlignment::Up : PushAlignment::Down;
    // PushUp sets the same field, but only when a pair of that name was just read. In a file with
    // both, the one further down wins. A file with PushUp "True" is saved again as PushAlignment
    // "Up".
    property("PushAlignment", pushAlignment);
    property("TextAlignment", textAlignment);
    property("TextColor", textColor);
    sideBar.Properties(property);
    property("ItemDockType", itemDockType);
}

void CUIData_FloatPad::Properties(PropertyCodec& property) {
    property("Font", font);
    property("FontSize", fontSize);
    property("NoteOffset", noteOffset);
    property("FloatSpeed", floatSpeed);
}

void CUIData_SliderBar::Properties(PropertyCodec& property) {
    property("CapImage", capImage);
    property("BtnImage", btnImage);
    property("BtnWidth", btnWidth);
    property("BtnHeight", btnHeight);
    property("Progress", progress);
}

}  // namespace tavimor
