#pragma once
// An enemy waiting in its cell on the exploration map. Its marker shows its rank, kind and the
// power from which it falls at once; when the avatar reaches it after a tap it talks, offers its
// fight (the enemy event panel) or, to a strong enough player, falls at once. After a won fight
// it plays its after-win timeline before it goes; after lost fights it plays its after-fail
// timelines and counts the defeats on the device, and once it has won `maxFailNum` times it no
// longer offers the fight.
//
// Beyond the plain rules: a stored defeat counter that is no integer or negative reads as 0, an
// `extra` rank that is no number as rank 0 (both logged); a counter past the end of the after-fail
// list plays the list's last entry, an empty list plays nothing; an after-win timeline that cannot
// be loaded (or has no controller) takes the enemy off at once, logged, rather than leaving it
// untappable.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "exploration/world/cells/TanSuo3DBaseCell.h"

namespace Veyrun {

class Payload;
class TanSuoTaskVo;
struct StaticTanSuoArtResourceVo;
struct StaticTanSuoEnemyVo;
struct StaticTanSuoMapEventVo;
struct StaticTanSuoTaskVo;

class TanSuo3DEnemyCell : public TanSuo3DBaseCell {
 public:
  static constexpr const char* kDefeatKeyPart = "_TanSuoEvemyDefeatEvent_";
  static constexpr const char* kMiaoShaSound = "jinengyinxiao/104-zjjn-dtgj";
  static constexpr const char* kMiaoShaEffect = "Effects/3DEft/TanSuoScene/Fx_miaosha";
  static constexpr const char* kMiaoShaTip = "已斩杀战力低于你的敌人";

  // ---- Fields, in the order of their table.
  float miaoshaDelay = 0.6f;
  std::shared_ptr<const StaticTanSuoEnemyVo> staticTanSuoEnemyVo;
  std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo;
  std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo;
  const StaticTanSuoArtResourceVo* resourceVo = nullptr;
  int32_t enemyLevel = 0;
  int32_t enemyJie = 0;
  int32_t nowDefeatIndex = 0;
  bool playingEndEvent = false;
  bool blMiaoSha = false;
  bool clickable = true;

  // ---- Virtual operations of the base.
  void Awake() override;
  // Listens to the task answers, then the base start.
  void Start() override;
  // Stops listening and drops its delayed calls, then the base destruction.
  void OnDestroy() override;
  void BtnClick(Engine::GameObject* btn) override;
  // The base creation; the last node is the row's own.
  void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath,
              std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo,
              std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo, TanSuo3DScene* tansuoMap) override;
  void AddMapData() override;
  void RemoveMapData() override;
  bool CheckInScreen() override;
  void Show(bool forceShow) override;
  void Hide() override;
  AStarSpace::Node GetNowNode() override;
  // Talk, fight or instant kill; after `maxFailNum` losses the last after-fail timeline instead.
  void ShowClickEvent() override;
  // The base's, with the row's instant-kill power in place of the given one.
  void ChangeTaskState(int32_t state, int32_t subType, int32_t level, int32_t miaoshaZhanLi) override;
  // The rewards of an instant kill, then by the row's `disappear`.
  void Remove() override;
  void StartCheckState(bool clearFog) override;
  void StopCheckState() override;
  void CheckState() override;
  void ChangeState(AStarSpace::Node node) override;
  // A one-shot timeline takes the taps off the model while it plays.
  void StartPlayAnim(bool ifLoop) override;
  void StopPlayAnim(bool ifLoop) override;
  void CheckTaskState() override;

  // ---- Own operations.
  // Called by the scene right after Create.
  virtual void Init(std::shared_ptr<const StaticTanSuoEnemyVo> staticTanSuoEnemyVo);
  // The enemy event panel, or the instant kill when the player's power reaches the row's.
  void EnterBattle();
  // Plays the after-fail timeline at `index` (clamped to the list).
  void PlayDefeatEvent(int32_t index);
  // TanSuoPlayDefeatAnim: this enemy's fight was lost.
  void PlayDefeatEvent(const Payload& obj1);
  // PnClose: the after-win event once the battle's win panel closes.
  void OnEventIdAfterWinBattle(const Payload& obj1);
  void OnEventIdAfterWinBattle();
  // RESPONSE_MAINTASK: the task that names this enemy and the marker.
  virtual void OnResponseMainTask(const Payload& obj);

  // The device-store key of this enemy's defeat counter.
  std::string DefeatKey() const;

  bool IsEnemyCell() const override;
  const StaticTanSuoEnemyVo* MiaoShaEnemyRow() const override;

 private:
  // The instant kill's request, `miaoshaDelay` after its effect started.
  void OnMiaoShaDelay(const Payload& obj);
  // The stored defeat counter; 0 when absent, no integer or negative.
  int32_t ReadDefeatIndex() const;
  // Loads the timeline of a map event under the scene's animation parent and hands its controller
  // the event with this cell; `onEnd` is the event's end. `onFailed` runs (logged) when nothing
  // will start: no row, no usable path, no loader, a failed load or no controller.
  void StartEvent(int32_t eventId, const char* what, std::function<void()> onStarted, std::function<void()> onEnd,
                  std::function<void()> onFailed);
  // Removes this enemy the base's way (the after-win event's end).
  void RemoveFromMap();
};

}  // namespace Veyrun
