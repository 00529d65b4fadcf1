#pragma once
// The two confirms of a crystal spend that also suggest a crystal pack: the general one with a
// caller's text and OK callback (1926), and the newbie packs' fixed one (150). With too few
// crystals the screen shows the smallest crystal pack whose crystals and bonus exceed the
// shortage, and its OK gives a tip, then points the goal guide's finger at that pack; with
// enough, OK sends the purchase and closes. The suggestion is worked out once, on Create.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/BoundCallback.h"
#include "base/Payload.h"
#include "features/economy/pay/CrystalPackPointer.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

struct StaticChongZhiJieJingVo;
struct StaticChongZhiVo;

// What the two screens share; `Self` names each screen's hot-fix slots.
template <class Self>
class PackConfirmPanel : public BasePanel {
 public:
  static constexpr const char* kPackTail = "位面结晶购买礼包";
  static constexpr const char* kShortageTip = CrystalPackPointer::kShortageTip;
  static constexpr const char* kPointerText = CrystalPackPointer::kPointerText;
  static constexpr float kPointerDelay = CrystalPackPointer::kPointerDelay;

  // Authored. Bar i stands for crystal pack i + 1; bar 0 is also the one shown when the
  // balance is enough.
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Engine::GameObject> btnOK;
  std::vector<Engine::Ref<Engine::GameObject>> barList;

  std::shared_ptr<const StaticChongZhiVo> nowStaticChongZhiVo;
  // The suggested pack and its bar; empty when none is suggested.
  std::shared_ptr<const StaticChongZhiJieJingVo> nowStaticChongZhiJieJingVo;
  Engine::Ref<Engine::Transform> nowChongZhiCellTrans;

  void Start() override;
  void OnDestroy() override;
  // The question ("是否消耗", the price, then the caller's text or the pack tail when it is
  // empty) and the suggested bar.
  void ShowView(const std::string& strDescOk);
  void BtnClick(Engine::GameObject* btn);
  // The goal guide's pointer at the suggested bar.
  void ShowGuide(const Payload& unused);
};

class SpecialCZConfirmPanel final : public PackConfirmPanel<SpecialCZConfirmPanel> {
 public:
  static constexpr int32_t kPanelId = PANEL_ID::SpecialCZConfirmPanel;

  // Run with no argument before the purchase is sent; `couldNoCb` is kept and never called.
  CallBackFunctionWithObject couldOkCb;
  CallBackFunctionWithObject couldNoCb;

  static Prefab::Node Describe();
  void Create(const StaticChongZhiVo& staticChongZhiVo, const std::string& strDescOk, CallBackFunctionWithObject okCb,
              CallBackFunctionWithObject noCb);
};

class ShouChongLiBaoConfirmPanel final : public PackConfirmPanel<ShouChongLiBaoConfirmPanel> {
 public:
  static constexpr int32_t kPanelId = PANEL_ID::ShouChongLiBaoConfirmPanel;

  static Prefab::Node Describe();
  void Create(const StaticChongZhiVo& staticChongZhiVo);
};

extern template class PackConfirmPanel<SpecialCZConfirmPanel>;
extern template class PackConfirmPanel<ShouChongLiBaoConfirmPanel>;

}  // namespace Veyrun
