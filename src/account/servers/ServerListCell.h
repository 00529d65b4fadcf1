#pragma once
// The rows of the server-selection screen: one server (name, newest or established marker, and
// the account's role there when it has one), a row of two servers, and one zone.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Payload.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

struct StaticServerListVo;

// Row data of a server row: the server and what a pick runs, then the account's role on it
// (an empty role name when it has none).
struct ServerCellData {
  std::shared_ptr<const StaticServerListVo> server;
  std::function<void()> callback;
  std::string roleName;
  int32_t level = 0;   // a row id of the main-character rank table
  int32_t iconId = 0;  // the hero template whose icon stands for the role; 0 for none
};

class ServerListCell : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/LoginPanel/ServerSelectPanel/ServerListCell";
  // The my-servers view's row.
  static constexpr const char* kMyServerPrefabPath = "UI/LoginPanel/ServerSelectPanel/ServerListCell2";

  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Engine::GameObject> groupHuo;  // an established server
  Engine::Ref<Engine::GameObject> groupXin;  // the newest server
  Engine::Ref<Ui::Label> txtRoleName;
  Engine::Ref<Ui::Label> txtLevel;
  Engine::Ref<Ui::Texture> imgIcon;
  std::shared_ptr<const StaticServerListVo> staticVo;
  std::function<void()> func;
  std::string roleName;
  int32_t level = 0;
  int32_t iconId = 0;
  CellAssets assetHandles;

  // Takes a ServerCellData; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void ShowView();
  // Closes the selection screen, makes this server the chosen one, then runs the callback.
  void BtnClick(Engine::GameObject* button) override;

  // The rank name and step of a rank-table row ("黄金3阶"); "" without the row.
  static std::string LevelText(int32_t level);
  static Prefab::Node Describe(const std::string& name);
};

// Two servers side by side; the row data is a std::vector<ServerCellData> of one or two.
class ServerListBar : public EndlessScrollBar {
 public:
  Engine::Ref<ServerListCell> cell0;
  Engine::Ref<ServerListCell> cell1;

  void Create(const Payload& data) override;
  // The row reacts through its cells.
  void BtnClick(Engine::GameObject* button) override;

  static Prefab::Node Describe(const std::string& name);
};

// Row data of a zone row.
struct ZhanQuCellData {
  int32_t id = 0;
  std::function<void(int32_t)> callback;
  bool blnew = false;
  bool blSelect = false;
};

class ZhanQuListCell : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/LoginPanel/ServerSelectPanel/ZhanQuListCell";

  Engine::Ref<Engine::GameObject> groupHuo;
  Engine::Ref<Engine::GameObject> groupXin;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Engine::GameObject> objSelect;
  int32_t id = 0;
  bool blnew = false;
  bool blSelect = false;
  std::function<void(int32_t)> cb;

  // Takes a ZhanQuCellData; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void ShowView();
  // Runs the callback with the zone id.
  void BtnClick(Engine::GameObject* button) override;

  static Prefab::Node Describe();
};

}  // namespace Veyrun
