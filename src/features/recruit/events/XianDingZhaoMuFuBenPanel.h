#pragma once
// The limited recruitment dungeon (111): one row per stage of the event's dungeon table, each
// open, locked, waiting for its claim or claimed by the server's `nowBattleId` and
// `lingquBattleId`. A challenge opens the formation screen with the stage's lent heroes
// (battle type 21), the formation tip and the stage's popup about the target hero.
//
// The victory is reported by the battle, not by this screen: a challenge starts a
// `XianDingZhaoMuFuBenReport` that hears `BattleOnResult` until its battle screen closes, so a
// win arriving after the dungeon closed still reaches the server, once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"
#include "ui/hero/info/XianDingZhaoMuPanelBase.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EndlessScrollView;
class XianDingZhaoMuModel;
struct BattleEndReport;
struct StaticXianDingZhaoMuFuBenVo;

// What a stage row shows.
enum class FuBenStageState { Open, Claimed, Claimable, Locked };

class XianDingZhaoMuFuBenPanel : public XianDingZhaoMuPanelBase {
 public:
  // The stage last started; kept until another is started.
  static std::shared_ptr<const StaticXianDingZhaoMuFuBenVo> nowBattleVo;

  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Texture> imgHero;
  Engine::Ref<EndlessScrollView> scrollView;

  static Prefab::Node Describe();
  // Stage s against `nowBattleId` n and the claimed stages.
  static FuBenStageState StateOf(int32_t stageId, const XianDingZhaoMuModel& model);

  void Start() override;
  void OnDestroy() override;
  void ShowView(const Payload& unused = {});

 private:
  void Listen(bool on);
  bool listening_ = false;
  CellAssets pictures_;  // the featured hero's picture
};

class XianDingZhaoMuFuBenBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/XianDingZhaoMuPanel/XianDingZhaoMuFuBenPanel/XianDingZhaoMuFuBenBar";
  static constexpr int32_t kRewardCells = 4;

  Engine::Ref<Ui::Label> txtDesc;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Engine::GameObject> btnChallenge, btnLingQu, btnYiLingQu, btnLock;
  std::shared_ptr<const StaticXianDingZhaoMuFuBenVo> staticXianDingZhaoMuFuBenVo;
  int32_t stageIndex = 0;  // 0 for the first stage

  // The row's data: the stage row and its place in the list.
  struct Data {
    std::shared_ptr<const StaticXianDingZhaoMuFuBenVo> stage;
    int32_t index = 0;
  };

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;

 private:
  void Challenge();
};

// The fight report a challenge leaves on its battle: operate 4 on a victory, with the replay
// lists and seed when the result carries them; nothing on a defeat, which leaves it for the
// retry. It ends as every fight report does, with its battle or formation screen.
class XianDingZhaoMuFuBenReport {
 public:
  static constexpr int32_t kWin = 1;

  // Starts listening for this stage; a listener still left from an earlier start ends first.
  static void Watch(int32_t modelId, int32_t stageId);
  // Whether a listener is waiting for a result.
  static bool Watching();
  // Ends the listener left on a battle, if any.
  static void StopWatching();
  // Sends the win; answers whether the result ends the listener.
  static bool OnResult(const BattleEndReport& report, int32_t modelId, int32_t stageId);
};

}  // namespace Veyrun
