#pragma once
// The exploration dialog panel (1020): plays a dialog script over the dialog scene (3D scene
// 101), one speaker at a time, each side with its own speech box, and calls back its opener when
// it is destroyed, also when the player skips it. Auto-play and double speed are the account's
// stored switches. While it is open the exploration world hides itself (from 0.4 s after start
// until removal).
//
// Beyond the plain rules: the script's bad lines are skipped as TanSuoDialogScript says, so a
// script of only bad lines closes the panel at once and still calls back; `cb` runs at most once;
// a dialog scene that cannot be opened leaves the lines playing without speakers, logged.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "exploration/ui/dialog/TanSuoDialogScript.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class TanSuoDialogScene;
class TanSuoNPCDialogComponent;
struct StaticTanSuoArtResourceVo;

class TanSuoDialogPanel : public BasePanel {
 public:
  static constexpr float kHideWorldDelay = 0.4f;

  // ---- Fields, in the order of their table.
  Engine::Ref<Engine::Transform> skipLeft, skipRight;    // layout
  Engine::Ref<Engine::Transform> autoLeft, autoRight;    // layout
  Engine::Ref<Engine::Transform> speedLeft, speedRight;  // layout
  Engine::Ref<Engine::GameObject> btnAuto;
  Engine::Ref<Engine::GameObject> objAutoActive, objAutoInactive;
  Engine::Ref<Engine::GameObject> btnSpeed;
  Engine::Ref<Engine::GameObject> objSpeedActive, objSpeedInactive;
  Engine::Ref<TanSuoNPCDialogComponent> dialogComponentLeft, dialogComponentRight;
  const StaticTanSuoArtResourceVo* staticTanSuoArtResourceVo = nullptr;  // not used
  int32_t nowTalkIndex = 0;
  // The playable lines of `talks`; a line's index here is the index its speech box compares.
  std::vector<TanSuoDialogLine> nowTalk;
  std::string talks;
  std::function<void()> cb;
  Engine::Ref<TanSuoDialogScene> tanSuoDialogScene;

  static Prefab::Node Describe();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void RemovePanel() override;

  // Plays `talks`; `cb` (may be empty) runs when the panel is destroyed.
  virtual void Create(std::string talks, std::function<void()> cb);
  void ShowView();
  // The next line, or the close after the last one; each speech box's "next".
  void PlayTalk();
  void BtnClick(Engine::GameObject* btn);
  void CheckSpeed();
  void SetSpeed();
  void CheckAuto();
  void SetAuto();
  void OnChangeLeftHand(const Payload& obj = {});
  void DelayHideTanSuoModel(const Payload& obj = {});

};

}  // namespace Veyrun
