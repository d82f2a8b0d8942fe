#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor {

// In UTF-8, which is how the scripts expect it.
struct helpInfoStr {
    std::string title;
    std::string content;
};

// The help pages. Lives as long as the process; main thread only.
class ZVHelp {
public:
    static ZVHelp* sharedInstance();

    void cRequestHelpInfo();

    int32_t cGetHelpNum() const { return static_cast<int32_t>(pages_.size()); }
    // Empty outside the list, and for page 0: the scripts count from 1.
    helpInfoStr GetPage(int32_t index) const;

private:
    bool TakePages(std::string_view document);

    std::vector<helpInfoStr> pages_;
};

}  // namespace tavimor
