#pragma once
// The limited forging event screen (444): the target set with its four exhibits, the shown rate,
// the server's rate value as five 20-point segments, the time left, the ticket cost, the full-star
// question before forging, the forge request and its result on screen 446. It publishes the event
// model (`nowModel`) that the change and task screens read.
//
// A forge is owed an answer: the forge button's tap area comes back with the forge's success
// notice, with an error notice for the forge request, with a lost connection, or after
// `kAnswerWait` seconds.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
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
class DropVo;
class XianShiDaZaoModel;
struct StaticChenLiePinTaoZhuangVo;
struct StaticChenLiePinVo;
struct StaticXianShiDaZaoVo;

class XianShiDaZaoPanel : public BasePanel, public IXianShiDaZaoTarget {
 public:
  static constexpr float kAnswerWait = 10;
  static constexpr int32_t kRatePerSegment = 20;
  static constexpr int32_t kMembers = 4;
  static constexpr const char* kFullText = "此陈列品已抽满22套，已可满星，是否继续抽取？";
  static constexpr const char* kChangedTip = "更换成功";

  // The event model, set when the screen starts and kept after it closes; none before that.
  static Engine::Ref<XianShiDaZaoModel> nowModel;
  // The target asked for by the change screen, 0 when none is owed an answer: the next 1223 that
  // names it confirms the change, a refusal of the event request drops it.
  static int32_t pendingChange;

  const StaticXianShiDaZaoVo* staticXianShiDaZaoVo = nullptr;
  int32_t taoZhuangId = 0;  // the set shown; 0 until a target is known
  std::shared_ptr<const StaticChenLiePinTaoZhuangVo> staticTaoZhuangVo;
  std::vector<std::shared_ptr<const StaticChenLiePinVo>> clpVoList;

  Engine::Ref<Ui::Label> txtName, txtRate, txtCountDown;
  Engine::Ref<CommonNeedResource> needResource;
  std::vector<Engine::Ref<Ui::Texture>> itemList;
  std::vector<Engine::Ref<Engine::GameObject>> progressList;
  Engine::Ref<Engine::GameObject> ptShop, ptTask;
  Engine::Ref<Engine::GameObject> btnXiangXi, btnDaZao, btnTask, btnShop, btnChange;

  static Prefab::Node Describe();

  void Create() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowView(const Payload& unused = {});
  void OnPackage(const Payload& unused);
  void OnShop(const Payload& unused);
  void OnSuccess(const Payload& unused);
  void OnNetDrop(const Payload& unused);
  void OnAnswerTimeout(const Payload& serial);
  void BtnClick(Engine::GameObject* btn);
  void DaZao();

  // Whether the forge button takes taps now.
  bool forgeEnabled() const;

 private:
  void Listen(bool on);
  void SetForgeEnabled(bool on, const char* why);
  bool AnyFullStar() const;
  std::vector<DropVo> Cost() const;

  bool listening_ = false;
  int32_t requestSerial_ = 0;
  int32_t pendingRequest_ = 0;
  CellAssets pictures_;  // the four member icons
};

}  // namespace Veyrun
