#include "player/tutorial.h"

#include "base/log.h"
#include "core/device_config.h"
#include "core/game_tables.h"
#include "engine/lua/script_class.h"
#include "player/session.h"

namespace tavimor {
namespace {

// Only the scripts know what the columns mean. Three of the texts have a variant for 16:9 screens.
enum class NewcomerColumn {
    Id,
    Value1,
    Text1,
    Text2 = 5,
    Text3,
    TallText3,
    Text4,
    TallText4,
    Value2,
    Text5,
    Text6,
    TallText6
};

int GetNewComerNum() {
    const int count = RowCount(Table::Newcomer);
    LogInfo("newcomernum = {}", count);
    return count;
}

lua::Results GetNewComerInfo(int32_t id) {
    using enum NewcomerColumn;
    const TableRow step = FindRow(Table::Newcomer, id);
    if (!step) return {};
    const bool tall = CGameDeviceConfig::IsRatio16X9();
    return {step.Int(Id),
            step.Int(Value1),
            step.Text(Text1),
            step.Text(Text2),
            step.Text(tall ? TallText3 : Text3),
            step.Text(tall ? TallText4 : Text4),
            step.Int(Value2),
            step.Text(Text5),
            step.Text(tall ? TallText6 : Text6)};
}

}  // namespace

void RegisterTutorialFunctions(ScriptClass& global) {
    global.def<GetNewComerNum>("GetNewComerNum");
    global.def<GetNewComerInfo>("GetNewComerInfo");
    global.def<RequestTeach>("RequestTeach");
    global.def<SetNewcomerFinish>("SetNewcomerFinish");
    global.def("GetGameBeginMovie", [] { return Session().gameBeginMovie; });
}

}  // namespace tavimor
