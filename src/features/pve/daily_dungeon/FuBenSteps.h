#pragma once
// Small steps the dungeon screens share: texts, tips, the role's level and stamina, the
// main-character rank names and the request sender. Each does nothing when its object is gone.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BasePacket;
class StaticDataPool;

namespace FuBenSteps {

void SetText(const Engine::Ref<Ui::Label>& label, std::string text);
void Tip(std::string_view text);
// The main character's level and stamina; 0 without a role.
int32_t RoleLevel();
int32_t RoleTili();
const StaticDataPool* TablePools();
// "<rank name><step>阶" of the main-character rank row of that level; "" without a row.
std::string ZhuJueRank(int32_t level);
// The rank row's own name (`weiJieName`); "" without a row.
std::string ZhuJueRankName(int32_t level);
// Drawn normally (1, 1, 1, 1) or greyed (0, 0, 0, 1).
void Grey(const Engine::Ref<Ui::Sprite>& sprite, bool grey);
void Send(BasePacket& packet);

}  // namespace FuBenSteps
}  // namespace Veyrun
