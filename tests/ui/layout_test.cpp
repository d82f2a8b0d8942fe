/*
 * Checks the layout data in three layers. Records take properties as name and value texts and
 * write them back in a normal form; ReadData and WriteData turn files into trees of such records,
 * linked by tags, and back; the cache keeps one layout per key. Tags keep counting up from one
 * layout to the next, so the tests work with a tree's first tag or with offsets and never with
 * fixed numbers.
 */
#include <gmock/gmock.h>

#include <clocale>
#include <cstdlib>

#include "support/files.h"
#include "support/log_capture.h"
#include "ui/layout/data_cache.h"
#include "ui/layout/layout_file.h"

namespace tavimor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The properties that come first in the output of every kind. OwnProperties skips this many, so a
// record must write at least as many, and a new common property means raising the number.
constexpr size_t kCommonProperties = 6;

// "name=value" for the properties of the record's own kind.
std::vector<std::string> OwnProperties(CUIBaseData& record) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : record.OutputData()) lines.push_back(name + "=" + value);
    return {lines.begin() + kCommonProperties, lines.end()};
}

// The tree as "name(children)".
std::string Outline(const CUIInterfaceData& data, const std::vector<int32_t>& tags) {
    // Walks the tags depth first, in the order listed. Every tag must still have its record, as
    // the lookup's result is used unchecked; a tree with a removed record has to be written and
    // read again first.
    std::string outline;
    for (const int32_t tag : tags) {
        const auto record = data.GetUIDataByTag(tag);
        outline += record->name + "(" + Outline(data, record->childTags) + ")";
    }
    return outline;
}

TEST(LayoutProperties, ValuesAreReadLeniently) {
    // A value that cannot be read falls back instead of failing. True must be spelled exactly, so
    // "true" gives False. Colours keep their low byte: 300 - 256 = 44, and -1 becomes 255. Parts
    // left out become 0, except the shadow's angle of -45. Names unknown to a property give its
    // default, even if another property knows them, as with Left for PushAlignment. PushUp is read
    // as another way to set PushAlignment.
    const struct {
        UINodeType type;
        CUIDataInput given;
        CUIDataInput written;
    } cases[] = {
        {UINodeType::Custom, {"Visible", "true"}, {"Visible", "False"}},
        {UINodeType::Custom, {"AbsolutePos", "x:5.5"}, {"AbsolutePos", "x:5.500000 y:0.000000"}},
        {UINodeType::Custom, {"DockType", "Nowhere"}, {"DockType", "LeftBottom"}},
        {UINodeType::Text, {"FontSize", " 12.5pt"}, {"FontSize", "12.500000"}},
        {UINodeType::Text, {"FontSize", "big"}, {"FontSize", "0.000000"}},
        {UINodeType::Text, {"TextColor", "r=300, g=-1, b=7"}, {"TextColor", "r=44, g=255, b=7"}},
        {UINodeType::Text, {"TextColor", "r=10"}, {"TextColor", "r=10, g=0, b=0"}},
        {UINodeType::Text,
         {"TextShadow", "r=1,g=2,   b=3, width=3"},
         {"TextShadow", "r=1, g=2, b=3, width=3.000000, angle=-45.000000"}},
        {UINodeType::NotePad, {"PushUp", "True"}, {"PushAlignment", "Up"}},
        {UINodeType::NotePad, {"PushAlignment", "Left"}, {"PushAlignment", "Down"}},
        {UINodeType::NotePad, {"TextAlignment", "Up"}, {"TextAlignment", "Center"}},
    };
    for (const auto& [type, given, written] : cases) {
        // A new record for each case keeps one case's values out of the next.
        const auto record = CreateUIDataByType(type);
        record->InputData(given);
        EXPECT_THAT(record->OutputData(), testing::Contains(written)) << given.name << "=" << given.value;
    }
}

