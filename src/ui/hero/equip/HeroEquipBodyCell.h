#pragma once
// One equipment part (weapon, clothes, accessory) on the hero's equipment page: its icon, grade
// and step when open, the hero rank that unlocks it when locked, and its red dot. A tap opens
// the equipment panel (5) whatever the state. `CheckOpen` is the one rule of when a part opens;
// the equipment panel and the main screen's red dots use it too.

#include <cstdint>
#include <string>

#include "base/Payload.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroVo;
struct StaticEquipVo;
struct StaticHeroVo;

class HeroEquipBodyCell : public Engine::Behaviour {
 public:
  static constexpr const char* kOpenTextStart = "伙伴";
  static constexpr const char* kOpenTextEnd = "解锁";

  int32_t part = 1;
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Engine::GameObject> objKaiFang, objWeiKaiFang, objWanMei;
  Engine::Ref<Ui::Texture> imgIcon1, imgIcon2;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtJie, txtXing, txtOpen;
  Engine::Ref<Engine::GameObject> redpoint;
  int32_t id = 0;
  int32_t level = 0;
  const StaticEquipVo* staticEquipVo = nullptr;
  HeroVo* heroVo = nullptr;

  // "" when the part is open at that hero rank level, else the name of the rank row that opens
  // it. A part other than 1, 2 or 3 is always open.
  static std::string CheckOpen(int32_t part, int32_t level);
  // The hero rank level at which a part opens; 0 for a part that is always open.
  static int32_t OpenLevel(int32_t part);
  static std::string GetWeiJieIcon(int32_t lLevel);
  // The part's level on the hero and its equipment id on the template (0 without a template).
  static int32_t PartLevel(const HeroVo& hero, int32_t part);
  static int32_t PartEquipId(const StaticHeroVo* hero, int32_t part);
  // The cell inside a page; `part` as the cell's layout setting.
  static Prefab::Node Describe(const std::string& name, int32_t part);

  void Start() override;
  void Create(HeroVo* heroVo);
  void ShowStatic();
  void ShowView(const Payload& unused = {});
  void UpdateRedpoint();
  void BtnClick(Engine::GameObject* btn);

  const CellAssets& loads() const { return loads_; }

 private:
  CellAssets loads_;  // assetHandles: released with the cell
};

}  // namespace Veyrun
