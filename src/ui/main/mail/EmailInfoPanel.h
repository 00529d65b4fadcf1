#pragma once
// One mail (screen 1024): title, sender, send time and body, its attachments with the claim
// button, the delete button, and for a customer-service letter the service button instead of
// the attachments. A mail with unclaimed attachments can neither be deleted nor closed by the
// second close control. The screen closes itself after a claim or delete request.

#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EmailVo;

class EmailInfoPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/EmailPanel/EmailInfoPanel";
  static constexpr const char* kDropItemPath = "UI/PublicPanel/DropItem";
  static constexpr int kCellsPerLine = 4;
  static constexpr float kCellStep = 100;

  // Authored.
  Engine::Ref<Ui::Label> txtTitle;
  Engine::Ref<Ui::Label> txtSendName;
  Engine::Ref<Ui::Label> txtTime;
  Engine::Ref<Ui::Label> txtContent;
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Engine::GameObject> objSpecial;
  Engine::Ref<Engine::GameObject> btnGetReward;
  Engine::Ref<Engine::GameObject> btnDelete;
  Engine::Ref<Engine::GameObject> btnKeFu;
  Engine::Ref<Engine::GameObject> lbYlq;
  Engine::Ref<Engine::GameObject> objReward;
  Engine::Ref<Ui::Widget> rewardGroup;

  std::shared_ptr<EmailVo> emailVo;
  // The attachment cells of the latest show, by attachment; empty until each arrives.
  std::vector<Engine::Ref<DropItem>> rewardCells;
  CellAssets cellAssets;

  static Prefab::Node Describe();

  // Remembers the mail, sends READ and shows it; runs in the opening callback.
  void Create(std::shared_ptr<EmailVo> vo);
  void Start() override;
  void OnDestroy() override;
  void ShowView();
  // RESPONSE_EMAIL: redraws from the model.
  void OnEmail(const Payload& obj);
  void BtnClick(Engine::GameObject* btn);

 private:
  // Unclaimed attachments: nothing may close or delete the mail but a claim.
  bool RewardPending() const;
  void LayoutRewards();
  bool listening_ = false;
};

}  // namespace Veyrun
