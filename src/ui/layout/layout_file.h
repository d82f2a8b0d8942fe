#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/sax_parser.h"
#include "ui/layout/interface_data.h"

// Layout files: XML in UTF-8, in which nested nodes are child widgets.
//
//     <UIWindow PlatformSize="w:640 h:960">
//       <UINode Type="UITexture" Name="Backdrop">
//         <Property Name="Image" Value="sky.png"/>
//         <UINode .../>
//       </UINode>
//     </UIWindow>
namespace tavimor {

inline constexpr std::string_view kLayoutRoot = "UIWindow";

// False for a missing or malformed file; what was read up to the fault stays in `data`. A node of an unknown type is
// left out with everything in it.
bool ReadData(CUIInterfaceData& data, const std::string& path);

struct LayoutCheck {
    std::string root;  // the root element's name; empty when the document has none
    // Each node that the game leaves out for its type, in the order of the text, then the fault that ends the read.
    std::vector<engine::XmlFault> faults;
    // The widgets as the game reads them, and the line of each one's node, by the record's tag.
    CUIInterfaceData data;
    std::map<int32_t, int> nodeLines;
    // Each property that applies to a widget, in the order of the text.
    struct Written {
        int32_t tag = 0;
        int line = 0;
        std::string name;
        std::string value;
        std::vector<std::string> attributes;  // the names of the element's attributes, as written
    };
    std::vector<Written> properties;
};

// Reads a layout as the game would, without logging, for a tool that finds what the game would not read as written.
LayoutCheck CheckLayout(std::string_view document);

// For tools; the game never saves a layout.
[[nodiscard]] bool WriteData(const CUIInterfaceData& data, const std::string& path);

}  // namespace tavimor
