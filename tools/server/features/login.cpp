/*
 * Registers players, finds their accounts and opens their sessions. Register stores the owner text
 * that GetAccount later builds again to find the account, and LogIn draws the key by which
 * Accounts::FindBySession knows the player. The handlers take the whole Accounts, as there may be
 * no account yet to act for.
 */
#include <random>

#include "base/clock.h"
#include "server/features/features.h"

namespace tavimor::server {
namespace {

constexpr int8_t kQuickLogin = 0;

void GetAccount(Accounts& accounts, const PktCS_ReqGetAccount& request, PktSC_AckGetAccount& answer) {
    // Must come out the same as the owner that Register stored. A quick login sends as accountName
    // what registration took from macaddr; other kinds use accountId in decimal.
    const std::string owner =
        request.loginType == kQuickLogin ? request.accountName : std::to_string(request.accountId);
    const Account* account = accounts.FindByOwner(owner);
    // Here 1 stands for found and 0 for not found, the reverse of answers where 0 is success.
    answer.result = account ? 1 : 0;
    if (account) answer.account = account->uuid;
}

void GiveStartingValues(UserInfo& info) {
    info.golds = 20'000;
    info.diamonds = 500;
    info.warCredit = 5'000;
    info.stamina = info.maxStamina = 60;
    info.buyStaminaLeft = 3;
    info.cardCountLimit = 50;
    info.bankSize = 20;
}

void Register(Accounts& accounts, const PktCS_ReqRegister& request, PktSC_AckRegister& answer) {
    enum Result : int8_t { kRegistered = 0, kNameTaken = 4, kAccountTaken = 5 };
    // The account is tested before the name, so when both are taken the answer is kAccountTaken.
    answer.result = accounts.FindByUuid(request.account) ? kAccountTaken
                    : accounts.FindByName(request.name)  ? kNameTaken
                                                         : kRegistered;
    // Nothing is added until both tests have passed, as Accounts has no way to remove an entry.
    if (answer.result != kRegistered) return;

    Account& account = accounts.Add();
    account.uuid = request.account;
    account.password = request.passwd;
    account.owner = request.loginType == kQuickLogin ? request.macaddr : std::to_string(request.accountId);
    account.info.name = request.name;
    GiveStartingValues(account.info);
}

void LogIn(Accounts& accounts, const PktCS_ReqLogin& request, PktSC_AckLogin& answer) {
    Account* account = accounts.FindByUuid(request.account);
    // An unknown account and a wrong password get the same refusal.
    if (!account || account->password != request.passwd) {
        answer.result = PktSC_AckLogin::kRefused;
        answer.refuseText = "Unknown account or wrong password";
        answer.refuseTime = PktSC_AckLogin::kNoDate;
        return;
    }
    // The remainder is below kNoId, so a drawn key cannot equal the mark for no session. A new
    // login replaces the key, and a session opened earlier stops matching.
    account->key = std::random_device()() % kNoId;
    answer.result = PktSC_AckLogin::kLoggedIn;
    answer.key = account->key;
    answer.uoid = account->uoid;
    answer.loginTime = static_cast<uint32_t>(WallSeconds());
    answer.raffleNeedDiamonds = 100;
    answer.raffleTenthNeedDiamonds = 900;
}

}  // namespace

void ServeLogin(GameServer& server) {
    server.On(GetAccount);
    server.On(Register);
    server.On(LogIn);
}

}  // namespace tavimor::server
