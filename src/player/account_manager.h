#pragma once

#include <cstdint>
#include <string>

namespace tavimor {

constexpr int64_t kNoAccountId = -1;

// The player's account at the game's own account service, and its copy on the device. Lives as long as the process;
// main thread only.
class ZVAccountManager {
public:
    static ZVAccountManager* shared();

    int64_t GetAccountID() const { return id_; }
    // Ignores kNoAccountId.
    void SetAccountID(int64_t id);
    const std::string& GetAccountName() const { return name_; }
    void SetAccountName(std::string name) { name_ = std::move(name); }
    const std::string& GetAuthTicket() const { return ticket_; }
    void SetAuthTicket(std::string ticket) { ticket_ = std::move(ticket); }

    bool IsAccountValid() const { return id_ != kNoAccountId && !name_.empty() && !ticket_.empty(); }
    void ClearAccountData();

    // An account that is not valid is saved as none.
    void SaveAccountData() const;
    void LoadAccountData();

    // In quick-login mode the device stands in for the account.
    bool IsQuickLoginMode() const { return quickLogin_; }
    void SetQuickLoginMode(bool on) { quickLogin_ = on; }

private:
    int64_t id_ = kNoAccountId;
    std::string name_;
    std::string ticket_;
    bool quickLogin_ = true;
};

}  // namespace tavimor
