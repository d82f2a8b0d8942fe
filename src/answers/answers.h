#pragma once

// What the server's answers do: a file for each feature, whose one public function installs its handlers (see
// net/registry.h).
namespace tavimor {

// Calls all the others, once, during start-up.
void RegisterAnswers();

void RegisterAccountAnswers();
void RegisterArenaAnswers();
void RegisterBattleAnswers();
void RegisterChipAnswers();
void RegisterCardAnswers();
void RegisterCardBankAnswers();
void RegisterConstantAnswers();
void RegisterCrusadeAnswers();
void RegisterDungeonAnswers();
void RegisterDungeonHelperAnswers();
void RegisterEquipmentAnswers();
void RegisterFriendAnswers();
void RegisterGemAnswers();
void RegisterInvitationAnswers();
void RegisterItemAnswers();
void RegisterLoginAnswers();
void RegisterMailAnswers();
void RegisterNearbyAnswers();
void RegisterNoticeAnswers();
void RegisterPaymentAnswers();
void RegisterPlunderAnswers();
void RegisterPvpAnswers();
void RegisterPeerageAnswers();
void RegisterQuestAnswers();
void RegisterRaffleAnswers();
void RegisterRewardAnswers();
void RegisterShopAnswers();
void RegisterSocialNetworkAnswers();
void RegisterStaminaAnswers();
void RegisterTeamAnswers();
void RegisterTreasureAnswers();
void RegisterTutorialAnswers();
void RegisterUserDataAnswers();

}  // namespace tavimor
