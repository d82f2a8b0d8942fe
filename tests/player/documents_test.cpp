#include "player/documents.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/system/files.h"
#include "player/account_manager.h"
#include "player/identity.h"
#include "player/plunder.h"
#include "support/files.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Documents : public testing::Test {
protected:
    Documents() { engine::Files::shared().setWritableFolder(home.Path()); }

    TempDir home;
    CUserDocument& documents = *CUserDocument::Shared();
};

TEST_F(Documents, ReadsLinesAtTheirFirstTab) {
    home.Write("DFCF28D0734569A6A693BC8194DE62BF", "a\tb\tc\nalone\na\tsecond\nn\t5000000000.5");  // MD5 of "G"
    const DocumentData& group = documents.OpenGroup("G", DocumentScope::Device);
    EXPECT_THAT(group.GetValueMap(), ElementsAre(Pair("a", "b\tc"), Pair("alone", ""), Pair("n", "5000000000.5")));
    EXPECT_EQ(group.GetInt64ForKey("n"), 5'000'000'000);
    EXPECT_EQ(group.GetDoubleForKey("n"), 5'000'000'000.5);
    EXPECT_FALSE(group.GetBoolForKey("alone", true));
    EXPECT_EQ(group.GetIntegerForKey("missing", 1), 1);
}

TEST_F(Documents, EachAccountHasAPrivateSortedFile) {
    documents.Init(-5'000'000'000, 3);
    DocumentData& group = documents.OpenGroup("G", DocumentScope::Account);
    group.SetValueForKey("\xB0\xA1", "last");
    group.SetValueForKey("b", "forged\nkey\tvalue");
    group.SetValueForKey("B", "");
    group.SaveDocument();

    const char* file = "054AF70CE90726000CAE27D82A6355A7";  // MD5 of "-5000000000 3 G"
    EXPECT_EQ(home.Read(file), "B\t\nb\tforged key\tvalue\n\xB0\xA1\tlast\n");
    struct stat status {};
    stat(home.Path(file).c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    documents.Init(8, 3);
    EXPECT_TRUE(documents.OpenGroup("G", DocumentScope::Account).GetValueMap().empty());
    documents.Init(-5'000'000'000, 3);
    EXPECT_EQ(documents.OpenGroup("G", DocumentScope::Account).GetStringForKey("\xB0\xA1"), "last");
}

TEST_F(Documents, ARemovedKeyLeavesTheFileAtTheNextSave) {
    const char* file = "DFCF28D0734569A6A693BC8194DE62BF";  // MD5 of "G"
    DocumentData& group = documents.OpenGroup("G", DocumentScope::Device);
    group.SetValueForKey("kept", "1");
    group.SetValueForKey("gone", "2");
    group.SaveDocument();

    group.RemoveValueForKey("gone");
    group.RemoveValueForKey("never there");
    EXPECT_EQ(home.Read(file), "gone\t2\nkept\t1\n");
    group.SaveDocument();
    EXPECT_EQ(home.Read(file), "kept\t1\n");
}

TEST_F(Documents, PlunderIdsAreKeptOnTheDeviceAndThroughALogin) {
    const char* file = "7B609E5EE2B05CA26178A3CE96D91866";  // MD5 of "7 3 USER_DOC_PLUNDER_DATA"
    documents.Init(7, 3);
    Plunder& plunder = Player<Plunder>();
    plunder.plunderIds = {5'000'000'000, -3, 12};
    plunder.WritePlunderToFile();
    EXPECT_EQ(home.Read(file), "-3\t\n12\t\n5000000000\t\n");

    home.Write(file, "8x\tjunk\n-3\n");
    documents.Init(7, 3);
    CPlayerData::SharedData()->ResetData();
    EXPECT_EQ(plunder.plunderIds.size(), 3u);
    plunder.ReadPlunderToFile();
    EXPECT_THAT(plunder.plunderIds, ElementsAre(-3, 8));
}

TEST_F(Documents, TheDefaultAccountIsMadeUpOnceAndCanBeReplaced) {
    const char* file = "AA878C37C30756EFA66EA39601CF9930";
    const std::string account = GetDefaultAccount();
    EXPECT_EQ(account.size(), 36u);
    EXPECT_EQ(GetDefaultAccount(), account);
    EXPECT_EQ(home.Read(file), "USER_DOC_DEFAULT_ACCOUNT_DATA\t" + account + "\n");
    SetDefaultAccount("other");
    EXPECT_EQ(home.Read(file), "USER_DOC_DEFAULT_ACCOUNT_DATA\tother\n");
}

TEST_F(Documents, TheDefaultAccountOfAnEarlierRunIsKept) {
    home.Write("AA878C37C30756EFA66EA39601CF9930", "USER_DOC_DEFAULT_ACCOUNT_DATA\tearlier\n");
    EXPECT_EQ(GetDefaultAccount(), "earlier");
}

TEST_F(Documents, TheServiceAccountSurvivesABarInItsName) {
    const char* file = "F0D91C843ABE4D73C0658BD33F07C24A";
    home.Write(file, "5000000000\ta|b|ticket\n");
    ZVAccountManager& account = *ZVAccountManager::shared();
    account.LoadAccountData();
    EXPECT_EQ(account.GetAccountID(), 5'000'000'000);
    EXPECT_EQ(account.GetAccountName(), "a|b");
    account.SetAuthTicket("new");
    account.SaveAccountData();
    EXPECT_EQ(home.Read(file), "5000000000\ta|b|new\n");

    account.SetAuthTicket("");
    account.SaveAccountData();
    account.LoadAccountData();
    EXPECT_EQ(account.GetAccountID(), kNoAccountId);
}

}  // namespace
}  // namespace tavimor::test
