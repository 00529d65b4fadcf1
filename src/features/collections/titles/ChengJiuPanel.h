#pragma once
// The achievements of one group with their claim buttons. The records' progress comes from the
// server (1085); the list shows the unclaimed records first and fills up to six rows with the
// claimed ones from the end of the sorted list, and a claim changes nothing until the answer.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChengJiuVo;
class DropItem;
class EndlessScrollView;
struct StaticChengJiuVo;

// The three states of a record; a record without its table row counts as in progress.
namespace ChengJiuState {
bool Claimed(const ChengJiuVo& vo);
bool Claimable(ChengJiuVo& vo);
// num has reached targetNum, claimed or not.
bool Reached(ChengJiuVo& vo);
// num / targetNum, a full bar for a target of 0 or less.
float Fill(int32_t num, int32_t targetNum);
}  // namespace ChengJiuState

class ChengJiuBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ChengJiuPanel/ChengJiuBar";
  static constexpr int kRewardCells = 4;

  std::shared_ptr<ChengJiuVo> chengJiuVo;
  const StaticChengJiuVo* staticChengJiuVo = nullptr;

  // Authored.
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<Ui::Sprite> imgProgress;
  std::vector<Engine::Ref<DropItem>> dropItems;
  Engine::Ref<Ui::Widget> itemWidget;
  Engine::Ref<Engine::GameObject> btnLingQu;
  Engine::Ref<Engine::GameObject> objWeiWanCheng;
  Engine::Ref<Engine::GameObject> objChengHao;  // optional

  static Prefab::Node Describe();
  // Takes a std::shared_ptr<ChengJiuVo>; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void ShowView();
  void Start() override;
  // Sends the claim of the row's record.
  void BtnLingQu(Engine::GameObject* clicked);
};

class ChengJiuPanel : public BasePanel {
 public:
  int32_t groupId = 0;
  int32_t showNum = 6;

  // Authored.
  Engine::Ref<EndlessScrollView> scrollView;

  static Prefab::Node Describe();
  // Claimable, then in progress, then claimed; lower id first within each.
  static bool Sort(const std::shared_ptr<ChengJiuVo>& a, const std::shared_ptr<ChengJiuVo>& b);
  // The rows of a sorted group: the unclaimed ones, at most showNum, then claimed ones from the
  // end of the list backwards until showNum rows are reached.
  static std::vector<std::shared_ptr<ChengJiuVo>> Shown(const std::vector<std::shared_ptr<ChengJiuVo>>& sorted,
                                                        int32_t showNum);

  void Create(int32_t groupId);
  void ShowView(const Payload& unused = {});
  void Start() override;
  void OnDestroy() override;

 private:
  bool listening_ = false;
  bool created_ = false;
};

}  // namespace Veyrun
