#pragma once
// The main-skill tutorial on the battle screen: until guide 1 is finished the three main-skill
// cells stay locked (allow-listed for the guide's clicks), and the guide's steps 2 and 4 show
// the unlock of cells 0 and 1 with a flying icon. While an unlock is shown a tap on a ready cell
// first clicks the guide mask's target (SkillCell reads InSkillGuide through the guide seam).

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
class TweenPosition;
class TweenScale;
}  // namespace Veyrun::Ui

namespace Veyrun {

class SkillCell;

class BattleSkillGuide : public Engine::Behaviour {
 public:
  static constexpr int32_t kGuideId = 1;
  static constexpr int32_t kUnlockStep0 = 2;
  static constexpr int32_t kUnlockStep1 = 4;
  static constexpr int32_t kUnlocked = 1;
  static constexpr int32_t kLocked = 2;
  static constexpr int32_t kDepthRaise = 10;
  static constexpr const char* kOpenFx1 = "Effects/UIFX/SkillOpen1";
  static constexpr const char* kOpenFx2 = "Effects/UIFX/SkillOpen2";
  static constexpr const char* kSound = "UI/7-xsyd-zjjn";

  // Set while an unlock is shown; read by the main-skill cells' taps.
  static bool InSkillGuide;

  // The three main-skill cells; the battle screen's control bar's when none are given.
  std::vector<Engine::Ref<SkillCell>> cells;
  Engine::Ref<Engine::GameObject> objGuide;
  Engine::Ref<Ui::Label> txtType;
  Engine::Ref<Ui::TweenPosition> tp;
  Engine::Ref<Ui::TweenScale> ts;
  Engine::Ref<Ui::Texture> imgIcon;
  CellAssets assetHandles;

  // A node named "BattleSkillGuide": the guide's cover with the type text and the flying icon.
  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;

  // Clears the flag and the cover; unlocks the cells and removes itself once guide 1 is
  // finished, else locks them and allow-lists their objects.
  void Init();
  // 100124: guide 1's steps 2 and 4 unlock cells 0 and 1.
  void OnGuideEvent(const Payload& obj);
  // The flying unlock of cell `index`.
  void PlayUnlock(int32_t index);
  // The end of the icon's flight onto the cell being unlocked.
  void OnFlyEnd();
  // The end of the step's stay: the cell is usable, the cover goes.
  void OnUnlockEnd(const Payload& obj);

 private:
  void Subscribe(bool on);
  void AllowCells(bool on);
  bool subscribed_ = false;
  bool allowed_ = false;
  Engine::Ref<SkillCell> unlocking_;
};

}  // namespace Veyrun
