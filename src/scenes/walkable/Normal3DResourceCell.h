#pragma once
// A reward of a small walkable map: a chest (type 1) that opens in a short cut-scene and shows its
// rewards, or an item (type 2) that flies into the avatar or plays its pick-up. The modes derive
// their resource cells from it and supply the tap test (`CheckClick`) and the collection request
// (`SendPacket()`); the scene calls `ShowClickEvent` when the avatar reaches the cell.
//
// Beyond the plain rules: a tap on a chest whose opening is still loading is refused (logged) and
// leaves the colliders and the scene's clicks as they were; a chest or item whose animation cannot
// play (no map event row, an asset that failed to load or lacks its component) is logged and sends
// its request at once, so nothing stays locked.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Payload.h"
#include "scenes/walkable/Normal3DBaseCell.h"
#include "scenes/walkable/NormalMapCellResourceData.h"

namespace Veyrun {

namespace Ui {
class TweenScale;
}
class NormalBoxOpen3DAnim;
struct StaticTanSuoMapEventVo;

class Normal3DResourceCell : public Normal3DBaseCell {
 public:
  static constexpr const char* kModelPrefix = "Model/TanSuo2/";
  static constexpr const char* kTimelinePrefix = "PlayableAssets/NormalMap/";
  static constexpr float kModelScale = 100;
  // The opening holds the chest this long past `openBoxDuration`.
  static constexpr float kOpeningHold = 1.5f;

  // ---- Fields, in declaration order.
  float followSpeed = 15;
  float followAddSpeed = 0.5f;
  Engine::Ref<Ui::TweenScale> followTweenScale;  // template, may be absent
  float openBoxDuration = 1.5f;
  bool firstInit = true;
  bool ifOpening = false;
  Engine::Ref<NormalBoxOpen3DAnim> boxOpenAnim;
  NormalMapCellResourceData data;
  bool autoCollect = false;
  bool opened = false;

  // ---- Virtual operations added, in slot order.
  // The mode's test whether a tap may take the reward.
  virtual bool CheckClick() = 0;
  // The mode's collection request.
  virtual void SendPacket() = 0;
  virtual void CheckAutoCollect();
  // Takes the item at once.
  virtual void AutoCollect();
  // Places the cell and loads its model.
  virtual void ShowView();
  virtual void InitBoxOpenAnim();
  // Taken: the scene clickable again, then the mode's request.
  virtual void SendPacket(const Payload& obj);
  // The first reward flies to the screen.
  virtual void PlayPlayEffect();

  // ---- Overrides.
  void Start() override;
  // The base's destruction, then the delayed calls the cell's object owns.
  void OnDestroy() override;
  void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath, Normal3DScene* tansuoMap) override;
  void ShowClickEvent() override;
  // Refused while a chest is being opened; an item's first reward then flies to the screen.
  void Remove() override;
  AStarSpace::Node GetTargetNode() override;
  bool IsResourceCell() const override;

  // ---- Other operations.
  void Init(const NormalMapCellResourceData& data);
  // The item flight into the avatar.
  void OpenResource(const Payload& obj = {});

 protected:
  // The row of `data.eventId`, or null (logged).
  std::shared_ptr<const StaticTanSuoMapEventVo> MapEvent() const;
  // Loads the row's animation asset under the scene's animation layer; `onDone` gets the object
  // placed at the cell, or null (logged).
  void LoadAnimation(const StaticTanSuoMapEventVo& event, std::function<void(Engine::GameObject*)> onDone);
  void SetCollidersEnabled(bool on);
  void PlayCollect();
  // Logged, then the request at once: the animation cannot play.
  void TakeWithoutAnimation(const char* why);

  enum class AnimLoad { None, Loading, Loaded, Failed };
  AnimLoad boxAnimLoad_ = AnimLoad::None;
};

}  // namespace Veyrun
