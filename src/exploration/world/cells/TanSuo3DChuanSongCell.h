#pragma once
// A teleport point of the map. A closed point opens by itself when the avatar comes within
// `openDistance` (squared, in whole units) and the point's fog can be opened, or when the avatar
// walks to it and taps it (the opening timeline plays, and at its end the point is reported open,
// the tasks re-checked and 1202 raised). Opening is reported with operate 8 and written into the
// current map's open list at once. A tap on an open point asks whether to teleport there; "确认"
// stops the avatar and starts the scene's teleport to the point's landing node.
//
// Beyond the plain rules: a missing opening event row, a timeline that cannot be loaded or that
// carries no controller makes the scene clickable again (logged) instead of leaving it locked.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Payload.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"

namespace Veyrun {

class NPCEvent3DAnim;
class TanSuoGuideCell;
struct StaticTanSuoChuanSongVo;
struct StaticTanSuoMapEventVo;

class TanSuo3DChuanSongCell : public TanSuo3DBaseCell {
 public:
  // The map event played when a closed point is tapped open.
  static constexpr int32_t kOpenEventId = 10006;
  static constexpr const char* kOpenEffect = "Effects/3DEft/TanSuoScene/ChuanSongOpen";
  static constexpr const char* kFlyEffect = "Effects/3DEft/TanSuoScene/Fx_chuansong_xi";
  static constexpr const char* kArriveEffect = "Effects/3DEft/TanSuoScene/Fx_chuansong";
  static constexpr const char* kOpenSound = "TanSuo_SoundEffects/41-kqcsz";
  static constexpr const char* kArriveSound = "TanSuo_SoundEffects/43-csdmdd";
  static constexpr const char* kTimelinePrefix = "PlayableAssets/TanSuo2/";
  static constexpr const char* kNearOpenTip = "附近传送点已开启";
  static constexpr const char* kActivatedTip = "传送点已激活";
  static constexpr const char* kWrapQuestion = "是否传送到该传送点";
  static constexpr const char* kGuideText = "点击开启传送阵";
  // What the task list is told flew in: a teleport.
  static constexpr int32_t kCollectFlyChuanSong = 5;

  // ---- Fields, in the order of their table.
  float forceGuideDistance = 380;
  Engine::Ref<Engine::GameObject> objActive;    // template
  Engine::Ref<Engine::GameObject> objInactive;  // template
  std::shared_ptr<const StaticTanSuoChuanSongVo> staticTanSuoChuanSongVo;
  bool startGuide = false;
  Engine::Ref<TanSuoGuideCell> guideCell;

  // ---- Virtual operations.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void BtnClick(Engine::GameObject* btn) override;
  // The base's, then the last node is the row's own.
  void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath,
              std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo,
              std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo, TanSuo3DScene* tansuoMap) override;
  void AddMapData() override;
  void RemoveMapData() override;
  bool CheckInScreen() override;
  // As the base's, but the model is the template's own (the first child of `charactorTrans`).
  void Show(bool forceShow) override;
  void Hide() override;
  AStarSpace::Node GetNowNode() override;
  // The avatar reached the tapped point: the opening timeline.
  void ShowClickEvent() override;

  // Keeps the row and sets the look; an open point stops watching the avatar's node.
  virtual void Init(std::shared_ptr<const StaticTanSuoChuanSongVo> staticTanSuoChuanSongVo);
  bool IsChuanSongCell() const override;
  // True: the caller handles the tap as a normal one (walk to the point). False: the teleport
  // question is shown and the caller does nothing more.
  bool CheckChuanSong() override;

  // ---- Non-virtual operations.
  // The look from the current map's open list.
  void OnResponseWorld(const Payload& obj = {});
  // The arrival effect at this point.
  void ShowChuanSongEffect();
  // TanSuoUpdateNowNode: opening by nearness.
  void OnTanSuoUpdateNowNode(const Payload& obj);
  // The forced guide: a rendered-frame hook handler that starts it within `forceGuideDistance`.
  void CheckForceGuide();
  void StartForceGuide();
  void EndForceGuide();
  // Whether the row's id is in the current map's open list.
  bool IsOpen() const;

  // The scene's teleport to the landing node; `onArrive` runs at the end.
  void Wrap(int32_t id, int32_t x, int32_t y, std::function<void()> onArrive);

 protected:
  // Operate 8 for the row, and the id added to the open list.
  void SendOpen();
  // The end of the opening timeline.
  void OnOpenAnimEnd();
  // The opening timeline has loaded (null when it could not be).
  void OnOpenAnimLoaded(Engine::GameObject* timeline, std::shared_ptr<const StaticTanSuoMapEventVo> eventVo);
  void SetLook(bool open);
  void StopListening();

  // The open look is shown (kept apart from the template's objects, which may be absent).
  bool lookOpen_ = false;
  bool listening_ = false;
};

}  // namespace Veyrun
