#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/layout/properties.h"

// What a layout says about one widget. A record is shared by its layout and by every widget built from it. File and
// font names are GBK; the widget's name and a text widget's text are UTF-8.
namespace tavimor {

class CUIBaseData {
public:
    virtual ~CUIBaseData() = default;

    virtual UINodeType GetType() const = 0;
    std::string_view GetTypeName() const { return NameOfEnum(GetType()); }

    // A property that this kind of record does not carry is ignored.
    void InputData(const CUIDataInput& input);
    CUIDataOutput OutputData();
    // What a file may give the record, for the reference: the properties of every kind, and those of its own kind.
    std::vector<PropertyForm> CommonPropertyForms();
    std::vector<PropertyForm> OwnPropertyForms();

    int32_t tag = 0;
    std::string name;
    UIAnchorType anchorType = UIAnchorType::LeftBottom;
    UIDockType dockType = UIDockType::LeftBottom;
    bool visible = true;
    bool enable = true;
    engine::Rect absoluteRect;
    std::vector<int32_t> childTags;

private:
    void CommonProperties(PropertyCodec& property);
    // Lists each property of the kind once, in the order in which files are written.
    virtual void Properties(PropertyCodec&) {}
};

template <UINodeType Type>
struct UIRecord : CUIBaseData {
    UINodeType GetType() const final { return Type; }
};

struct CUIData_Custom : UIRecord<UINodeType::Custom> {};

struct CUIData_Texture : UIRecord<UINodeType::Texture> {
    std::string image;
    bool flipX = false;
    bool flipY = false;

    void Properties(PropertyCodec& property) override;
};

struct CUIData_SpriteButton : UIRecord<UINodeType::SpriteButton> {
    std::string normalImage;
    std::string selectImage;
    std::string disableImage;
    bool flipX = false;
    bool flipY = false;

    void Properties(PropertyCodec& property) override;
};

struct CUIData_Text : UIRecord<UINodeType::Text> {
    std::string text;
    std::string font = "Arial";
    float fontSize = 24;
    bool readOnly = true;
    TextDockType textDockType = TextDockType::Center;
    EnumUITextEditType textEditType = EnumUITextEditType::SingleLine;
    engine::Color3 textColor{255, 255, 255};
    TextRim rim;
    TextShadow shadow;

    void Properties(PropertyCodec& property) override;
};

struct SideBarData {
    std::string barFile;
    std::string baseFile;
    float width = 10;

    void Properties(PropertyCodec& property);
};

struct CUIData_List : UIRecord<UINodeType::List> {
    EnumUIListType listType = EnumUIListType::InColumns;
    float itemDist = 0;
    float matrixItemDist = 0;
    MenuItemDockType itemDockType = MenuItemDockType::Center;
    std::string uiFile;
    SideBarData sideBar;

    void Properties(PropertyCodec& property) override;
};

struct CUIData_Skeleton : UIRecord<UINodeType::Skeleton> {
    std::string skeletonFile;

    void Properties(PropertyCodec& property) override;
};

struct CUIData_Effect : UIRecord<UINodeType::Effect> {
    std::string effectFile;

    void Properties(PropertyCodec& property) override;
};

struct CUIData_ActionBtn : UIRecord<UINodeType::ActionBtn> {
    std::string image;

    void Properties(PropertyCodec& property) override;
};

struct CUIData_NotePad : UIRecord<UINodeType::NotePad> {
    std::string font = "Arial";
    float fontSize = 30;
    float noteOffset = 0;
    PushAlignment pushAlignment = PushAlignment::Down;
    TextAlignment textAlignment = TextAlignment::Center;
    engine::Color3 textColor{255, 255, 255};
    SideBarData sideBar;
    MenuItemDockType itemDockType = MenuItemDockType::Left;
    // No file carries these three; only a widget's export fills them.
    engine::Color3 lineColor{255, 255, 255};
    float lineWidth = 0;
    engine::Color3 shadowColor{255, 255, 255};

    void Properties(PropertyCodec& property) override;
};

struct CUIData_FloatPad : UIRecord<UINodeType::FloatPad> {
    std::string font = "Arial";
    float fontSize = 30;
    float noteOffset = 0;
    float floatSpeed = 50;
    // No file carries it; only a widget's export fills it.
    float lineWidth = 0;

    void Properties(PropertyCodec& property) override;
};

struct CUIData_SliderBar : UIRecord<UINodeType::SliderBar> {
    std::string capImage;
    std::string btnImage;
    float btnWidth = 50;
    float btnHeight = 50;
    float progress = 1;

    void Properties(PropertyCodec& property) override;
};

// A record with its defaults and a tag that no other record of the process has. Null for a number that is no type.
std::shared_ptr<CUIBaseData> CreateUIDataByType(UINodeType type);

}  // namespace tavimor
