#pragma once
// The achievement overview: one row per category of the overview table, the categories with a
// claimable record first, each showing its closest unclaimed record or the finished mark. The
// entries are made once per opened screen; the records inside them stay live, and every 1085
// re-sorts and redraws.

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
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChengJiuVo;
class EndlessScrollView;
struct StaticChengJiuZongLanVo;

class ChengJiuZongLanVo {
 public:
  std::shared_ptr<const StaticChengJiuZongLanVo> staticChengJiuZongLanVo;
  // The group's records when the entry was made.
  std::vector<std::shared_ptr<ChengJiuVo>> chengJiuVos;
  bool tip = false;

  // tip := some record is claimable.
  void UpdateTip();
  // The unclaimed record with the least left to go (ties: the earlier); null when none.
  std::shared_ptr<ChengJiuVo> Closest() const;
};

class ChengJiuZongLanBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ChengJiuPanel/ChengJiuZongLanBar";

  std::shared_ptr<ChengJiuZongLanVo> vo;

  // Authored.
  Engine::Ref<Ui::Sprite> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Engine::GameObject> objFinish;
  Engine::Ref<Engine::GameObject> objProgress;
  Engine::Ref<Engine::GameObject> redpoint;

  static Prefab::Node Describe();
  // Takes a std::shared_ptr<ChengJiuZongLanVo>; anything else is logged and leaves the row.
  void Create(const Payload& data) override;
  // A tap anywhere opens the category's achievement list.
  void BtnClick(Engine::GameObject* clicked) override;
};

class ChengJiuZongLanPanel : public BasePanel {
 public:
  Engine::Ref<EndlessScrollView> scrollView;  // authored
  std::vector<std::shared_ptr<ChengJiuZongLanVo>> groupList;

  static Prefab::Node Describe();
  // A category with a claimable record first, else lower groupId first.
  static bool SortGroup(const std::shared_ptr<ChengJiuZongLanVo>& a, const std::shared_ptr<ChengJiuZongLanVo>& b);

  void ShowView(const Payload& unused = {});
  void Start() override;
  void OnDestroy() override;

 private:
  bool listening_ = false;
  bool made_ = false;
};

}  // namespace Veyrun
