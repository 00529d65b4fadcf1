#pragma once
// The smithing screen (157): the furnace heat, the reward multipliers that the player's smithing
// total unlocks, the hammer cost, the start of a game on the server, and over the 3D scene 24
// the in-game display (score, target, round, lives, countdown, hit ratings), the bonus-round
// display and the first-visit talk. It creates scene 24 when it opens and destroys it when it
// closes; a game still running then is reported to the server as a loss with its score so far,
// so the hammers it cost are settled.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
class Tweener;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class DaTieController;
class DaTieScene;
class HappyTimeController;
class KuangShiVo;
class SelectGroup;
class TypewriterEffect;

// The combo of perfect ratings and the rating effect.
class DaTieInGameRankCell : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Engine::Transform> tsRank;
  Engine::Ref<Ui::Sprite> imgX, imgNum0, imgNum1;
  Engine::Ref<Ui::Tweener> tweenAlpha;
  int32_t perfectNum = 0;
  int32_t nowRank = 0;
  CellAssets assetHandles;

  // 0 bad, 1 good, 2 great, 3 perfect.
  static std::string GetRankEffect(int32_t rank);

  void Init();
  void SetRank(int32_t rank);
  void Show();
};

class DaTieInGameUIComponent : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> objGuide, objGuideGame2;
  Engine::Ref<DaTieInGameRankCell> rankCell;
  Engine::Ref<Engine::Transform> tsEffect;
  Engine::Ref<Ui::Label> txtNowPoint, txtTargetPoint, txtCountDown;
  Engine::Ref<Ui::Widget> fitWidgetRound;
  std::vector<Engine::Ref<Ui::Sprite>> txtRound;
  Engine::Ref<Ui::Sprite> imgCountDown;
  std::vector<Engine::Ref<Engine::GameObject>> objLife;
  std::shared_ptr<DaTieController> daTieController;
  CellAssets assetHandles;

  // 3 for exactly 100 points, 2 from 70, 1 from 50, else 0.
  static int32_t GetRank(int32_t jifen);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Init(std::shared_ptr<DaTieController> controller);
  void OnNewRound(const std::vector<std::shared_ptr<KuangShiVo>>& ores);
  // Over the gold ore of a guided round once its cell is there.
  void PlaceGuide();
  void UpdateHit(KuangShiVo& kuangshiVo);
  void UpdateUI();
  void UpdateTime();
  void OnUIEffect(const Payload& payload);
  void ClearEffect();

 private:
  bool listening_ = false;
  std::weak_ptr<KuangShiVo> guideOre_;
};

class DaTieHappyTimeUIComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kCoinEffect = "Effects/UIFX/Fx_datie_jinbidiaoluo";

  Engine::Ref<Engine::Transform> tsEffect;
  Engine::Ref<Engine::GameObject> objEft;
  Engine::Ref<Ui::Sprite> txtBeiLv;
  Engine::Ref<Ui::Label> txtHitTime, txtCountDown;
  Engine::Ref<Ui::Sprite> imgCountDown;
  std::shared_ptr<HappyTimeController> happyTimeController;
  CellAssets assetHandles;

  void Init(std::shared_ptr<HappyTimeController> controller);
  void UpdateUI();
  void UpdateTime();
  void EndHappyTime();
};

// The first-visit talk, line by line on a typewriter.
class DaTieGuideComponent : public Engine::Behaviour {
 public:
  Engine::Ref<TypewriterEffect> typewriterEffect;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Engine::GameObject> btnSkip, btnStart;
  bool ifEnd = false;
  std::vector<std::string> nowTalk{"主人，臭臭会为您砸碎所有金矿石！臭臭是最好的铁匠！",
                                   " 只要你愿意带伟大的小骷髅臭臭离开这里，我就为你干活，成交吗？"};
  int32_t nowIndex = 0;

  void Start() override;
  void ShowTalk();
  void OnTalkFinish();
  void OnSkip();
};

class DaTiePanel : public BasePanel {
 public:
  static constexpr int32_t kHammerItem = 10037;
  static constexpr int32_t kHammersPerStep = 10;
  static constexpr int kBeiLvButtons = 6;

  Engine::Ref<Engine::GameObject> groupStart;
  Engine::Ref<DaTieGuideComponent> groupGuide;
  Engine::Ref<DaTieInGameUIComponent> groupInGame;
  Engine::Ref<DaTieHappyTimeUIComponent> groupInHappyTime;
  Engine::Ref<Engine::GameObject> btnStart, btnBuyJieJing, btnBuyZuanShi, btnShop, btnRule;
  Engine::Ref<SelectGroup> selectGroupBeiLv;
  Engine::Ref<Ui::Widget> selectWidget;
  std::vector<Engine::Ref<Ui::Label>> txtBeiLvs;
  std::vector<Engine::Ref<Ui::Widget>> beiLvWidgets;
  Engine::Ref<CommonNeedResource> commonNeedResource;
  Engine::Ref<Ui::Label> txtLuHuoZhi;
  Engine::Ref<Ui::Sprite> imgLuHuoZhi, imgLuHuoZhi2;
  Engine::Ref<Engine::GameObject> objLiHuo;

  int32_t nowBeiLv = 1;
  Engine::Ref<DaTieScene> daTieScene;
  bool clickStart = false;
  std::function<void()> onDestroy;

  // The multipliers a smithing total offers, in button order.
  static std::vector<int32_t> GetBeiLvs(int32_t totalTie);

  static Prefab::Node Describe();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemovePanel() override;

  void ShowView(const Payload& unused = {});
  void ShowSelectGroup();
  void OnSelect(int32_t index);
  void ShowCost(const Payload& unused = {});
  void BtnClick(Engine::GameObject* btn);
  void EnterGame(const Payload& unused = {});
  void CheckStartGame(const Payload& unused = {});
  void StopStartCheck(const Payload& unused = {});
  void EnterHappyTime(HappyTimeController& happyTimeController);
  void EndHappyTime(HappyTimeController& happyTimeController);
  void OnPnClose(const Payload& payload);

 private:
  void Listen(bool on);
  void ListenStartCheck(bool on);
  // A game the scene still runs: its end reported as a loss with the score so far.
  void ReportUnfinishedGame();
  bool listening_ = false;
  bool listeningStart_ = false;
  bool startCheckDue_ = false;
  bool closing_ = false;
};

}  // namespace Veyrun
