/*
 * Creates the accounts and finds them by a linear scan of one deque. The public lookups pass their
 * own predicate to Find, which returns the first match, so among duplicates the earliest account
 * wins. Adding at the end of a deque leaves references to its elements valid, so an Account&
 * outlives later calls of Add.
 */
#include "server/accounts.h"

#include <algorithm>

namespace tavimor::server {

Account& Accounts::Add() {
    constexpr uint32_t kFirstUserId = 1001;
    // The size is read before the new account goes in, so ids run from 1001: the third account
    // gets 1003.
    const auto userId = static_cast<uint32_t>(kFirstUserId + accounts_.size());
    Account& account = accounts_.emplace_back();
    account.info.userId = account.uoid = userId;
    return account;
}

Account* Accounts::Find(auto matches) {
    const auto found = std::find_if(accounts_.begin(), accounts_.end(), matches);
    return found == accounts_.end() ? nullptr : &*found;
}

Account* Accounts::FindByUuid(const account_t& uuid) {
    return Find([&](const Account& account) { return account.uuid == uuid; });
}

Account* Accounts::FindByName(const std::string& name) {
    return Find([&](const Account& account) { return account.info.name == name; });
}

Account* Accounts::FindByOwner(const std::string& owner) {
    return Find([&](const Account& account) { return account.owner == owner; });
}

Account* Accounts::FindBySession(const SessionRequest& request) {
    // An account that has not logged in holds kNoId as its key, so without this test a request
    // with that key could match it.
    if (request.key == kNoId) return nullptr;
    return Find([&](const Account& account) { return account.uoid == request.uoid && account.key == request.key; });
}

}  // namespace tavimor::server
