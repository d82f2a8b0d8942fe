#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/xml/sax_parser.h"

// Skeleton files: UTF-8 XML with a part tree, transform keys and one skin, or with one of these blocks alone.
namespace tavimor {

class CSkeletonKeyFrameData;

namespace CSkeletonDataSerializerImpl {

// The file name up to the first occurrence of the extension; empty when it has none.
std::string GetNameFromPath(std::string_view path, std::string_view extension = ".sdp");

// Merges the file into the skeleton, by tag and frame. After a failure the skeleton keeps what was read before it.
bool ReadSkeletonParts(CSkeletonKeyFrameData& skeleton, const std::string& path, std::string_view skin);
// The same of a document in memory, for a caller that reports the fault itself: nothing when it was read whole.
std::optional<engine::XmlFault> ReadSkeletonDocument(CSkeletonKeyFrameData& skeleton, std::string_view document,
                                                     std::string_view skin);

// False when the file cannot be written.
bool WriteSkeletonTree(const CSkeletonKeyFrameData& skeleton, const std::string& path);
bool WriteSkeletonAction(const CSkeletonKeyFrameData& skeleton, const std::string& path);
bool WriteSkeletonSkin(const CSkeletonKeyFrameData& skeleton, std::string_view skin, const std::string& path);
bool WriteSkeletonParts(const CSkeletonKeyFrameData& skeleton, std::string_view skin, const std::string& path);

}  // namespace CSkeletonDataSerializerImpl
}  // namespace tavimor
