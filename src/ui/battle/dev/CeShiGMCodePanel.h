#pragma once
// The developer's game-master panel (screen 1924): a resource type, an entry of it and a count, or
// a level, sent to the logic server as world-chat lines. Only developer builds carry it; the
// server must never grant anything on chat text alone.

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun::Ui {
class Input;
class Label;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;

// A row's data: what the row is (0 resource type, 1 item, 2 hero, 3 exhibit, 4 title), its id and
// the callback that gets both.
struct CeShiGMCodeRow {
  int32_t barType = 0;
  int32_t id = 1;
  std::function<void(int32_t barType, int32_t id)> callback;
};

class CeShiGMCodePanel : public BasePanel {
 public:
  static constexpr const char* kBarPath = "UI/CeShiGMCodePanel/CeShiGMCodeBar";
  static constexpr int32_t kMaxHeroCount = 22;
  static constexpr int32_t kMaxNameLength = 6;
  static constexpr const char* kTipNoSendAll = "当前类型不可全部发送";
  static Prefab::Node Describe();

  // Authored.
  Engine::Ref<Engine::GameObject> btnSend;
  Engine::Ref<Engine::GameObject> btnSendAll;
  Engine::Ref<Engine::GameObject> btnSendMainLevel;
  Engine::Ref<Engine::GameObject> btnSendWuJin;
  Engine::Ref<Ui::Input> inputType;
  Engine::Ref<Ui::Input> inputId;
  Engine::Ref<Ui::Input> inputNum;
  Engine::Ref<Ui::Input> inputSearch;
  Engine::Ref<Ui::Input> inputMainLevel;
  Engine::Ref<EndlessScrollView> scrollViewType;
  Engine::Ref<EndlessScrollView> scrollViewId;

  int32_t nowType = 0;
  int32_t nowId = 0;

  // The name a type row shows; empty for an id outside the sixteen.
  static std::string TypeName(int32_t type);
  // The name of an entry row from its table; empty without a row.
  static std::string EntryName(int32_t barType, int32_t id);

  void Start() override;
  // Builds the type list, keeping its scroll position.
  void ShowView(const Payload& obj);
  // A picked row: an entry fills the id input; a type fills the type input and rebuilds the
  // entry list from the search text.
  void CallBack(int32_t type, int32_t id);
  // The search text changed.
  void OnChange();
  void BtnClick(Engine::GameObject* tapped);

 private:
  // The whole number of an input, or none with a log line naming it.
  std::optional<int32_t> ReadWhole(const Engine::Ref<Ui::Input>& input, std::string_view field) const;
  // Sends one world-chat line.
  void SendLine(const std::string& msg) const;
  void SendOne();
  void SendAll();
  void SendLevel(std::string_view prefix);
  std::function<void(int32_t, int32_t)> RowCallback();
};

class CeShiGMCodeBar : public EndlessScrollBar {
 public:
  static Prefab::Node Describe();

  // Authored.
  Engine::Ref<Ui::Label> txtName;

  int32_t barType = 0;
  int32_t id = 1;
  std::function<void(int32_t, int32_t)> callback;

  void OnDestroy() override;
  // Takes a CeShiGMCodeRow; anything else is logged and leaves the row empty and inert.
  void Create(const Payload& obj) override;
  void ShowView();
  // After the base row handling, the callback gets the row's type and id.
  void BtnClick(Engine::GameObject* tapped) override;
};

}  // namespace Veyrun

#endif