// The Java side may put the process in a locale whose decimal mark is a comma. Layouts keep theirs a point.
TEST(LayoutProperties, NumbersReadAlikeInALocaleWithADecimalComma) {
    const test::TempDir dir;
    // Builds the locale in the temporary folder, so that the test does not depend on which locales
    // are installed, just on the sources for them.
    if (std::system(("localedef -i de_DE -f UTF-8 " + dir.Path("de_DE.UTF-8") + " 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "this machine has no source for a locale with a decimal comma";
    }
    // The path has to be set before setlocale looks for the locale there.
    setenv("LOCPATH", dir.Path().c_str(), 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    // Proves that the comma is really in force; otherwise the cases below would pass without
    // testing anything.
    ASSERT_EQ(std::strtod("2,5", nullptr), 2.5);

    const struct {
        UINodeType type;
        CUIDataInput given;
        CUIDataInput written;
    } cases[] = {
        {UINodeType::Custom, {"AbsolutePos", "x:5.5 y:2.25"}, {"AbsolutePos", "x:5.500000 y:2.250000"}},
        {UINodeType::Custom, {"AbsoluteSize", "w:30.5 h:4.75"}, {"AbsoluteSize", "w:30.500000 h:4.750000"}},
        {UINodeType::Text, {"FontSize", "12.5"}, {"FontSize", "12.500000"}},
        {UINodeType::Text,
         {"TextShadow", "r=1, g=2, b=3, width=2.5, angle=30.5"},
         {"TextShadow", "r=1, g=2, b=3, width=2.500000, angle=30.500000"}},
    };
    for (const auto& [type, given, written] : cases) {
        const auto record = CreateUIDataByType(type);
        record->InputData(given);
        EXPECT_THAT(record->OutputData(), testing::Contains(written)) << given.name << "=" << given.value;
    }
    // The locale holds for the whole process, so it must be put back for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
}

TEST(LayoutProperties, DefaultsAreWrittenInOrderAndForeignPropertiesIgnored) {
    CUIData_Text text;
    // A rim of width 1.0 is accepted but does not show up in the output, and neither does a shadow
    // that was never set.
    text.InputData({"TextRim", "r=1, g=2, b=3, width=1.0"});
    EXPECT_THAT(OwnProperties(text),
                ElementsAre("Text=", "Font=Arial", "FontSize=24.000000", "ReadOnly=True", "TextDockType=Center",
                            "TextEditType=SingleLine", "TextColor=r=255, g=255, b=255"));

    CUIData_List list;
    // A list has none of these properties; they must leave its defaults untouched.
    for (const char* name : {"Image", "RelativePos", "Nonsense"}) list.InputData({name, "x"});
    EXPECT_THAT(OwnProperties(list), ElementsAre("ItemDist=0.000000", "MatrixItemDist=0.000000", "ItemDockType=Center",
                                                 "UIListType=InColumns", "UIFile=", "SideBarFile=", "SideBarBaseFile=",
                                                 "SideBarWidth=10.000000"));
}

TEST(LayoutProperties, NamesAreHeldAsGbkAndTheTextAsUtf8) {
    CUIData_Text text;
    text.InputData({"Text", "中"});
    text.InputData({"Font", "中"});
    EXPECT_EQ(text.text, "中");
    // In GBK the character takes the two bytes D6 D0, while UTF-8, as kept in the text, takes
    // three.
    EXPECT_EQ(text.font, "\xD6\xD0");
}

TEST(LayoutProperties, IntegersAreWrittenPlainAndReadAsAtoiDoes) {
    int32_t written = -42;
    CUIDataOutput output;
    // The codec works both ways: made on an output list, it appends the field's value as text;
    // made on one input, it reads that into the field if the name matches, and returns true.
    PropertyCodec writer(output);
    writer("Count", written);
    EXPECT_THAT(output, ElementsAre(CUIDataInput{"Count", "-42"}));

    // Leading white space and a plus sign are accepted, and reading stops at the first character
    // that does not fit. Without digits the result is 0, and numbers out of range end at the
    // nearest limit.
    const std::pair<const char*, int32_t> reads[] = {
        {" 17px", 17},
        {"+5", 5},
        {"2.9", 2},
        {"px", 0},
        {"", 0},
        {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
    };
    for (const auto& [text, expected] : reads) {
        const CUIDataInput input{"Count", text};
        PropertyCodec reader(input);
        // Starts at 7, which no case expects, so that a read which leaves the field alone is
        // noticed.
        int32_t read = 7;
        EXPECT_TRUE(reader("Count", read));
        EXPECT_EQ(read, expected) << text;
    }
}

TEST(LayoutFile, NestsNodesAndSkipsUnknownOnesWhole) {
    const test::TempDir dir;
    const test::LogCapture log;
    CUIInterfaceData data;
    // The node of unknown type disappears with its child and its property: were the property
    // applied to the enclosing node, the first node would turn invisible. The Enable property
    // after the nested node must still go to the first node and not to the nested one.
    ASSERT_TRUE(ReadData(data, dir.Write("a.xml", R"(<UIWindow PlatformSize="w:640 h:960">
        <Property Name="Visible" Value="False"/>
        <UINode Type="UICustom" Name="first">
            <UINode Type="UIVideo" Name="odd">
                <Property Name="Visible" Value="False"/>
                <UINode Type="UICustom" Name="inside"/>
            </UINode>
            <UINode Type="UITexture" Name="nested"/>
            <Property Name="Enable" Value="False"/>
        </UINode>
        <UINode Type="UIList" Name="second"/>
    </UIWindow>)")));

    EXPECT_EQ(data.platformSize, (engine::Size{640, 960}));
    EXPECT_EQ(Outline(data, data.topLevelTags), "first(nested())second()");
    // Tags count on from those of the layouts read before.
    ASSERT_THAT(data.topLevelTags, testing::SizeIs(2));
    const int first = data.topLevelTags[0];
    // Tags follow the order in the file: the nested node has first + 1 and the second node first +
    // 2. Skipped nodes use up none.
    EXPECT_EQ(data.topLevelTags[1], first + 2);
    EXPECT_TRUE(data.GetUIDataByTag(first)->visible);
    EXPECT_FALSE(data.GetUIDataByTag(first)->enable);
    EXPECT_TRUE(data.GetUIDataByTag(first + 1)->enable);
    EXPECT_THAT(log.Text(), HasSubstr("UIVideo"));
}

TEST(LayoutFile, ARemovedRecordStaysListedButIsLeftOutWithItsChildren) {
    const test::TempDir dir;
    CUIInterfaceData data;
    ASSERT_TRUE(ReadData(data, dir.Write("a.xml", R"(<UIWindow PlatformSize="w:640 h:960">
        <UINode Type="UICustom" Name="first">
            <UINode Type="UITexture" Name="nested"><UINode Type="UICustom" Name="inner"/></UINode>
        </UINode>
        <UINode Type="UIList" Name="second"/>
    </UIWindow>)")));
    const int32_t first = data.topLevelTags[0];
    const int32_t nested = data.GetUIDataByTag(first)->childTags[0];

    // Removing takes out just the record. Its tag stays in the parent's list, so the writer has to
    // pass over tags without a record, and the inner node, reachable only through the removed one,
    // is left out too.
    data.RemoveUIDataByTag(nested);
    EXPECT_EQ(data.GetUIDataByTag(nested), nullptr);
    EXPECT_THAT(data.GetUIDataByTag(first)->childTags, ElementsAre(nested));
    ASSERT_TRUE(WriteData(data, dir.Path("b.xml")));
    CUIInterfaceData read;
    ASSERT_TRUE(ReadData(read, dir.Path("b.xml")));
    EXPECT_EQ(Outline(read, read.topLevelTags), "first()second()");
}

TEST(LayoutFile, EveryKindComesBackAsItWasWritten) {
    // Every kind is given all of these and ignores the ones it does not have. Chinese names,
    // quotes, angle brackets, an ampersand and a line break test the change of encoding and the
    // escaping.
    const CUIDataOutput changes = {
        {"AnchorType", "Center"},
        {"Enable", "False"},
        {"AbsolutePos", "x:1.5 y:-2"},
        {"AbsoluteSize", "w:3 h:4"},
        {"Image", "图.png"},
        {"FlipY", "True"},
        {"SelelctImage", "down.png"},
        {"Text", "<\"你好\">\n&"},
        {"Font", "黑体"},
        {"TextRim", "r=1, g=2, b=3, width=2"},
        {"UIListType", "InMatrix"},
        {"SideBarFile", "条.png"},
        {"SkeletonFile", "骨.xml"},
        {"EffectFile", "fire.plist"},
        {"PushAlignment", "Center"},
        {"FloatSpeed", "7.25"},
        {"BtnWidth", "12"},
    };
    CUIInterfaceData written;
    written.platformSize = {320, 480};
    std::vector<std::shared_ptr<CUIBaseData>> records;
    for (const char* kind : EnumNames<UINodeType>::kNames) {
        const auto record = records.emplace_back(CreateUIDataByType(EnumByName<UINodeType>(kind)));
        record->name = kind;
        for (const CUIDataInput& change : changes) record->InputData(change);
        // The first record becomes the top of the tree, marked by the parent tag -1, and the
        // others become its children. Their tags are also entered in its child list, which Outline
        // walks.
        written.AddUIData(record, record == records[0] ? -1 : records[0]->tag);
        if (record != records[0]) records[0]->childTags.push_back(record->tag);
    }

    const test::TempDir dir;
    ASSERT_TRUE(WriteData(written, dir.Path("all.xml")));
    EXPECT_THAT(dir.Read("all.xml"), testing::StartsWith(R"(<?xml version="1.0" encoding="UTF-8"?>
<UIWindow PlatformSize="w:320.000000 h:480.000000">
  <UINode Type="UICustom" Name="UICustom">
    <Property Name="AnchorType" Value="Center"/>)"));

    CUIInterfaceData read;
    ASSERT_TRUE(ReadData(read, dir.Path("all.xml")));
    ASSERT_EQ(Outline(read, read.topLevelTags), Outline(written, written.topLevelTags));
    for (const auto& record : records) {
        // The records were made in one run, so reading them back in the same order continues the
        // count: with n records, the copy of tag t has tag t + n. A record created in between
        // would shift this.
        EXPECT_EQ(read.GetUIDataByTag(record->tag + CountOf(records))->OutputData(), record->OutputData())
            << record->name;
    }
    // The writer does not create folders; it reports failure.
    EXPECT_FALSE(WriteData(written, dir.Path("no/such/folder.xml")));
}

TEST(LayoutCache, KeepsWhatTheFirstReadOfAKeyGave) {
    const test::TempDir dir;
    const test::LogCapture log;
    CUIDataCache& cache = *CUIDataCache::sharedDataCache();
    // The third line is broken XML. The node read before it is kept, and the log names file and
    // line.
    const auto* broken = cache.ReadUIInterfaceData(
        dir.Write("a/Bag.xml", "<UIWindow>\n<UINode Type='UICustom' Name='kept'/>\n<oops</UIWindow>"));

    EXPECT_THAT(log.Text(), HasSubstr("a/Bag.xml:3"));
    EXPECT_EQ(broken->name, "Bag");
    EXPECT_EQ(Outline(*broken, broken->topLevelTags), "kept()");
    // The key is the file's name without folder and extension, so both files share the key Bag,
    // and the second one is not read.
    EXPECT_EQ(cache.ReadUIInterfaceData(dir.Write("b/Bag.xml", "<UIWindow/>")), broken);
    // A file that cannot be read gives an empty layout, not null. Null comes back when the name
    // leaves no key, as in the next check.
    EXPECT_TRUE(cache.ReadUIInterfaceData(dir.Path("missing.xml"))->topLevelTags.empty());
    EXPECT_EQ(cache.ReadUIInterfaceData("ui/.xml"), nullptr);

    cache.RemoveAllData();
    // Once the cache is emptied, the same key is read anew, now from the second file, which has no
    // nodes.
    EXPECT_TRUE(cache.ReadUIInterfaceData(dir.Path("b/Bag.xml"))->topLevelTags.empty());
}

TEST(LayoutCache, GivesALayoutMadeUnderAKeyInsteadOfReadingIt) {
    const test::TempDir dir;
    CUIDataCache& cache = *CUIDataCache::sharedDataCache();
    // Looking up a key does not create a layout, and an empty key cannot have one.
    EXPECT_EQ(cache.GetUIInterfaceData("Shop"), nullptr);
    EXPECT_EQ(cache.CreateUIInterfaceData(""), nullptr);

    CUIInterfaceData* made = cache.CreateUIInterfaceData("Shop");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "Shop");
    // Creating under a key in use gives back the layout already there, so pointers to it stay
    // valid.
    EXPECT_EQ(cache.CreateUIInterfaceData("Shop"), made);
    EXPECT_EQ(cache.GetUIInterfaceData("Shop"), made);
    EXPECT_EQ(
        cache.ReadUIInterfaceData(dir.Write("ui/Shop.xml", "<UIWindow><UINode Type='UICustom' Name='a'/></UIWindow>")),
        made);
    EXPECT_TRUE(made->topLevelTags.empty()) << "the file is not read";

    cache.ReadUIInterfaceData(dir.Write("ui/Bag.xml", "<UIWindow PlatformSize='w:2 h:3'/>"));
    EXPECT_EQ(cache.GetUIInterfaceData("Bag")->platformSize, (engine::Size{2, 3}));
    EXPECT_EQ(cache.GetUIInterfaceData("ui/Bag.xml"), nullptr) << "a key, not a file name";
}

}  // namespace
}  // namespace tavimor
