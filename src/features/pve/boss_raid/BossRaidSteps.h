#pragma once
// Small steps the raid screens share: the model, the clock, the player's role id, texts and
// tips, a boss's table rows (raid row, enemy team, rank row) and how a boss's hit points and
// rank badge are drawn. Each does nothing when its object is gone.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ShouLingBossVo;
class ShouLingZhanModel;
struct StaticBattleEnemyVo;
struct StaticHeroVo;
struct StaticShouLingZhanVo;
struct StaticZhuJueWeiJieVo;

// A raid screen configured with one boss: the info screen (291) and the box screen (290).
class ShouLingZhanBossPanelBase : public BasePanel {
 public:
  virtual void Create(std::shared_ptr<ShouLingBossVo> bossVo) = 0;
};

namespace BossRaidSteps {

ShouLingZhanModel* RaidModel();
int64_t Now();
// The hour of that time at UTC+8.
int32_t ShownHour(int64_t ms);
// The player's role id as the raid records name it; "" without a role.
std::string MyRoleId();
void SetText(const Engine::Ref<Ui::Label>& label, std::string text);
void Tip(std::string_view text);
const StaticHeroVo* HeroRow(int32_t id);

// A boss's rows; `missing` names the first that is not there ("" when all are).
struct BossLook {
  const StaticShouLingZhanVo* raid = nullptr;
  const StaticBattleEnemyVo* enemy = nullptr;
  const StaticZhuJueWeiJieVo* rank = nullptr;
  std::string missing;
};
BossLook LookUp(const ShouLingBossVo& boss);

// nowHp / maxHp in single precision; 0 when maxHp is not positive.
float HpShare(const ShouLingBossVo& boss);
// "nowHp/maxHp", the bar filled to the share, the low marker at 1 % or less while alive.
void ShowHp(const ShouLingBossVo& boss, const Engine::Ref<Ui::Label>& text, const Engine::Ref<Ui::Sprite>& bar,
            const Engine::Ref<Engine::GameObject>& low);
// The rank badge of a main-character rank row: its step, "<rank>" + step + "阶" and its icon.
void ShowRank(const StaticZhuJueWeiJieVo* rank, const Engine::Ref<Ui::Sprite>& icon,
              const Engine::Ref<Ui::Label>& level, const Engine::Ref<Ui::Label>& name);
// The picture at GetPicRes(name), loaded for the panel into the texture.
void LoadPicture(BasePanel* panel, const Engine::Ref<Ui::Texture>& texture, const std::string& name);
// Opens a boss screen and gives it the boss once it exists.
void OpenWithBoss(int32_t panelId, std::shared_ptr<ShouLingBossVo> boss);
void OpenInfo(std::shared_ptr<ShouLingBossVo> boss);

}  // namespace BossRaidSteps
}  // namespace Veyrun
