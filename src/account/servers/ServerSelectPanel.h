#pragma once
// The server-selection screen: the account's servers (the newest server on top, then every
// server the device's record holds for this account and the current list), and every server by
// zone, either the newest zone alone or every zone with its servers newest first. A pick closes
// the screen, makes the server the chosen one and runs the opener's callback.

#include <cstdint>
#include <functional>
#include <vector>

#include "account/servers/ServerListCell.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class EndlessScrollView;
class SelectGroup;
class StaticServerListPool;

class ServerSelectPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/LoginPanel/ServerSelectPanel/ServerSelectPanel";

  Engine::Ref<SelectGroup> selectGroup1;  // 0 my servers, 1 all servers
  Engine::Ref<SelectGroup> selectGroup2;  // of the all-servers view: 0 newest, 1 every zone
  Engine::Ref<Engine::GameObject> objMyServer;
  Engine::Ref<Engine::GameObject> objAllServer;
  Engine::Ref<EndlessScrollView> zhanquScrollView;
  Engine::Ref<EndlessScrollView> myServerScrollView;
  Engine::Ref<EndlessScrollView> allServerScrollView;
  Engine::Ref<ServerListCell> newServerCell;
  std::function<void()> func;
  std::vector<ServerCellData> myServerArr;
  std::vector<int32_t> zhanQuList;
  int32_t newZhanQuId = 0;
  int32_t nowSelectZhanQu = 0;
  int32_t allServerSelectIndex = 0;

  // `callback` runs, with no argument, after the player picked a server.
  void Create(std::function<void()> callback);
  void Start() override;
  void OnDestroy() override;

  void LoadMyServer();
  void ShowMyServer();
  void OnSelect(int32_t index);
  void OnAllServerSelect(int32_t index);
  void ShowAllServer();
  void SelectZhanQuCallBack(int32_t id);
  // Higher zones first: 1 when a < b, −1 when a > b, 0 when equal.
  static int32_t SortZhanQu(int32_t a, int32_t b);

  static Prefab::Node Describe();

 private:
  // This run's server list, from the login manager; null without one.
  static const StaticServerListPool* Pool();
  // The newest server of this server type: the first row of `serverList`.
  static const StaticServerListVo* Newest();
  // A server row's data, with the account's role there when myServerArr has one.
  ServerCellData RowOf(const StaticServerListVo* server) const;
};

}  // namespace Veyrun
