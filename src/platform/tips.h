#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor {

// The short hints that the scripts show one by one, cached in the writable folder. Lives as long as the process; main
// thread only.
class CZVOfficialTips {
public:
    static CZVOfficialTips* sharedTips();

    // Loads the cache, then asks for anything newer.
    void InitTipsFromLocal();
    // The index wraps around. Empty for a negative one, and while there are no tips.
    std::string GetTipByIndex(int32_t index) const;

private:
    void requestTips();
    bool initOfficialWithData(std::string_view document);

    std::string version_ = "0";
    std::vector<std::string> tips_;
};

}  // namespace tavimor
