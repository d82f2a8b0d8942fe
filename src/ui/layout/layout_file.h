#pragma once

#include <string>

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

// False for a missing or malformed file; what was read up to the fault stays in `data`. A node of an unknown type is
// left out with everything in it.
bool ReadData(CUIInterfaceData& data, const std::string& path);

// For tools; the game never saves a layout.
[[nodiscard]] bool WriteData(const CUIInterfaceData& data, const std::string& path);

}  // namespace tavimor
