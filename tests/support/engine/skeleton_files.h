#pragma once

#include <string_view>

namespace tavimor::test {

// One second at 4 frames a second. "body" moves from (10, 10) to (30, 10) and turns from red.png to green.png at
// frame 2. Its child "hand" is listed first, so it is drawn below; it shows blue.png, 2 to the right and 2 up.
constexpr std::string_view kWalkerSkeleton = R"(<SkeletonParts version="1.0">
  <SkeletonTree>
    <NodeName Tag="7" Name="hand"/><NodeName Tag="3" Name="body"/>
    <NodeTier Tag="7" ParentTag="3"/><NodeTier Tag="3" ParentTag="-1"/>
  </SkeletonTree>
  <SkeletonAction TotalFrame="4" Rate="4">
    <NodeData Tag="7"><FrameData Frame="0" PosX="2" PosY="2" ScaleX="1" ScaleY="1"/></NodeData>
    <NodeData Tag="3">
      <FrameData Frame="0" PosX="10" PosY="10" ScaleX="1" ScaleY="1"/>
      <FrameData Frame="4" PosX="30" PosY="10" ScaleX="1" ScaleY="1"/>
    </NodeData>
  </SkeletonAction>
  <SkeletonSkin>
    <KeyFrameAnim Tag="7"><FrameData Frame="0" Name="blue.png"/></KeyFrameAnim>
    <KeyFrameAnim Tag="3"><FrameData Frame="0" Name="red.png"/><FrameData Frame="2" Name="green.png"/></KeyFrameAnim>
  </SkeletonSkin>
</SkeletonParts>)";

}  // namespace tavimor::test
