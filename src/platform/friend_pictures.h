#pragma once

#include <string>
#include <string_view>

namespace tavimor {

// Starts fetching a picture into the writable folder, and returns the name that it will have there once
// GED_FACEBOOK_DOWNLOAD_FRIEND_PIC_SUCCESS has come. Empty, with nothing fetched, unless the address is a web address
// that ends in a plain picture name: no other file of that folder can be overwritten this way. Main thread only.
std::string RequestHttpImage(std::string_view url);

}  // namespace tavimor
