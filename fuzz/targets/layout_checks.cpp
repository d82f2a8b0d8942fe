#include <fmt/core.h>

#include <array>

#include "pack/game_check.h"
#include "pack/layout_names.h"
#include "pack/picture_check.h"
#include "support/files.h"
#include "target.h"

namespace tavimor::fuzz {
namespace {

// Form feeds part the input into the files of files/ that name pictures, as a designer's editors wrote them: the
// texture-set file, a picture sheet, two layouts and a bitmap font. The packer checks what each names, once all are
// known, as it does after reading the game folder.
constexpr char kPart = '\f';
constexpr std::array<std::string_view, 5> kNames = {"TexturePListConfig.xml", "ui/sheet.plist", "Window.xml",
                                                    "items/Item.xml", "digits.fnt"};
// Files that the parts may find, as a layout or a sheet names them.
constexpr std::array<std::string_view, 3> kPictures = {"close.png", "ui/sheet.png", "icons/star.png"};

class LayoutChecks : public Target {
    std::vector<Bytes> Seeds() override {
        return {
            ToBytes("<TextureSet><Global><PListSet TextureName=\"listed.png\" PlistName=\"ui/sheet.plist\"/>"
                    "</Global><Language Name=\"en\"><PListSet TextureName=\"en.png\" PlistName=\"ui/sheet.plist\"/>"
                    "</Language></TextureSet>\f"
                    "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n"
                    "<key>listed.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>\n"
                    "</dict>\n<key>metadata</key><dict>\n<key>textureFileName</key><string>sheet.png</string>"
                    "</dict>\n</dict></plist>\n\f"
                    "<UIWindow PlatformSize=\"w:640 h:960\">\n"
                    "<UINode Type=\"UITexture\" Name=\"a\"><Property Name=\"Image\" Value=\"listed.png\"/>"
                    "<Property Name=\"FontSzie\" Value=\"3\"/></UINode>\n"
                    "<UINode Type=\"UISpriteButton\" Name=\"a\"><Property Name=\"NormalImage\" Value=\"star.png\"/>"
                    "<Property Name=\"DisableImage\" Value=\"Close.PNG\"/></UINode>\n"
                    "<UINode Type=\"UINotePad\" Name=\"c\"><Property Name=\"SideBarFile\" Value=\"ui/sheet.png\"/>"
                    "</UINode>\n</UIWindow>\n\f"
                    "<UIWindow><UINode Type=\"UIText\" Name=\"t\"><Property Name=\"Font\" Value=\"x.ttf\"/>"
                    "</UINode></UIWindow>\f"
                    "common lineHeight=52\npage id=0 file=\"数字.png\"\nchar id=48 page=0\n")};
    }

    void Run(ByteView input) override {
        pack::AppContents contents{PackageKey{}};
        pack::Layouts layouts;
        pack::Pictures pictures(folder_.Path("game/files"));
        pack::Faults faults;
        std::vector<std::string> notes;
        for (const std::string_view picture : kPictures) contents.AddEntry(std::string(picture));
        std::string_view rest = AsText(input);
        for (const std::string_view name : kNames) {
            const std::string_view text = rest.substr(0, rest.find(kPart));
            rest.remove_prefix(std::min(text.size() + 1, rest.size()));
            const std::string entry = contents.AddEntry(std::string(name));
            const std::string path = folder_.Write(fmt::format("game/files/{}", name), text);
            // The package cannot hold an empty file, which the packer refuses before it reads it.
            if (text.empty()) continue;
            layouts.Add(entry, path, CheckLayout(text), faults);
            pictures.Add(std::string(name), entry, path, text);
        }
        pack::CheckLayouts(layouts, pictures, contents, faults, notes);
        pictures.CheckInsideFiles(contents, faults, notes);
    }

    test::TempDir folder_;
};

const bool kRegistered = Register<LayoutChecks>("layout_checks");

}  // namespace
}  // namespace tavimor::fuzz
