#pragma once
// One fighter's statistics split: the player's detail (screen 2032: damage with overkill by
// normal attacks and skills, damage taken, healing effective and overheal) and the test battle's
// (3016, developer builds: damage, shield break, damage with overkill, healing with overheal).
// A bar is its part of the total and stays empty when the total is 0.

#include <cstdint>
#include <memory>

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BattleRoleInfo;

// The portrait of the record's hero onto `icon`, its handle kept by `panel`; a main character,
// or a hero without a row (logged), shows none.
void ShowRolePortrait(BasePanel* panel, const BattleRoleInfo& info, const Engine::Ref<Ui::Texture>& icon,
                      const char* who);

// What both splits show alike: the portrait and the damage by normal attacks and by skills.
class BattleDmgSplitPanel : public BasePanel {
 public:
  Engine::Ref<Ui::Texture> imgIconHero;
  Engine::Ref<Ui::Label> txtAllDamage;
  Engine::Ref<Ui::Label> txtPuGongDamage;
  Engine::Ref<Ui::Label> txtSkillDamage;
  Engine::Ref<Ui::Sprite> imgPgDmgBar;
  Engine::Ref<Ui::Sprite> imgSkiDmgBar;

 protected:
  // The portrait of `role` and "总伤害" with `total`, split into `puGong` and `skill`.
  void ShowDamage(const BattleRoleInfo& role, int64_t total, int64_t puGong, int64_t skill, const char* who);
};

class BattleLogShowDmgPanel : public BattleDmgSplitPanel {
 public:
  static Prefab::Node Describe();

  Engine::Ref<Ui::Label> txtZongChengShang;
  Engine::Ref<Ui::Label> txtAllZhihLiao;
  Engine::Ref<Ui::Label> txtTrueZhiLiao;
  Engine::Ref<Ui::Label> txtYiChuZhiLiao;
  Engine::Ref<Ui::Sprite> imgTrueZhiLiaoBar;
  Engine::Ref<Ui::Sprite> imgYiChuZhiBar;

  void ShowView(const BattleRoleInfo& inRole);
};

#if VEYRUN_DEV_TOOLS
class BattleCeShiShowDmgPanel : public BattleDmgSplitPanel {
 public:
  static Prefab::Node Describe();

  Engine::Ref<Ui::Label> txtAllPoDun;
  Engine::Ref<Ui::Label> txtPuGongPoDun;
  Engine::Ref<Ui::Label> txtSkillPoDun;
  Engine::Ref<Ui::Label> txtAllOTDmg;
  Engine::Ref<Ui::Label> txtPgOTDmg;
  Engine::Ref<Ui::Label> txtSkillOTDmg;
  Engine::Ref<Ui::Sprite> imgOTPgDmgBar;
  Engine::Ref<Ui::Sprite> imgOTSkiDmgBar;
  Engine::Ref<Ui::Label> txtAllOTZhiLiao;

  void ShowView(const BattleRoleInfo& inRole);
};
#endif

}  // namespace Veyrun
