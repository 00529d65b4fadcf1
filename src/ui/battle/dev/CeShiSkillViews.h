#pragma once
// The bench's small skill views: one skill row of a test hero (with the normal attack's
// expected damage and the active skill's main effect on request), an entry of the main-skill
// picker, and one of the three main-skill slots of a camp.

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/battle/dev/BenchIcon.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticSkillVo;

class CeShiShowSkillComponent : public Engine::Behaviour {
 public:
  // A view named `name`: the component on it, its parts below the child "obj".
  static Prefab::Node Describe(const std::string& name);

  // Shows the row (name, level, description, icon); none hides the view.
  void Create(std::shared_ptr<const StaticSkillVo> row);
  // The normal attack's interval, damage factor and, for the newer formula, the damage it would
  // deal the hero itself; only the description changes.
  void CreatePuGong(std::shared_ptr<const StaticSkillVo> row, int64_t attack, int64_t phyDefence, int64_t magicDefence);
  // Appends the main effect's kind and parameters to the description of the row shown.
  void AddExcTxtDescWhenZhuDong();

  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtlevel;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Engine::GameObject> obj;
  std::shared_ptr<const StaticSkillVo> staticSkillVo;
  BenchIcon onlyIconAss;
};

class CeShiMainSkillCell : public Engine::Behaviour {
 public:
  static Prefab::Node Describe(const std::string& name);

  void Awake() override;
  // The main skill at level 1 and what a click reports to; -1 hides the cell.
  void Create(int32_t id, std::function<void(int32_t)> callback);
  void BtnClick();

  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Engine::GameObject> objSelect;
  int32_t nowSkillId = -1;
  std::shared_ptr<const StaticSkillVo> staticSkillVo;
  std::function<void(int32_t)> callBack;
  BenchIcon onlyIconAss;
};

class CeShiMainSkilUIlCell : public Engine::Behaviour {
 public:
  static Prefab::Node Describe(const std::string& name);

  void Create(int32_t camp, std::function<void(CeShiMainSkilUIlCell*)> cb);
  // The main skill at the bench's main-skill level; a skill without a row at that level leaves
  // the slot empty (0).
  void UpdateView(int32_t id);
  // A filled slot empties; an empty one reports itself.
  void BtnClick();

  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  int32_t nowCamp = 0;
  int32_t mainSkiId = 0;
  std::shared_ptr<const StaticSkillVo> staticSkillVo;
  std::function<void(CeShiMainSkilUIlCell*)> callback;
  bool ifHadAddOnClick = false;
  BenchIcon onlyIconAss;

 private:
  void ShowEmpty();
};

}  // namespace Veyrun

#endif
