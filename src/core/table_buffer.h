#pragma once

#include <cstdint>
#include <vector>

namespace tavimor {

// The hero lists of the combo skills, already split. Start-up does not fill it: it is empty until someone calls Init.
// Main thread only.
class CGameTableBuffer {
public:
    static CGameTableBuffer& Instance();

    // One list for each combo skill whose id is below the table's row count, in the order of the ids.
    void Init();
    // The positions of the lists that hold the hero.
    std::vector<int32_t> ListsWith(int32_t heroId) const;

private:
    std::vector<std::vector<int32_t>> heroLists_;
};

}  // namespace tavimor
