#pragma once
// The question with a "not again today" box (screen 103). Ticking or unticking the box writes
// today's day tag (or "") under the caller's key at once; the caller skips the question while
// the stored tag is today's (`AskedToday`). Children: "mask" (the background, which closes it
// like the back key, running neither action), "lbDesc", "btnCancel" (left, with
// "btnCancel/Label"), "btnOK" (right, with "btnOK/Label"), "checkTip" (a SelfCheckBox with
// "select" and "noSelect").

#include <functional>
#include <string>

#include "framework/ui/BasePanel.h"

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class SelfCheckBox;

class TagConfirmPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/TagConfirmPanel";
  static Prefab::Node Describe();

  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Label> txtLeft;
  Engine::Ref<Ui::Label> txtRight;
  Engine::Ref<Engine::GameObject> btnOK;
  Engine::Ref<Engine::GameObject> btnCancel;
  Engine::Ref<SelfCheckBox> checkTip;
  std::function<void()> cb;
  std::function<void()> cbCancel;
  std::string daytag;
  std::string desc;
  std::string strLeft;
  std::string strRight;

  void Start() override;
  void Create(std::string desc, std::function<void()> cb, std::function<void()> cbCancel, std::string daytag,
              std::string strLeft = "取消", std::string strRight = "确认");
  void ShowView(const Payload& obj = {});
  void OnSelect(SelfCheckBox* box);
  void BtnClick(Engine::GameObject* btn);

  // Year_month_day of the server clock at UTC+8, without leading zeros ("2024_3_7").
  static std::string GetDayTag();
  static std::string DayTagOf(int64_t serverMillis);
  // Whether `key` holds today's tag; a value that is no date simply is not today.
  static bool AskedToday(const std::string& key);
};

}  // namespace Veyrun
