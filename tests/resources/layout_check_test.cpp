#include <fmt/format.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ranges>

#include "crypto/key_file.h"
#include "packed_game.h"

namespace tavimor::test {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// A layout of these widgets, one to a line from line 2, each `Type Name` followed by its properties, `Name=Value`.
std::string LayoutOf(const std::vector<std::vector<std::string>>& widgets) {
    std::string text = "<UIWindow PlatformSize=\"w:640 h:960\">\n";
    for (const std::vector<std::string>& widget : widgets) {
        const size_t space = widget[0].find(' ');
        text += "<UINode Type=\"" + widget[0].substr(0, space) + "\"";
        if (space != std::string::npos) text += " Name=\"" + widget[0].substr(space + 1) + "\"";
        text += ">";
        for (size_t at = 1; at < widget.size(); ++at) {
            const size_t equals = widget[at].find('=');
            text += "<Property Name=\"" + widget[at].substr(0, equals) + "\" Value=\"" + widget[at].substr(equals + 1) +
                    "\"/>";
        }
        text += "</UINode>\n";
    }
    return text + "</UIWindow>\n";
}

// A picture sheet of these frames, whose own picture is `picture`.
std::string SheetOf(const std::vector<std::string>& frames, const std::string& picture) {
    std::string text = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    for (const std::string& frame : frames)
        text += "<key>" + frame + "</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>\n";
    return text + "</dict>\n<key>metadata</key><dict>\n<key>textureFileName</key><string>" + picture +
           "</string></dict>\n</dict></plist>\n";
}

const std::string kTextureSets =
    "<TextureSet><Global><PListSet TextureName=\"listed.png\" PlistName=\"ui/sheet.plist\"/>"
    "<PListSet TextureName=\"lost.png\" PlistName=\"ui/gone.plist\"/>"
    "<PListSet TextureName=\"left.png\" PlistName=\"ui/sheet.plist\"/></Global>"
    "<Language Name=\"en\"><PListSet TextureName=\"english.png\" PlistName=\"ui/sheet.plist\"/>"
    "<PListSet TextureName=\"hello.png\" PlistName=\"ui/english.plist\"/></Language>"
    "</TextureSet>\n";

// What the packer says of the game, a line each, without the path of its folder, and without the notes on the columns
// that the smallest game's window table stops before; and whether it refused it, exiting with 1, or packed, with 0.
struct Said {
    bool refused = false;
    std::vector<std::string> lines;
};

Said PackOf(const TempDir& game) {
    const TempDir output;
    EXPECT_TRUE(SaveKeyFile(*InstalledKeys(), output.Path("keys.txt")));
    const std::string command =
        "cd '" + output.Path() + "' && '" TAVIMOR_PACK "' '" + game.Path() + "' app.zip --keys keys.txt 2>said";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << status;
    Said said{WEXITSTATUS(status) == 1, {}};
    const std::string prefix = "tavimor-pack: " + game.Path();
    for (const auto line : std::views::split(output.Read("said"), '\n')) {
        const std::string text(line.begin(), line.end());
        if (text.empty() || text.ends_with("so the library reads it as 0")) continue;
        said.lines.push_back(text.starts_with(prefix) ? text.substr(prefix.size()) : text);
    }
    return said;
}

using LayoutCheck = PackedGame;

// Each name that a layout gives is read as the game reads it: a fault where the game can never do as the layout says,
// and a note where files/ lacks a picture or a property is a slip away from the widget's own.
TEST_F(LayoutCheck, WhatALayoutNamesIsFoundAsTheGameFindsIt) {
    const std::string png = PngOf({"R"});
    const std::string lookedFor = "by its name without folders";
    const struct {
        Files files;
        bool refused;
        std::vector<std::string> lines;
    } kCases[] = {
        // Two widgets of one name, and two without one.
        {{{"files/Window.xml",
           LayoutOf({{"UIText heading"}, {"UICustom box"}, {"UITexture heading"}, {"UIText"}, {"UISpriteButton"}})}},
         true,
         {"files/Window.xml:4: the UITexture heading has the name of the widget at line 2, so the game shows a \"Lua "
          "Error\" box as it builds the window, and a script finds only the one at line 2 by the name",
          "files/Window.xml:6: the UISpriteButton without a name has no name, as the widget at line 5 has none, so "
          "the game shows a \"Lua Error\" box as it builds the window, and a script finds only the one at line 5 by "
          "the name"}},
        // The game looks for a widget's picture by its name without folders, where a GBK character may end in a
        // backslash; a side bar's by its whole name.
        {{{"files/icons/star.png", png},
          {"files/誠.png", png},
          {"files/bars/bar.png", png},
          {"files/Window.xml", LayoutOf({{"UITexture sky", "Image=icons/star.png"},
                                         {"UISpriteButton ok", "NormalImage=star.png", "SelelctImage=誠.png"},
                                         {"UISliderBar volume", "CapImage=icons\\star.png", "BtnImage=bars/bar.png"},
                                         {"UIActionBtn drag", "Image=誠.png"},
                                         {"UIList rows", "SideBarFile=bars/bar.png", "SideBarBaseFile=誠.png"}})}},
         true,
         {"files/Window.xml:2: the UITexture sky names the picture \"icons/star.png\", which the game looks for as "
          "\"star.png\", " +
              lookedFor + ", where files/ has only \"icons/star.png\"; put it at \"files/star.png\"",
          "files/Window.xml:3: the UISpriteButton ok names the picture \"star.png\", which the game looks for as "
          "\"star.png\", " +
              lookedFor + ", where files/ has only \"icons/star.png\"; put it at \"files/star.png\"",
          "files/Window.xml:3: the UISpriteButton ok names the picture \"誠.png\", which the game looks for as "
          "\".png\": it "
          "takes the text after the last slash or backslash, and in GBK a character of the name ends in a backslash",
          "files/Window.xml:4: the UISliderBar volume names the picture \"icons\\star.png\", which the game looks for "
          "as \"star.png\", " +
              lookedFor + ", where files/ has only \"icons/star.png\"; put it at \"files/star.png\"",
          "files/Window.xml:4: the UISliderBar volume names the picture \"bars/bar.png\", which the game looks for as "
          "\"bar.png\", " +
              lookedFor + ", where files/ has only \"bars/bar.png\"; put it at \"files/bar.png\"",
          "files/Window.xml:5: the UIActionBtn drag names the picture \"誠.png\", which the game looks for as "
          "\".png\": it "
          "takes the text after the last slash or backslash, and in GBK a character of the name ends in a "
          "backslash"}},
        // A window takes its name from the text after the last backslash, also of a layout that a script opens.
        {{{"files/誠.xml", LayoutOf({})}, {"files/a誠b.xml", LayoutOf({})}, {"files/誠/主.xml", LayoutOf({})}},
         true,
         {"files/a誠b.xml: is a layout whose window the game names b, not a誠b: it names a window by the text after "
          "the last slash or backslash, and in GBK a character of the name ends in a backslash",
          "files/誠.xml: is a layout that the game takes for none: it names a window by the text after the last slash "
          "or backslash, and in GBK a character of the name ends in a backslash"}},
        // A sheet, a particle list and a bitmap font name their pictures in UTF-8.
        {{{"files/fx/sheet.plist", SheetOf({"a.png"}, "星.png")},
          {"files/fx/星.png", png},
          {"files/fx/burst.plist",
           "<plist><dict><key>maxParticles</key><integer>9</integer>\n<key>textureFileName</key>"
           "<string>火.png</string></dict></plist>"},
          {"files/digits.fnt", "common lineHeight=52\npage id=0 file=\"数字.png\"\nchar id=48 page=0\n"}},
         true,
         {"files/digits.fnt:2: names the picture \"数字.png\", which the game asks for by these bytes, in UTF-8, where "
          "files/ holds every file under its name in GBK, so it finds none; give the picture a name in ASCII",
          "files/fx/burst.plist:2: names the picture \"火.png\", which the game asks for by these bytes, in UTF-8, "
          "where files/ holds every file under its name in GBK, so it finds none; give the picture a name in ASCII",
          "files/fx/sheet.plist:7: names the picture \"星.png\", which the game asks for by these bytes, in UTF-8, "
          "where files/ holds every file under its name in GBK, so it finds none; give the picture a name in ASCII"}},
        // What a later package may bring is noted; a sheet's frame is found where the texture-set file lists the
        // sheet for all languages, and by its exact name, a file in any case, and one of the assets by its exact
        // name. A frame listed for one language alone is never found, as the packaged game has no language, nor
        // one that its listed sheet lacks, even beside a file of its name.
        {{{"files/TexturePListConfig.xml", kTextureSets},
          {"files/ui/sheet.plist", SheetOf({"listed.png", "english.png", "beside.png"}, "sheet.png")},
          {"files/ui/sheet.png", png},
          {"files/ui/english.plist", SheetOf({"hello.png"}, "sheet.png")},
          {"files/other.plist", SheetOf({"unlisted.png"}, "gone.png")},
          {"files/close.png", png},
          {"files/left.png", png},
          {"assets/star.png", png},
          {"files/Window.xml", LayoutOf({{"UITexture a", "Image=nothere_button.png", "FlipX=True"},
                                         {"UISpriteButton b", "NormalImage=listed.png", "SelelctImage=english.png",
                                          "DisableImage=deep/nope.png"},
                                         {"UITexture c", "Image=ui/beside.png"},
                                         {"UITexture d", "Image=Close.PNG"},
                                         {"UITexture e", "Image=star.png"},
                                         {"UITexture f", "Image=unlisted.png"},
                                         {"UINotePad g", "SideBarFile=ui/sheet.png", "SideBarBaseFile=base.png"},
                                         {"UITexture h", "Image=Listed.png"},
                                         {"UITexture i", "Image=hello.png"},
                                         {"UITexture j", "Image=lost.png"},
                                         {"UITexture k", "Image=left.png"}})}},
         false,
         {"files/Window.xml:2: the UITexture a names the picture \"nothere_button.png\", which neither files/ nor a "
          "picture sheet holds",
          "files/Window.xml:3: the UISpriteButton b names the picture \"deep/nope.png\", which the game looks for as "
          "\"nope.png\", " +
              lookedFor + ", and which neither files/ nor a picture sheet holds",
          "files/Window.xml:7: the UITexture f names the picture \"unlisted.png\", which files/ holds only as a frame "
          "of \"other.plist\", a sheet that TexturePListConfig.xml does not list; the game finds the frames of the "
          "listed sheets alone",
          "files/Window.xml:8: the UINotePad g names the picture \"base.png\", which files/ lacks",
          "files/Window.xml:9: the UITexture h names the picture \"Listed.png\", which files/ holds only as the frame "
          "\"listed.png\" of \"ui/sheet.plist\", where case counts",
          "files/Window.xml:10: the UITexture i names the picture \"hello.png\", which TexturePListConfig.xml lists "
          "only for the language en, where the packaged game takes the sheets listed for all languages alone",
          "files/Window.xml:11: the UITexture j names the picture \"lost.png\", which TexturePListConfig.xml puts in "
          "the sheet \"ui/gone.plist\", which files/ lacks; the game looks for the picture there alone",
          "files/Window.xml:12: the UITexture k names the picture \"left.png\", which TexturePListConfig.xml puts in "
          "the sheet \"ui/sheet.plist\", which has no such frame; the game looks for the picture there alone",
          "files/other.plist:7: names the picture \"gone.png\", but files/ has no \"gone.png\""}},
        // A property that the widget lacks is noted where one of its own is a slip away, and ignored otherwise, as
        // a team may give its own; a widget of no type has its own line.
        {{{"files/Window.xml",
           LayoutOf({{"UIText title", "FontSzie=30", "fontsize=30", "Image=a.png", "RelativePos=x:1 y:1"},
                     {"UISpriteButton ok", "SelectImage=", "Imge=", "Designer=Ann"},
                     {"UINotePad pad", "PushUp=True", "TextAligment=Left", "Visibel=False"}})}},
         false,
         {"files/Window.xml:2: the UIText title has no property FontSzie, which the game ignores; the nearest that "
          "it has is FontSize",
          "files/Window.xml:2: the UIText title has no property fontsize, which the game ignores; the nearest that "
          "it has is FontSize",
          "files/Window.xml:3: the UISpriteButton ok has no property SelectImage, which the game ignores; the "
          "nearest that it has is SelelctImage",
          "files/Window.xml:4: the UINotePad pad has no property TextAligment, which the game ignores; the nearest "
          "that it has is TextAlignment",
          "files/Window.xml:4: the UINotePad pad has no property Visibel, which the game ignores; the nearest that "
          "it has is Visible"}},
    };
    for (const auto& [files, refused, lines] : kCases) {
        const TempDir game;
        WriteSmallestGame(game);
        for (const auto& [name, content] : files) game.Write(name, content);
        SCOPED_TRACE(files.back().first);
        const Said said = PackOf(game);
        EXPECT_EQ(said.refused, refused);
        EXPECT_EQ(said.lines, lines);
    }
}

// A copy of the sample as the build assembles it, with its art.
void CopySample(const TempDir& game) {
    std::filesystem::copy(SAMPLE_GAME, game.Path(), std::filesystem::copy_options::recursive);
}

// Replaces the first `from` of the game's file with `to`, and gives the line that it stands on.
int Change(const TempDir& game, const std::string& file, const std::string& from, const std::string& to) {
    std::string text = game.Read(file);
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << file << " has no " << from;
    if (at == std::string::npos) return 0;
    text.replace(at, from.size(), to);
    game.Write(file, text);
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(at), '\n')) + 1;
}

