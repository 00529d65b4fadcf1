#pragma once
// The widgets of a fighter's info card on the battle screen and the records it would show.
// Nothing fills or reads it yet: it is laid out so the card's own work has its places.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class TweenScale;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BaseActive;
struct EnemyBuZhenVo;
struct StaticEnemyShuXingVo;
struct StaticHeroVo;
struct StaticSkillVo;

class BattleActorInfo : public Engine::Behaviour {
 public:
  static constexpr int kStars = 5;
  static constexpr int kSkills = 3;

  // ---- Authored.
  Engine::Ref<Ui::TweenScale> tsOpen;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColorBg;
  Engine::Ref<Engine::GameObject> objStaticInfo;
  Engine::Ref<Engine::GameObject> objRank;
  Engine::Ref<Ui::Label> txtRank;
  Engine::Ref<Ui::Sprite> imgRank;
  Engine::Ref<Ui::Label> txtRankLv;
  Engine::Ref<Ui::Label> txtZhanLi;
  Engine::Ref<Ui::Label> txtShengMing;
  Engine::Ref<Ui::Label> txtNuQi;
  Engine::Ref<Ui::Label> txtGongJi;
  Engine::Ref<Ui::Label> txtWuFang;
  Engine::Ref<Ui::Label> txtMoFang;
  Engine::Ref<Ui::Label> txtGongSu;
  Engine::Ref<Ui::Label> txtBaoJi;
  Engine::Ref<Ui::Label> txtKangBao;
  Engine::Ref<Engine::Transform> trsBuffPlace;
  Engine::Ref<Engine::GameObject> btnShuXing;
  std::vector<Engine::Ref<Ui::Sprite>> imgStars;
  std::vector<Engine::Ref<Ui::Texture>> imgSkillIcons;
  Engine::Ref<Engine::GameObject> objBaoJi;
  Engine::Ref<Engine::GameObject> objKangBao;

  // ---- What the card would show.
  std::shared_ptr<const EnemyBuZhenVo> enemyBuZhenVo;
  std::shared_ptr<const StaticEnemyShuXingVo> staticEnemyShuXingVo;
  std::weak_ptr<BaseActive> baseActive;
  std::shared_ptr<const StaticHeroVo> staticHeroVo;
  bool ifOpen = false;
  std::vector<std::shared_ptr<const StaticSkillVo>> showSkillVos;
  std::vector<int32_t> showSkillLvs;
  std::vector<Engine::Ref<Ui::Texture>> showSkillIcons;

  static Prefab::Node Describe();
};

}  // namespace Veyrun
