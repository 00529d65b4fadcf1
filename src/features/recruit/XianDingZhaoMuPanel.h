#pragma once
// The limited recruitment screen (110) of event 1 or 2: the target hero in scene 19, the rate in
// percent and as five steps, the time left, the red dots, the guide marker towards the dungeon,
// the single draw (one ticket, one request) with its result on screen 114, and the ways to the
// event's other screens. `Create(modelId)` picks the event before the screen starts.
//
// A draw is owed an answer: the draw button's hit area comes back with the draw's success
// notice, with an error notice for the draw request, with a lost connection, or after
// `kAnswerWait` seconds.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/hero/info/XianDingZhaoMuPanelBase.h"
#include "ui/main/activity/XianShiActivePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class XianDingZhaoMuScene;
struct StaticHeroVo;
struct StaticXianDingZhaoMuVo;

class XianDingZhaoMuPanel : public XianDingZhaoMuPanelBase, public IXianDingZhaoMuTarget {
 public:
  static constexpr float kAnswerWait = 10;
  static constexpr int32_t kSteps = 5;
  static constexpr int32_t kRatePerStep = 20;
  static constexpr const char* kTipKeyPrefix = "XianDingZhaoMuTip_";
  static constexpr const char* kFullText = "此伙伴已抽满22个，已可满星，是否继续抽取？";

  // Whether the featured hero counts as owned: set at start, set by the result card's first hero.
  static bool getHero;

  int32_t heroId = 0;  // the target shown; 0 until the first refresh
  const StaticHeroVo* staticHeroVo = nullptr;
  const StaticXianDingZhaoMuVo* staticXianDingZhaoMuVo = nullptr;
  int64_t endTime = 0;
  Engine::Ref<XianDingZhaoMuScene> xianDingZhaoMuScene;

  Engine::Ref<Ui::Label> txtCountDown, txtRate, txtName, txtCV;
  std::vector<Engine::Ref<Engine::GameObject>> progressList;
  Engine::Ref<Ui::Texture> imgHeroName;
  Engine::Ref<CommonNeedResource> needResource;  // the cost: one ticket
  Engine::Ref<Engine::GameObject> btnZhaoMu, btnChange, btnFuBen, btnTask, btnShop, btnTuJian, btnZhuanJi;
  Engine::Ref<Engine::GameObject> ptShop, ptTask, ptZhuanJi, objGuide, objTip;
  Engine::Ref<Engine::GameObject> objXianDingZhaoMu, objXianDingZhaoMu2;

  static Prefab::Node Describe();
  // The request code of the event's packet and the code of its state response.
  static int32_t RequestOf(int32_t modelId);
  static int32_t ResponseOf(int32_t modelId);

  void Create(int32_t modelId) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowView(const Payload& unused);
  void OnPackage(const Payload& unused);
  void OnShop(const Payload& unused);
  void OnSuccess(const Payload& unused);
  void OnNetDrop(const Payload& unused);
  void OnAnswerTimeout(const Payload& serial);
  void BtnClick(Engine::GameObject* btn);
  void ChouJiang();

  // Whether the draw button takes taps now.
  bool drawEnabled() const;
  int32_t modelId() const { return modelId_; }

 private:
  void Listen(bool on);
  void OnSceneLoaded(Engine::GameObject* scene);
  void SetDrawEnabled(bool on, const char* why);
  void ShowResult();

  int32_t modelId_ = 1;
  bool listening_ = false;
  bool broken_ = false;  // the event's table or hero rows are missing: nothing is drawn
  int32_t requestSerial_ = 0;
  int32_t pendingRequest_ = 0;
  CellAssets pictures_;  // the name art
};

// The event's rules screen (113); no screen opens it.
class XianDingZhaoMuRulePanel : public BasePanel {
 public:
  static Prefab::Node Describe();
};

}  // namespace Veyrun
