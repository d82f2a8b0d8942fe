#pragma once

#include <any>
#include <deque>
#include <map>
#include <string>
#include <typeindex>

#include "protocol/login.h"
#include "protocol/user_info.h"

namespace tavimor::server {

// One registered player. Nothing is stored: the accounts end with the server.
struct Account {
    // What a feature keeps for the player, made on first use: `account.State<Mailbox>()`.
    template <class Feature>
    Feature& State() {
        std::any& state = states[typeid(Feature)];
        return state.has_value() ? std::any_cast<Feature&>(state) : state.emplace<Feature>();
    }

    account_t uuid{};
    std::string password;
    std::string owner;  // How the client asks for it: see Accounts::FindByOwner.
    uint32_t uoid = kNoId;
    uint32_t key = kNoId;  // Of the present session.
    UserInfo info;
    std::map<std::type_index, std::any> states;
};

class Accounts {
public:
    // Gives the account its ids. It stays where it is from then on.
    Account& Add();

    // All of these give null when there is none.
    Account* FindByUuid(const account_t& uuid);
    Account* FindByName(const std::string& name);
    // The owner is a device's default account, or the decimal id at an account service.
    Account* FindByOwner(const std::string& owner);
    Account* FindBySession(const SessionRequest& request);

private:
    Account* Find(auto matches);

    std::deque<Account> accounts_;
};

}  // namespace tavimor::server