// Every file that a widget, a skeleton's frame or a table's cell names is looked for as the game looks for it, and
// one that it would not find is noted with the file, its line, what names it and the nearest name that is there.
TEST_F(LayoutCheck, EveryFileThatTheGameNamesIsFoundAsTheGameFindsIt) {
    const TempDir game;
    CopySample(game);
    game.Write("files/Extra.xml", LayoutOf({{"UISkeleton a", "SkeletonFile=knight_idel.sdp"},
                                            {"UISkeleton b", "SkeletonFile=knight_idle.SDP"},
                                            {"UISkeleton c", "SkeletonFile=knight_idle.sdp"},
                                            {"UIEffect d", "EffectFile=chear.plist"},
                                            {"UIText e", "Font=fonts/title.ttf"},
                                            {"UINotePad f", "Font=Arial"},
                                            {"UIFloatPad g", "Font=Title.TTF"}}));
    const int frame = Change(game, "files/knight_idle.sdp", "Name=\"knight_head.png\"", "Name=\"knight_hed.png\"");
    const int shop = Change(game, "tables/shop.tsv", "icon_potion.png", "icon_poton.png");
    // Found by the name without folders, as a widget's picture is.
    Change(game, "tables/item.tsv", "icon_elixir.png", "icons/icon_elixir.png");
    const int card = Change(game, "tables/cards.tsv", "ranger_card.png", "ranger_crad.png");
    const int sound = Change(game, "tables/audio.tsv", "hit.wav", "hit .wav");

    const Said said = PackOf(game);
    EXPECT_FALSE(said.refused);
    EXPECT_EQ(
        said.lines,
        (std::vector<std::string>{
            "files/Extra.xml:2: the UISkeleton a names the skeleton \"knight_idel.sdp\", which files/ lacks; the "
            "nearest name there is \"knight_idle.sdp\"",
            "files/Extra.xml:3: the UISkeleton b names the skeleton \"knight_idle.SDP\", which the game takes "
            "for none: it names a skeleton by the text before .sdp in the file's name, where case counts",
            "files/Extra.xml:5: the UIEffect d names the effect \"chear.plist\", which files/ lacks; the nearest "
            "name there is \"cheer.plist\"",
            "files/Extra.xml:6: the UIText e names the font \"fonts/title.ttf\", which files/ lacks",
            "files/Extra.xml:8: the UIFloatPad g names the font \"Title.TTF\", which the game takes for the family "
            "of an installed font and so draws in another: it reads a font from a file only where the name ends in "
            ".ttf, where case counts",
            fmt::format("files/knight_idle.sdp:{}: a frame of the skeleton names the picture \"knight_hed.png\", "
                        "which neither files/ nor a picture sheet holds; the nearest name there is "
                        "\"knight_head.png\"",
                        frame),
            fmt::format("tables/audio.tsv:{}: file of row 2 names the sound \"hit .wav\", which files/ lacks; the "
                        "nearest name there is \"hit.wav\"",
                        sound),
            fmt::format("tables/cards.tsv:{}: headicon_coord of row 2 names the picture \"ranger_crad.png\", "
                        "which neither files/ nor a picture sheet holds; the nearest name there is "
                        "\"ranger_card.png\"",
                        card),
            fmt::format("tables/shop.tsv:{}: icon of row 0 names the picture \"icon_poton.png\", which neither "
                        "files/ nor a picture sheet holds; the nearest name there is \"icon_potion.png\"",
                        shop),
        }));
}

