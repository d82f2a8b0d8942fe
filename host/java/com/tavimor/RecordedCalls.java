package com.tavimor;

import static com.tavimor.Scenario.record;

/** The methods of {@link PlatformHandler} for which a desktop has nothing to do but note the call. */
abstract class RecordedCalls {
    static void checkVersion() { record("checkVersion"); }
    static void enterPlatformUserInfPage() { record("enterPlatformUserInfPage"); }
    static void enterPlatformForum() { record("enterPlatformForum"); }
    static void updateAPK(String url) { record("updateAPK", url); }
    static void sendDefaultDataToSdk(String data) { record("sendDefaultDataToSdk", data); }
    static void createRole() { record("createRole"); }
    static void enterGame() { record("enterGame"); }
    static void showWebPage(int a, int b, int c, int d, String url) { record("showWebPage", a, b, c, d, url); }
    static void hideWebPage() { record("hideWebPage"); }
    static void hideTextView() { record("hideTextView"); }
    static void setTextViewEnable(boolean editable) { record("setTextViewEnable", editable); }
    static void hideMapView() { record("hideMapView"); }
    static void addNearByUserInfo(double position1, double position2, int userId, String icon,
            int place, int count, long secondId) {
        record("addNearByUserInfo", position1, position2, userId, icon, place, count, secondId);
    }
    static void facebookBind() { record("facebookBind"); }
    static void buyAmbrelCard() { record("buyAmbrelCard"); }
    static void gotoGrade() { record("gotoGrade"); }
    static void recordGameStart() { record("recordGameStart"); }
    static void recordFBResult(int value) { record("recordFBResult", value); }
    static void recordPlunderTimes(int value) { record("recordPlunderTimes", value); }
    static void recordRobTimes(int value) { record("recordRobTimes", value); }
    static void recordAwardTime(int value) { record("recordAwardTime", value); }
    static void recordEnterTeamTime(int value) { record("recordEnterTeamTime", value); }
    static void recordEnhanceTime() { record("recordEnhanceTime"); }
    static void recordHeroLevelUpTime() { record("recordHeroLevelUpTime"); }
    static void recordHeroEvolutionTime() { record("recordHeroEvolutionTime"); }
    static void recordStorageTime() { record("recordStorageTime"); }
    static void recordInviteCodeTime() { record("recordInviteCodeTime"); }
    static void recordGameRegister() { record("recordGameRegister"); }
    static void recordShopBuyBag(int value) { record("recordShopBuyBag", value); }
    static void recordFbNodeStorm() { record("recordFbNodeStorm"); }
    static void recordResetPoint() { record("recordResetPoint"); }
    static void recordChipProtect() { record("recordChipProtect"); }
    static void recordOpenStrategy() { record("recordOpenStrategy"); }
    static void recordBindFacebook() { record("recordBindFacebook"); }
    static void RecordRechargeClick() { record("RecordRechargeClick"); }
    static void RecordSelectServers() { record("RecordSelectServers"); }
    static void RecordEnterRegisterCartoon() { record("RecordEnterRegisterCartoon"); }
    static void RecordFirstFinishDuplicate(int value) { record("RecordFirstFinishDuplicate", value); }
    static void RecordFirstFightContinue() { record("RecordFirstFightContinue"); }
    static void RecordFirstLuckDraw() { record("RecordFirstLuckDraw"); }
    static void RecordTalentsWantedAwardValiant() { record("RecordTalentsWantedAwardValiant"); }
    static void RecordBuyBigFoodBag() { record("RecordBuyBigFoodBag"); }
    static void RecordBuyMediumFoodBagTimes() { record("RecordBuyMediumFoodBagTimes"); }
    static void RecordBuyItemBag() { record("RecordBuyItemBag"); }
    static void RecordTheCornucopia() { record("RecordTheCornucopia"); }
    static void RecordGameEvaluate() { record("RecordGameEvaluate"); }
    static void RecordContinuousLoginSignIn(int value) { record("RecordContinuousLoginSignIn", value); }
    static void RecordContinuousLoginSupplement() { record("RecordContinuousLoginSupplement"); }
    static void RecordCardExchange(int value) { record("RecordCardExchange", value); }
    static void RecordGoodLuckAward() { record("RecordGoodLuckAward"); }
    static void RecordDrillGround() { record("RecordDrillGround"); }
    static void RecordWonderfulReward(int value) { record("RecordWonderfulReward", value); }
    static void RecordEquipRefine() { record("RecordEquipRefine"); }
    static void RecordEquipInlay() { record("RecordEquipInlay"); }
    static void RecordArenaData(int value) { record("RecordArenaData", value); }
    static void RecordArenicExchange() { record("RecordArenicExchange"); }
    static void RecordGemCompose() { record("RecordGemCompose"); }
    static void RecordBox(int value) { record("RecordBox", value); }
    static void RecordBuy(int value) { record("RecordBuy", value); }
    static void RecordSoulShopData(int value) { record("RecordSoulShopData", value); }
    static void RecordShopBuyHero(int value) { record("RecordShopBuyHero", value); }
    static void RecordFirstCombat() { record("RecordFirstCombat"); }
    static void RecordBuyBigFoodBagTimes() { record("RecordBuyBigFoodBagTimes"); }
    static void RecordUserLogin(String accountName, int level) { record("RecordUserLogin", accountName, level); }
    static void TalkingDataRecord(String event, String label) { record("TalkingDataRecord", event, label); }
}
