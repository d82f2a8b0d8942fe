/*
 * Writes the input as one of the client's stored files and has the code that owns the file read
 * it. The choice byte indexes the table of documents, and the value after the last document stands
 * for a settings file, which takes a path of its own without getters or drawing.
 */
#include "player/documents.h"

#include "crypto/digest.h"
#include "engine/system/stored_settings.h"
#include "game_target.h"
#include "player/account_manager.h"
#include "player/card_locks.h"
#include "player/friend_summaries.h"
#include "player/lineups.h"
#include "player/mail.h"

namespace tavimor::fuzz {
namespace {

struct Document {
    const char* name;  // with its owner
    const char* content;
    void (*read)();
};

// The order fixes what a choice byte means, so moving an entry changes which reader a saved input
// reaches. The card id in the first seed is 2^33 + 2, too large for 32 bits.
const Document kDocuments[] = {
    {"1 1 USER_DOC_CARD_LOCK", "8589934594\t\n", [] { Player<CardLocks>().ReadLockCardIdToFile(); }},
    {"1 1 USER_DOC_MAIL_UNREAD", "2\t\n-7\t\n", [] { Player<MailBox>().ReadMailToFile(); }},
    {"1 1 USER_DOC_FRIENDINFO", "2\t1|Ann|3|4\n", [] { Player<FriendSummaries>().ReadFriendInfoToFile(); }},
    {"1 1 USER_DOC_INSTANCE_LINEUP", "USER_DOC_INSTANCE_LINEUP0\tcardId:2 serverId:2 isFriend:0\n",
     [] { Player<Lineups>().ReadLineupDataToFile(); }},
    {"USER_DOC_ZV_ACCOUNT_DATA", "5\tann|ticket\n", [] { ZVAccountManager::shared()->LoadAccountData(); }},
};

// The first byte picks a file of the writable folder, and the rest is its content.
class Documents : public GameTarget {
    // One past the last document. With five documents, choices 0 to 4 are theirs and 5 is the
    // settings file; a byte of 11 also gives 5, as 11 % 6.
    static constexpr size_t kSettings = std::size(kDocuments);

    std::vector<Bytes> Seeds() override {
        std::vector<Bytes> seeds;
        for (const Document& document : kDocuments)
            seeds.push_back(WithChoice(seeds.size(), AsBytes(document.content)));
        seeds.push_back(WithChoice(kSettings, AsBytes(R"({"key": "-1.5e3", "other": "é"})")));
        return seeds;
    }

    void Run(ByteView input) override {
        const size_t choice = TakeChoice(input, kSettings + 1);
        if (choice == kSettings) return ReadSettings(AsText(input));
        // The file is named by the MD5 of the document's name, and must be written before the
        // reader runs. The "1 1" that starts most of the names goes with the arguments of Init
        // below.
        game.home.Write(CMethod::GetBufferMD5(kDocuments[choice].name), AsText(input));
        CUserDocument::Shared()->Init(1, 1);
        kDocuments[choice].read();
        CallGettersNamed("Lock Mail Friend Lineup LineUp Account");
        Finish();
    }

    void ReadSettings(std::string_view content) const {
        engine::StoredSettings settings(game.home.Write("other settings", content));
        // Reads both values before it stores one, so the number comes from the input. Halving
        // leaves room for the added 0 or 1, so the sum can't overflow. The flush then writes the
        // altered settings out again.
        settings.setInt("key", settings.getInt("key") / 2 + settings.getBool("other"));
        settings.flush();
    }
};

const bool kRegistered = Register<Documents>("documents");

}  // namespace
}  // namespace tavimor::fuzz
