#pragma once

namespace tavimor {

enum class ActiveSkillColumn { Type = 4 };

enum class ComboSkillColumn { Action = 13, NameImage = 15, Sound = 17 };

}  // namespace tavimor
