#pragma once
// A hero's full attribute sheet: base, critical and battle-timing values, and the toughness
// values where the layout has their labels. Embedded by the sheet panel and by other screens.

#include <cstdint>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class HeroVo;
struct StaticHeroVo;

class HeroShuXingListComponent : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Label> txtShengMing;
  Engine::Ref<Ui::Label> txtGongJi;
  Engine::Ref<Ui::Label> txtWuFang;
  Engine::Ref<Ui::Label> txtFaFang;
  Engine::Ref<Ui::Label> txtBaoJi;
  Engine::Ref<Ui::Label> txtKangBao;
  Engine::Ref<Ui::Label> txtBaoShang;
  Engine::Ref<Ui::Label> txtBaoShangDiKang;
  Engine::Ref<Ui::Label> txtGongJiJuLi;
  Engine::Ref<Ui::Label> txtGongJiSuDu;
  Engine::Ref<Ui::Label> txtChuShiNuQi;
  Engine::Ref<Ui::Label> txtXianShouSuDu;
  Engine::Ref<Ui::Label> txtYiDongSuDu;
  // Optional: only some layouts show the toughness values.
  Engine::Ref<Ui::Label> txtWuLiPoRen;
  Engine::Ref<Ui::Label> txtWuLiJianRen;
  Engine::Ref<Ui::Label> txtMoFaPoRen;
  Engine::Ref<Ui::Label> txtMoFaJianRen;

  // Not owned: the hero model and the tables keep them.
  const HeroVo* heroVo = nullptr;
  const StaticHeroVo* staticHeroVo = nullptr;
  int32_t battleType = 0;

  // `toughness` false: a layout without the four toughness labels.
  static Prefab::Node Describe(bool toughness = true);

  void Create(const HeroVo* heroVo, const StaticHeroVo* staticHeroVo, int32_t battleType);
  void ShowView(const void* unused);
};

}  // namespace Veyrun
