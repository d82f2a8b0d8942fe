/*
 * Answers who is playing: platform, account id and name. Depending on channel and login mode, id
 * and name come from the platform login or the device, with the account service as the fallback.
 * The platform, the default account and the device address are remembered in one process-wide
 * record until ForgetIdentity empties it.
 */
#include "player/identity.h"

#include "base/value_cast.h"
#include "core/channel_settings.h"
#include "core/java_calls.h"
#include "core/platform_login.h"
#include "player/account_manager.h"
#include "player/account_uuid.h"
#include "player/documents.h"

namespace tavimor {
namespace {

// Both the group and its one key.
constexpr const char* kDefaultAccount = "USER_DOC_DEFAULT_ACCOUNT_DATA";

DocumentData& DefaultAccountDocument() {
    return CUserDocument::Shared()->OpenGroup(kDefaultAccount, DocumentScope::Device);
}

// What is asked once and then kept for the process.
struct FirstAnswers {
    std::optional<int32_t> platform;
    // Unset means that the document has not been read yet; empty means that it was read and gave
    // no account.
    std::optional<std::string> defaultAccount;
    std::string mac;
};

FirstAnswers& Remembered() {
    static auto& answers = *new FirstAnswers;
    return answers;
}

// Once known it is remembered, so the account does not change under a game whose folder cannot be written.
std::string& KnownDefaultAccount() {
    // The returned reference points into the remembered answers, so it must not be kept across
    // ForgetIdentity.
    auto& account = Remembered().defaultAccount;
    if (!account) account = DefaultAccountDocument().GetStringForKey(kDefaultAccount);
    return *account;
}

const ZVAccountManager& Service() { return *ZVAccountManager::shared(); }

}  // namespace

int32_t GetAccountPlatform() {
    auto& platform = Remembered().platform;
    if (!platform) platform = Channel().TARGET_ACCOUNT_PLATFORM;
    return *platform;
}

bool HasOwnAccountService() {
    const int32_t platform = GetAccountPlatform();
    return platform == kMainChannel || platform == kGashPlusChannel || platform == kThirdOwnChannel;
}

std::optional<int64_t> GetAccountID() {
    int64_t id = kNoAccountId;
    if (!HasOwnAccountService())
        id = CValueCast::strToInt64(PlatformLogin().userId);
    else if (Service().IsQuickLoginMode())
        id = CValueCast::strToInt64(GetMac());
    // An ordinary login on a channel with its own service skips both branches and gets its id
    // here, as does one whose platform or device id came out as kNoAccountId.
    if (id == kNoAccountId) id = Service().GetAccountID();
    return id == kNoAccountId ? std::nullopt : std::optional(id);
}

std::optional<std::string> GetAccountName() {
    std::string name;
    // In quick login mode GetDefaultAccount may create and save an account, so asking for the name
    // can write a document.
    if (!HasOwnAccountService())
        name = PlatformLogin().nickName;
    else if (Service().IsQuickLoginMode())
        name = GetDefaultAccount();
    if (name.empty()) name = Service().GetAccountName();
    return name.empty() ? std::nullopt : std::optional(name);
}

std::string GetDefaultAccount() {
    if (KnownDefaultAccount().empty()) SetDefaultAccount(NewUuidText());
    return KnownDefaultAccount();
}

void SetDefaultAccount(std::string account) {
    // Memory gets a copy, because the text is moved away below, and gets it before the save, so
    // the new account holds even if saving fails.
    KnownDefaultAccount() = account;
    DocumentData& document = DefaultAccountDocument();
    document.ClearGroupDocument();
    document.SetValueForKey(kDefaultAccount, std::move(account));
    document.SaveDocument();
}

const std::string& GetMac() {
    std::string& address = Remembered().mac;
    // An empty answer is not kept, so the next call asks again.
    if (address.empty()) address = getMacAddressJNI();
    return address;
}

void ForgetIdentity() { Remembered() = {}; }

}  // namespace tavimor
