/*
 * Registers one function that puts the game's singletons back to a fresh state after each test.
 * Nothing calls into this code by name: initialising kRenewsTheGame does the registering, and
 * UndoWhatTheTestLeft runs the function later, before the engine's. Most objects go through Renew,
 * and the rest have a call of their own for it. A new singleton that keeps state between tests
 * needs its line here too.
 */
#include "support/between_tests.h"

#include "app/boot.h"
#include "app/game_application.h"
#include "base/deployment.h"
#include "combat/dispatcher.h"
#include "core/audio_manager.h"
#include "core/channel_settings.h"
#include "core/dictionary.h"
#include "core/event_system.h"
#include "core/game_state.h"
#include "core/game_tables.h"
#include "core/platform_login.h"
#include "core/script_system.h"
#include "core/word_filter.h"
#include "net/network_manager.h"
#include "net/registry.h"
#include "package/slots.h"
#include "platform/announcement.h"
#include "platform/bulletin.h"
#include "platform/help.h"
#include "platform/orders.h"
#include "platform/price_list.h"
#include "platform/server_info.h"
#include "platform/tips.h"
#include "player/account_manager.h"
#include "player/documents.h"
#include "player/identity.h"
#include "player/player_data.h"
#include "player/session.h"
#include "resources/file_reader.h"
#include "resources/res_path_manager.h"
#include "resources/texture_sets.h"
#include "skeleton/skeleton_cache.h"
#include "support/renew.h"
#include "ui/interface_manager.h"
#include "ui/layout/data_cache.h"
#include "ui/rich_text/multi_string_parser.h"
#include "windows/window_manager.h"

namespace tavimor::test {
namespace {

const bool kRenewsTheGame = UndoAfterEachTest(Layer::Game, [] {
    // The windows go first, while the managers and tables below are still as the test left them.
    Renew(*CUIWindowManager::SharedManager());
    Renew(*CGameStateManager::SharedManager());
    Renew(*CGameEventSystem::SharedManager());
    Renew(*CGameAudioManager::SharedManager());
    Renew(*CScriptSystem::SharedManager());
    Renew(*CUIInterfaceManager::sharedManager());
    Renew(*CUIDataCache::sharedDataCache());
    Renew(*CSkeletonDataCache::sharedSkeletonDataCache());
    // Clear works on what the old manager holds, so it has to come before Renew.
    CCResPathManager::sharedManager()->Clear();
    Renew(*CCResPathManager::sharedManager());
    // Closes every slot, from 0 to kPackageSlotCount - 1, whether or not the test opened it.
    for (int slot = 0; slot < kPackageSlotCount; ++slot) packageClose(slot);
    ForgetOpenedPackages();
    // Must happen in this layer: the engine's part runs afterwards and carries the frame cache's
    // nearest test over into the new cache.
    Renew(*CCTextrueSetManager::sharedManager());
    Renew(*CWordFilterManager::sharedWordFilterManager());
    CUserData::forgetShared();
    Renew(PlatformLogin());
    Renew(Channel());
    Renew(Deployment::Shared());
    Renew(*CGameTableDataPool::SharedPool());
    Renew(*CGameTableManager::SharedManager());
    Renew(*CCombatDispatcher::SharedDispatcher());
    Renew(*CUserDocument::Shared());
    Renew(*ZVAccountManager::shared());
    ForgetIdentity();
    Renew(*CZVAnnouncement::sharedAnnouncement());
    Renew(*CZVBulletin::sharedBulletin());
    Renew(*ZVHelp::sharedInstance());
    Renew(*OrderManager::GetInstance());
    Renew(*CZVExchangeRateList::sharedList());
    Renew(*CExchangeList::sharedList());
    Renew(*CZVPlatformServerInfo::sharedInfo());
    Renew(*CZVOfficialTips::sharedTips());
    Renew(*CNetworkManager::SharedManager());
    // The player data renews itself through its own method, not through Renew.
    CPlayerData::SharedData()->RenewData();
    Renew(*PktFactoryManager::Instance());
    CCMultiStringParser::forgetLanguage();
    Renew(LaunchBoot());
});

}  // namespace
}  // namespace tavimor::test
