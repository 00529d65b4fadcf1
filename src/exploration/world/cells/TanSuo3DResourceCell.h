#pragma once
// A treasure box (row type 1) or a resource lying on the ground (row type 2) of the exploration
// map. A box plays its opening and then asks the server to open it; a resource flies into the
// avatar by itself when the avatar comes near (auto-collect) or plays its collection when tapped;
// both end with the collect request (operate 5, offline-saved). Enemies or tasks may guard it:
// a tap on a guarded one goes to the guarding enemy or NPC. `GetBoxEnabled` tells the joystick
// and the nearest-cell search whether it may be opened now.
//
// Beyond the plain rules: a box whose opening cannot play (no event, an event without a row, a
// timeline that failed to load) sends its request at once when tapped, so the scene never stays
// unclickable; a tap while the opening still loads is ignored and leaves colliders and clicks as
// they were; a second tap during an opening does nothing; a removal refused while the box shows
// its opening is carried out when the opening ends.

#include <cstdint>
#include <functional>
#include <memory>

#include "exploration/world/cells/TanSuo3DBaseCell.h"

namespace Veyrun {

namespace Ui {
class TweenScale;
}
class BoxOpen3DAnim;
class TanSuoTaskVo;
struct StaticTanSuoMapEventVo;
struct StaticTanSuoResourceVo;
struct StaticTanSuoTaskVo;

class TanSuo3DResourceCell : public TanSuo3DBaseCell {
 public:
  static constexpr int32_t kBox = 1;
  static constexpr int32_t kResource = 2;
  static constexpr const char* kModelPrefix = "Model/TanSuo2/";
  static constexpr const char* kTimelinePrefix = "PlayableAssets/TanSuo2/";
  static constexpr const char* kFlySound = "TanSuo_SoundEffects/38-sqzy";
  // The avatar walks to this far in front of a box.
  static constexpr float kBoxFront = 64;
  // The opening still shows this long after the request.
  static constexpr float kOpeningAfterRequest = 1.5f;

  // ---- Fields, in the order of their table.
  float followSpeed = 15;
  float followAddSpeed = 0.5f;
  Engine::Ref<Ui::TweenScale> followTweenScale;  // template, may be absent
  float openBoxDuration = 1;
  std::shared_ptr<const StaticTanSuoResourceVo> staticTanSuoResourceVo;
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;
  std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo;
  bool ifOpening = false;
  Engine::Ref<BoxOpen3DAnim> boxOpenAnim;
  bool opened = false;
  bool firstInit = true;
  // Collected on approach, without the action button.
  bool autoCollect = false;

  // ---- Virtual operations.
  // Listens to 1202, then the base start.
  void Start() override;
  // Stops listening, the base destruction, then every delayed call the cell's object owns.
  void OnDestroy() override;
  void BtnClick(Engine::GameObject* btn) override;
  // The base Create; the last grid node is the row's.
  void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath, std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo,
              std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo, TanSuo3DScene* tansuoMap) override;
  void AddMapData() override;
  void RemoveMapData() override;
  bool CheckInScreen() override;
  // The base Show; a box's first showing loads its opening.
  void Show(bool forceShow) override;
  void Hide() override;
  AStarSpace::Node GetNowNode() override;
  // The avatar reached the tapped object: passed to a guard, or opened / collected.
  void ShowClickEvent() override;
  // Refused while a box shows its opening; a resource's drop feedback follows its removal.
  void Remove() override;
  // An opened object shows no marker.
  void CheckTaskState() override;
  // The base, then the colliders follow GetBoxEnabled.
  void GetCollider() override;
  // A box's front; a resource's base target.
  Engine::Vector3 GetTargetPos() override;
  // The task link and marker; listener of 1202.
  virtual void OnResponseMainTask(const Payload& obj = {});

  // ---- Called by the scene right after Create.
  virtual void Init(std::shared_ptr<const StaticTanSuoResourceVo> staticTanSuoResourceVo);

  // ---- Other operations.
  // Called by the scene's auto-collect check when the avatar is near.
  virtual void AutoCollect();
  // The collect request.
  void SendPacket(const Payload& obj = {});
  // Every collider of the model on or off by GetBoxEnabled.
  void CheckBoxEnabled();
  // Starts the fly into the avatar.
  void OpenResource(const Payload& obj = {});

  // ---- What the joystick reads.
  bool IsResourceCell() const override;
  // Whether the object may be opened now: the task guards allow it.
  bool GetBoxEnabled() override;
  bool IsAutoCollect() const override;

 protected:
  // The row's map event, or null (logged with the ids).
  std::shared_ptr<const StaticTanSuoMapEventVo> MapEvent() const;
  // Loads the event's timeline under the scene's animation parent at the cell; `onLoaded` gets
  // the object, or null when it failed.
  void LoadTimeline(const StaticTanSuoMapEventVo& event, std::function<void(Engine::GameObject*)> onLoaded);
  // A box's opening, once the box is first shown.
  void LoadBoxOpenAnim();
  void PlayBoxOpen();
  void PlayCollect();
  // The drop feedback of a removed resource.
  void ShowDropFeedback();
  // The guard that takes a tap, or null.
  TanSuo3DBaseCell* TapGuard() const;
  void EndOpening(const Payload& obj = {});

  enum class AnimLoad { None, Loading, Loaded, Failed };
  AnimLoad boxAnimLoad_ = AnimLoad::None;
  // A tap started an opening or collection that has not sent its request yet.
  bool collecting_ = false;
  bool removeRefused_ = false;
};

}  // namespace Veyrun
