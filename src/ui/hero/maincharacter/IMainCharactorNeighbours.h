#pragma once
// What the main character screen reads of the main-screen layer: three red-dot flags and the
// role bar it shows with its button groups hidden. Until that layer installs its answer the
// stand-in reports the flags set in its fields and has no role bar to place.

#include <string>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {
namespace Engine {
class GameObject;
}

class IMainCharactorNeighbours {
 public:
  virtual ~IMainCharactorNeighbours() = default;
  // RedPointManager's blRoleSkill, blFriend, blChengHao.
  virtual bool RoleSkillDot() = 0;
  virtual bool FriendDot() = 0;
  virtual bool ChengHaoDot() = 0;
  // The asset path of the role bar; "" when there is none to show.
  virtual std::string RoleInfoBarPath() = 0;
  // Hides the bar's main and exploration button groups.
  virtual void HideRoleInfoBarGroups(Engine::GameObject* bar) = 0;
};

namespace StandIns {
class MainCharactorNeighbours final : public IMainCharactorNeighbours {
 public:
  bool blRoleSkill = false;
  bool blFriend = false;
  bool blChengHao = false;
  std::string barPath;
  std::vector<Engine::GameObject*> hidden;

  bool RoleSkillDot() override { return blRoleSkill; }
  bool FriendDot() override { return blFriend; }
  bool ChengHaoDot() override { return blChengHao; }
  std::string RoleInfoBarPath() override { return barPath; }
  void HideRoleInfoBarGroups(Engine::GameObject* bar) override { hidden.push_back(bar); }
};
}  // namespace StandIns
using MainCharactorNeighboursSeam = Seam<IMainCharactorNeighbours, StandIns::MainCharactorNeighbours>;
extern template class Seam<IMainCharactorNeighbours, StandIns::MainCharactorNeighbours>;

}  // namespace Veyrun
