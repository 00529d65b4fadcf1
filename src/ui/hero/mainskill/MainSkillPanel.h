#pragma once
// The two layouts of the main skills list: every skill of the main-skill table, the learned
// ones first in the model's order and then the others in table order at level 0; the running
// goal guide may move one skill to the top (guide 8) or sort the list (guide 22). Every skill
// reply (1208) rebuilds the list at the offset it had.
//
// MainSkillPanel2 (134) is the screen in use, with MainSkillCell rows, and shows nothing before
// the start sequence has ended. MainSkillPanel (17) has the richer MainSkillBar rows; nothing
// opens it, it stays available by id.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class EndlessScrollView;
class SkillMainLevelVo;

class MainSkillPanel : public BasePanel {
 public:
  using SkillList = std::vector<std::shared_ptr<SkillMainLevelVo>>;

  Engine::Ref<EndlessScrollView> skillEndlessScrollView;

  static Prefab::Node Describe();
  // The learned skills of the model, then a level-0 record for every other skill of the table.
  static SkillList AllSkills();
  // Learned (level at least 1) before not learned; learned by level, then by id; the others by id.
  static int SortByLevel(const SkillMainLevelVo& s1, const SkillMainLevelVo& s2);

  void Start() override;
  void OnDestroy() override;
  void Show(const Payload& unused);
  void GuideSpecialFunc(SkillList& skillVoList);

 private:
  bool subscribed_ = false;
};

class MainSkillPanel2 : public BasePanel {
 public:
  using SkillList = MainSkillPanel::SkillList;

  Engine::Ref<Engine::Transform> topPoint, btmPoint;
  Engine::Ref<EndlessScrollView> skillEndlessScrollView;

  static Prefab::Node Describe();
  // Learned before not learned; otherwise by id (levels are not compared).
  static int SortByLevel(const SkillMainLevelVo& s1, const SkillMainLevelVo& s2);

  void Start() override;
  void OnDestroy() override;
  void Show(const Payload& unused);
  void GuideSpecialFunc(SkillList& skillVoList);
  // The list fills the space between the two markers, below the notch.
  void Fit();

 private:
  bool subscribed_ = false;
};

}  // namespace Veyrun
