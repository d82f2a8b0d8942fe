/*
 * Types into, scripts and draws a UITextFieldTTF held by a CUIText widget. A test shows the
 * widget, sets it up through its Lua global, taps it to give it the input and then sends text
 * through the shared InputMethod. Results are read from three sides: the Lua getters for the
 * stored text, getString or the drawn pixels for what is displayed, and the keyboard string for
 * whether the input is still open.
 */
#include "ui/widgets/text.h"

#include "engine/scene/script_runner.h"
#include "support/game/screen.h"

namespace tavimor::test {
namespace {

using engine::InputMethod;
using engine::Point;

class Text : public Screen {
protected:
    Text() {
        InputMethod::shared().setKeyboard(
            {[this](int limit) { keyboard = "limit " + std::to_string(limit); }, [this] { keyboard = "closed"; }});
    }
    // The callbacks capture this fixture while InputMethod is shared, so they are taken out before
    // the fixture goes.
    ~Text() override { InputMethod::shared().setKeyboard({}); }

    // The Lua global `text`, 200 by 100 at (100, 100).
    UITextFieldTTF& ShowText(const CUIDataOutput& properties) {
        CUIInterface& window = Show(Widget("UIText", "text", {{100, 100}, {200, 100}}, properties));
        widget = static_cast<CUIText*>(window.GetUINodeByTag(window.GetNodeTagByName("text")));
        return widget->GetTTF();
    }
    // Without ReadOnly set to False the field ignores a tap, as the docking test shows.
    UITextFieldTTF& ShowField() { return ShowText({{"ReadOnly", "False"}, {"FontSize", "40"}}); }

    static void Type(std::initializer_list<std::string_view> insertions) {
        for (std::string_view text : insertions) InputMethod::shared().insertText(text);
    }

