#pragma once
// The portrait cell of a hero: an owned hero, a hero template or an enemy unit of a formation,
// with its grade frame, short name, stars and rank badge; it can be greyed out.

#include <cstdint>
#include <optional>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroVo;

class HeroIcon : public Engine::Behaviour {
 public:
  // Authored.
  bool lightColor = false;
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Sprite> imgColorBg;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtStar;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJie;

  // The records shown; the templates are copies, the owned hero is followed while it lives.
  Engine::Ref<HeroVo> heroVo;
  std::optional<StaticHeroVo> staticHeroVo;
  std::optional<EnemyBuZhenVo> enemyBuZhenVo;
  // Every portrait loaded, released with the icon.
  CellAssets assetHandles;

  void Create(HeroVo* hero);
  void CreateStatic(const StaticHeroVo* hero);
  void CreateEnemy(const EnemyBuZhenVo* enemy);
  void ShowView();
  void ShowStatic();
  void ShowEnemy();
  // A black tint on the portrait and frame, or white again.
  void SetGray(bool gray);
  void BtnClick(Engine::GameObject* btn);

  void OnEnable() override;

 private:
  void ShowLook(const std::string& icon, const std::string& shotName, int32_t color);
  void ShowRank(int32_t level);
  bool clickBound_ = false;
};

}  // namespace Veyrun