// What editors and hands leave in a layout, and a window's script with no statement, pack with a line each that says
// what the game will do; a layout that names a file of files/ that the packer leaves out says why.
TEST_F(LayoutCheck, WhatEditorsLeaveIsNotedWithWhatTheGameDoes) {
    const TempDir game;
    CopySample(game);
    const int visible = Change(game, "files/Login.xml", "<Property Name=\"AbsolutePos\" Value=\"x:0 y:710\"/>",
                               "<Property Name=\"Visible\" Value=\"true\"/>");
    const int readOnly = Change(game, "files/Login.xml", "<Property Name=\"FontSize\" Value=\"28\"/>",
                                "<Property Name=\"ReadOnly\" Value=\"1\"/>");
    const int miscased = Change(game, "files/Login.xml", "<Property Name=\"Image\" Value=\"title.png\"/>",
                                "<Property name=\"Image\" value=\"title.png\"/>");
    const int hidden = Change(game, "files/Login.xml", "Value=\"valley.jpg\"", "Value=\".valley.jpg\"");
    std::filesystem::copy_file(game.Path("files/valley.jpg"), game.Path("files/.valley.jpg"));
    game.Write("scripts/Settings.lua", "-- nothing yet\n--[[ nor here ]]\n");

    const Said said = PackOf(game);
    EXPECT_FALSE(said.refused);
    const std::string kFalse =
        ", which the game reads as False: it takes True alone for true, where case counts; "
        "write True or False";
    EXPECT_EQ(said.lines,
              (std::vector<std::string>{
                  fmt::format("files/Login.xml:{}: the UITexture backdrop names the picture \".valley.jpg\", which "
                              "files/ holds, but the packer leaves out every file whose name or folder begins with a "
                              "dot; rename it",
                              hidden),
                  fmt::format("files/Login.xml:{}: the UITexture title has Visible \"true\"{}", visible, kFalse),
                  fmt::format("files/Login.xml:{}: the UITexture title has a property written with name and value, "
                              "which the game ignores: it reads the attributes Name and Value alone, where case counts",
                              miscased),
                  fmt::format("files/Login.xml:{}: the UIText subtitle has ReadOnly \"1\"{}", readOnly, kFalse),
                  "scripts/Settings.lua: holds no statement, only comments or nothing, so the game shows a \"Lua "
                  "Error\" box at every start: it runs the script for window 8, and Settings_Init is nil",
              }));

    // A name with a space after it shows the space, and a node's type in lower case is no type to the game.
    Change(game, "tables/ui.tsv", "1\tLogin.xml\t", "1\tLogin.xml \t");
    game.Write("files/Extra.xml", "<UIWindow>\n<UINode type=\"UITexture\" name=\"x\"/>\n</UIWindow>\n");
    const Said refused = PackOf(game);
    EXPECT_TRUE(refused.refused);
    EXPECT_THAT(refused.lines, testing::Contains("files/Extra.xml:2: the node names its type with the attribute type, "
                                                 "which the game does not read, so it leaves out this node and all in "
                                                 "it: it reads Type alone, where case counts"));
    EXPECT_THAT(
        refused.lines,
        testing::Contains("tables/ui.tsv:3: window 1 names the layout \"Login.xml \", which files/ lacks; the nearest "
                          "name there is \"Login.xml\""));
}

}  // namespace
}  // namespace tavimor::test