    static constexpr Point kInside{150, 150};
    CUIText* widget = nullptr;
    std::string keyboard = "closed";
};

TEST_F(Text, ChineseIsTypedIntoALimitedField) {
    ShowField();
    RunChunk("text:SetInputCountLimit(4) text:SetPlaceHolder('name') text:SetBlinkLabelColor(255, 0, 0)");
    Type({"not yet"});
    EXPECT_GT(Draw().Count({127, 127, 127}), 100);

    Tap(kInside);
    EXPECT_EQ(keyboard, "limit 4");
    EXPECT_EQ(Draw().Count({127, 127, 127}), 0);
    // By this count a Chinese character is two: ab and 卡牌 would make 6, so 卡牌 is refused whole, 卡
    // fills the limit of 4, and c no longer fits. In the full field the line feed does not close
    // the keyboard either.
    Type({"ab", "卡牌", "卡", "c", "\n"});
    // Without true GetText returns GBK, where 卡 is BF A8; with it, UTF-8.
    EXPECT_EQ(Call("text:GetText(), text:GetText(true)"), "ab\xBF\xA8 ab卡");
    EXPECT_EQ(keyboard, "limit 4");
    Frames(30);
    EXPECT_GT(Draw().Count(engine::kWhite, {{150, 120}, {100, 60}}), 300);
    EXPECT_GT(Draw().Count(kRed, {{240, 120}, {30, 60}}), 10);

    // With true the limit counts characters: three more after ab卡 would make 6 and are refused,
    // two make 5.
    RunChunk("text:SetInputCountLimit(5, true)");
    Type({"牌牌牌", "牌牌"});
    InputMethod::shared().deleteBackward();
    EXPECT_EQ(widget->GetText(), "ab卡牌");

    Tap({10, 10});
    Type({"x"});
    EXPECT_EQ(widget->GetText(), "ab卡牌");
    EXPECT_EQ(keyboard, "closed");
    EXPECT_EQ(Draw().Count(kRed), 0);
}

TEST_F(Text, LengthScriptsFireOnExactByteLengthsAndALineFeedEndsTheInput) {
    ShowField();
    RunChunk(R"(text:AddScriptFunctionOnLength(3, 'Insert', 'note"three"')
                text:AddScriptFunctionOnLength(2, 'Delete', 'note"two"')
                text:AddScriptFunctionOnLength(0, 'Delete', 'note"none"')
                text:SetText('abc'))");
    Tap(kInside);
    // Lengths are UTF-8 bytes: 2, then 2 + 3 = 5, so the script for 3 is stepped over, and the one
    // for 2 waits for a deletion.
    Type({engine::TextField::kClearMarker, "ab", "卡"});
    EXPECT_EQ(Notes(), "");
    // Deleting 卡 goes from 5 to 2 and runs the script for 2. Reaching 0 runs none, and the fourth
    // deletion finds an empty field.
    for (int count = 0; count < 4; ++count) InputMethod::shared().deleteBackward();
    Type({"卡\ndropped"});
    EXPECT_EQ(Notes(), "two three");
    EXPECT_EQ(widget->GetText(), "卡");
    EXPECT_EQ(keyboard, "closed");
}

TEST_F(Text, AMaskedFieldShowsItsLastCharacterOnlyWhileEdited) {
    const UITextFieldTTF& field = ShowField();
    RunChunk("text:SetText('ab') text:SetInputMask(true)");
    EXPECT_EQ(field.getString(), "**");
    Tap(kInside);
    Type({"c"});
    EXPECT_EQ(field.getString(), "**c");
    RunChunk("text:DetachWithIME()");
    EXPECT_EQ(field.getString(), "***");
    EXPECT_EQ(Call("text:GetText()"), "abc");
}

TEST_F(Text, APlaceholderGivesWayToTypingAndATouch) {
    UITextFieldTTF& field = ShowField();
    RunChunk(R"(text:AddScriptFunctionOnLength(3, 'Insert', 'note"set"') text:SetText('abc'))");
    EXPECT_EQ(Notes(), "") << "only typing runs a length script";
    RunChunk("text:SetPlaceHolder('name')");
    // Call puts a space between two results, so two empty strings read as one space.
    EXPECT_EQ(Call("text:GetText(), text:GetText(5)"), " ") << "a placeholder empties what was typed";
    EXPECT_EQ(field.getString(), "name");

    Type({engine::TextField::kClearMarker});
    EXPECT_EQ(field.getString(), "name");
    Tap(kInside);
    EXPECT_EQ(field.getString(), "") << "the touch takes the placeholder away";
    Type({"\xE5\x8D\xA1"});
    InputMethod::shared().deleteBackward();
    Type({"\n"});
    EXPECT_EQ(keyboard, "closed");
    EXPECT_EQ(field.getString(), "") << "and it does not come back";
    // The Lua bytes 191 and 168 are BF A8, 卡 in GBK, which the flag true turns into UTF-8.
    // GetText(7) returns GBK, as a number does not count as true.
    RunChunk(R"(text:SetText('\191\168', true) text:SetPlaceHolder(''))");
    EXPECT_EQ(Call("text:GetText(true), text:GetText(7)"), "\xE5\x8D\xA1 \xBF\xA8");

    RunChunk("text:SetPlaceHolder('name') text:SetText('ab')");
    field.clearString();
    EXPECT_EQ(field.getText(), "");
    EXPECT_EQ(field.getString(), "") << "clearing brings no placeholder back";
}

TEST_F(Text, ALengthScriptMayDestroyItsWidget) {
    ShowField();
    // The removal happens inside insertText, while the a is being handled. Neither the line feed
    // after it nor the b may reach the field, and the widget pointer is not to be used afterwards.
    engine::setScriptRunner(
        [this](const std::string&) { widget->GetUIInterface()->RemoveUINode(widget->getTag(), true); });
    widget->AddScriptFunctionOnLength(1, "Insert", "remove");
    Tap(kInside);
    Frames(1);
    Type({"a\n", "b"});
    EXPECT_EQ(keyboard, "closed");
}

// An explicit nil passes the text and flag tests, and arrives as no text and as false.
TEST_F(Text, ANilTextChangesNothingAndANilFlagIsFalse) {
    ShowText({{"Text", "Hello"}});
    RunChunk("text:SetText(nil) text:SetEnable(nil)");
    EXPECT_EQ(Call("text:GetText(), text:IsEnable()"), "Hello false");
    RunChunk("text:SetEnable(true) text:SetText(nil, nil, nil)");
    EXPECT_EQ(Call("text:GetText(), text:IsEnable()"), "Hello true");
}

TEST_F(Text, DocksInsideItsRectangleAndTakesNoInputWhenReadOnly) {
    const UITextFieldTTF& field = ShowText({{"Text", "卡牌"}, {"FontSize", "20"}});
    const float spare = 100 - field.getContentSize().height;
    // Indexed by the number of the dock type. Two characters of 20 leave 200 - 40 = 160 across, so
    // x is 0, 80 or 160 for left, centre and right.
    const Point expected[] = {{80, spare / 2}, {0, spare},       {0, 0},      {160, spare}, {160, 0},
                              {0, spare / 2},  {160, spare / 2}, {80, spare}, {80, 0},      {0, 0}};
    for (int type = 0; type < CountOf(expected); ++type) {
        widget->SetTextDockType(static_cast<TextDockType>(type));
        EXPECT_EQ(field.getPosition(), expected[type]) << type;
    }
    Tap(kInside);
    EXPECT_EQ(keyboard, "closed");
}

TEST_F(Text, ScriptsConvertRestyleAndWrap) {
    const UITextFieldTTF& field = ShowText({{"TextEditType", "MultiLine"}, {"FontSize", "50"}, {"Text", "一"}});
    const float line = field.getContentSize().height;
    RunChunk("text:SetText('一二三四五', false, true)");
    EXPECT_EQ(field.getContentSize(), (engine::Size{200, 2 * line}));

    // 256 does not fit a colour byte and wraps to 0, which GetColor confirms, and SetText(nil)
    // keeps the 卡.
    RunChunk(R"(text:SetText('\191\168', true) text:SetText(nil) text:SetColor(0, 256, 255) text:SetFont('Other', 20)
                text:SetDockType(2) text:SetReadOnly(false) text:SetIMEKeyBoardType(1) text:SetDimensions(50, 60))");
    EXPECT_EQ(Call("text:GetText(true), text:GetFont(), text:GetDockType(), text:IsReadOnly(), text:GetColor()"),
              "卡 Other 2 false 0 0 255");
    EXPECT_EQ(field.getContentSize(), (engine::Size{50, 60}));
    EXPECT_THAT(Call("text:SetFont('x')"), testing::HasSubstr("'CLuaUI_Text::SetFont' Param 3 is not Number."));
    RunChunk("text:SetFont('Other', 20.000004)");
    EXPECT_EQ(widget->GetFontSize(), 20) << "so close a size is the same";
}

TEST_F(Text, RichTextModeShowsWrappedColouredText) {
    ShowText({{"FontSize", "40"}, {"TextDockType", "LeftTop"}});
    RunChunk(
        "text:SetMultiLineEnable(true) text:SetMultiTextWidth(80) text:SetText('#cFF0000红色#c00FF00绿色', false, "
        "true)");
    const Canvas& canvas = Draw();
    // y grows upwards and a line holds two characters of 40, so the red pair lies in the upper
    // band and the green one below.
    EXPECT_GT(canvas.Count(kRed, {{100, 152}, {80, 48}}), 200);
    EXPECT_GT(canvas.Count(kGreen, {{100, 100}, {80, 52}}), 200);
}

TEST_F(Text, AFieldIsMadeWithItsTextOrAsRichText) {
    // The text passed here is stored as content, so getText returns it, unlike a placeholder.
    const engine::Ref<UITextFieldTTF> field = UITextFieldTTF::textFieldWithPlaceHolder("typed", "Other", 30);
    EXPECT_EQ(field->getText(), "typed");
    EXPECT_EQ(field->getString(), "typed");
    EXPECT_EQ(field->getStyle().fontName, "Other");
    EXPECT_EQ(field->getStyle().fontSize, 30);

    const engine::TextStyle style{"Arial", 40};
    const float line = engine::measureText("A", style).height;
    field->setMultiLineEnable(true);
    field->initWithMultiString("#cFF0000红色#c00FF00绿色", style.fontName, style.fontSize, 80);
    EXPECT_EQ(field->getText(), "#cFF0000红色#c00FF00绿色");
    EXPECT_EQ(field->getStyle().align, engine::TextAlign::Left);
    EXPECT_EQ(field->getContentSize().height, 2 * line) << "two characters to a line";
    EXPECT_LE(field->getContentSize().width, 80);
}

TEST_F(Text, ATextSetBeforeAnyWindowWasShownAppearsWithItsWindow) {
    CUIInterface& window = Load(Widget("UIText", "text", {{}, {100, 40}}, {{"Text", "layout"}}));
    // The widget is not set up yet. It keeps the text until the window enters the scene, where it
    // wins over the one from the layout.
    RunChunk("text:SetText('early')");
    EXPECT_EQ(Call("text:GetText()"), "");
    scene().addChild(&window);
    EXPECT_EQ(Call("text:GetText()"), "early");
}

}  // namespace
}  // namespace tavimor::test
