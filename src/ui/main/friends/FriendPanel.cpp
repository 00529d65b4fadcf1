/*
 * Runs the friends window: four pages nested in one prefab, of which ShowView leaves at most one
 * active. A chosen tab reaches ChangePage, which keeps the number in nowList and has ShowView
 * clear the pages and initialise that one. Awake asks for the friend data, and each answer
 * refreshes the red dot through OnFriendInfo. The static helpers for sending packets and checking
 * the limit also serve the pages, rows and shared steps.
 */
#include "ui/main/friends/FriendPanel.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AccountPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "framework/widgets/SelectTab.h"
#include "models/ModelSet.h"
#include "models/social/FriendModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/friends/BaseFriendBar.h"
#include "ui/main/friends/FriendApplyPanel.h"
#include "ui/main/friends/FriendBlackListPanel.h"
#include "ui/main/friends/FriendFindPanel.h"
#include "ui/main/friends/FriendListPanel.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

// Awake and OnDestroy both build their listener here, so the one removed names the same panel and
// method as the one added.
CallBackFunctionWithObject FriendInfoListener(FriendPanel* panel) {
  return CallBackFunctionWithObject::Make(panel, &FriendPanel::OnFriendInfo);
}

}  // namespace

Prefab::Node FriendPanel::Describe() {
  VEYRUN_HOTFIX(&FriendPanel::Describe);
  using namespace Prefab;
  using P = FriendPanel;
  constexpr const char* kAtlas = BaseFriendBar::kAtlas;
  auto tab = [](const char* name, int32_t index, float x, const char* text) {
    return SelectTabNode(name, index, x, BaseFriendBar::kAtlas, text);
  };
  // The paths given to BindAt must match the names the pages' own Describe gives their root nodes.
  // All four pages start inactive, and ShowView wakes the chosen one.
  return Node("FriendPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "FriendPanel";
        panel.intPanelId = PANEL_ID::FriendPanel;
      }))
      .BindAt("pages/FriendListPanel", &P::friendListPanel)
      .BindAt("pages/FriendApplyPanel", &P::friendApplyPanel)
      .BindAt("pages/FriendFindPanel", &P::friendFindPanel)
      .BindAt("pages/FriendBlackListPanel", &P::friendBlackListPanel)
      .Children({
          Node("btnCloseBg").Add(Sprite().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite(kAtlas, "bg").Size(700, 1100)),
          Node("selectGroup")
              .At(-240, 480)
              .Add(Script<SelectGroup>(), &P::selectGroup)
              .Children({
                  tab("tabFriend", FRIEND_LIST, 0, "好友"),
                  tab("tabApply", APPLY_LIST, 160, "申请")
                      .Children({
                          Node("shenhePt").At(65, 25).Add(Sprite("", "TY_hongdian").Size(30, 30)).Bind(&P::shenhePt).Inactive(),
                      }),
                  tab("tabFind", ADD_FRIEND, 320, "添加"),
                  tab("tabBlack", BLACK_LIST, 480, "黑名单"),
              }),
          Node("pages").At(0, -40).Children({
              FriendListPanel::Describe().Inactive(),
              FriendApplyPanel::Describe().Inactive(),
              FriendFindPanel::Describe().Inactive(),
              FriendBlackListPanel::Describe().Inactive(),
          }),
      });
}

void FriendPanel::Awake() {
  VEYRUN_HOTFIX(&FriendPanel::Awake, this);
  BasePanel::Awake();
  Engine::Ref<FriendPanel> self(this);
  if (SelectGroup* tabs = selectGroup.Get()) {
    // Set before SetIndex, so a selection made there already finds its handler. The handler checks
    // its reference first, so a call that finds no panel does nothing.
    tabs->callBack = [self](int32_t page) {
      if (FriendPanel* panel = self.Get()) panel->ChangePage(page);
    };
    tabs->SetIndex(FRIEND_LIST);
  }
  SendFriend(FriendPacket::GET_ALL_DATA);
  EventCenter::instance().AddListener(Opcodes::RESPONSE_FRIEND_IFNO, FriendInfoListener(this));
  listening_ = true;
  // Shows the red dot from what is known now, without waiting for the answer; the payload is not
  // read.
  OnFriendInfo({});
  ShowView();
}

void FriendPanel::OnDestroy() {
  VEYRUN_HOTFIX(&FriendPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // A window whose Awake never subscribed has no listener to remove and raises no CloseMainBtns.
  if (!listening_) return;
  listening_ = false;
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_FRIEND_IFNO, FriendInfoListener(this));
  EventCenter::instance().CallEvent(GameEventTypeDefine::CloseMainBtns, Payload::Of(Engine::Ref<BasePanel>(this)));
}

void FriendPanel::RemovePanel() {
  VEYRUN_HOTFIX(&FriendPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  // The pages also have screen ids of their own; these are destroyed with the window, or left
  // alone when there is no manager.
  if (UIManager* manager = UIManager::Instance())
    for (int32_t id : {PANEL_ID::FriendListPanel, PANEL_ID::FriendBlackListPanel, PANEL_ID::FriendFindPanel,
                       PANEL_ID::FriendApplyPanel})
      manager->Destroy(id);
}

void FriendPanel::ChangePage(int32_t page) {
  VEYRUN_HOTFIX(&FriendPanel::ChangePage, this, page);
  // A number out of range leaves nowList untouched, so a later ShowView still shows the last good
  // page.
  if (page < FRIEND_LIST || page > BLACK_LIST) {
    Engine::Debug::LogError("FriendPanel: no page " + std::to_string(page) + "; the page shown stays");
    return;
  }
  nowList = page;
  ShowView();
}

void FriendPanel::ShowView() {
  VEYRUN_HOTFIX(&FriendPanel::ShowView, this);
  // The order must follow the page constants, which count from 1: nowList 3 picks pages[2], the
  // search page.
  FriendPage* pages[] = {friendListPanel.Get(), friendApplyPanel.Get(), friendFindPanel.Get(),
                         friendBlackListPanel.Get()};
  // The page to be shown is cleared too, so calling this for the page already showing rebuilds it
  // from empty.
  for (FriendPage* page : pages) {
    if (!page) continue;
    page->gameObject()->SetActive(false);
    page->Clear();
  }
  FriendPage* shown = nowList >= FRIEND_LIST && nowList <= BLACK_LIST ? pages[nowList - 1] : nullptr;
  if (!shown) return;
  // Activated before Init, so the page's object is already active when it resets its list and
  // sends its request.
  shown->gameObject()->SetActive(true);
  shown->Init();
}

void FriendPanel::OnFriendInfo(const Payload& obj) {
  VEYRUN_HOTFIX(&FriendPanel::OnFriendInfo, this, obj);
  ShowObject(shenhePt, RedPointManager::Instance().blFriend);
}

// Without a connection object the operation is logged and dropped, not kept for later. Requests
// about no one in particular, such as GET_ALL_DATA, leave roleId at its default.
void FriendPanel::SendFriend(int32_t operate, const std::string& roleId) {
  VEYRUN_HOTFIX(&FriendPanel::SendFriend, operate, roleId);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("FriendPanel: no connection object; friend operation " + std::to_string(operate) +
                            " not sent");
    return;
  }
  FriendPacket packet;
  packet.operate = operate;
  packet.roleId = roleId;
  main->Send(packet);
}

bool FriendPanel::FriendsFull() {
  VEYRUN_HOTFIX(&FriendPanel::FriendsFull);
  const FriendModel* model = ModelOf(&ModelSet::friendModel);
  // Reaching the limit counts as full: with a limit of 50, 50 friends are full and 49 are not.
  // Without a model the list is not full.
  return model && static_cast<int64_t>(model->friends.size()) >= model->maxFriend;
}

// Adds rows in the order of the ids and returns how many were added, which can be fewer than the
// ids: three ids, one without a record, give 2. A repeated id gets a row each time.
size_t FriendPanel::AddRows(EndlessScrollView& list, const char* path, const std::vector<std::string>& ids,
                            const FriendModel::RoleIndex& roles, const char* page) {
  VEYRUN_HOTFIX(&FriendPanel::AddRows, list, path, ids, roles, page);
  size_t added = 0;
  // One text for every row's template path, not one a row.
  const std::string rowPath(path);
  for (const std::string& id : ids) {
    const std::shared_ptr<FriendVo>* found = roles.Find(id);
    if (!found) {
      Engine::Debug::LogError(std::string(page) + ": no record for role " + id + "; no row for it");
      continue;
    }
    list.AddChild(rowPath, Payload::Of(*found));
    ++added;
  }
  return added;
}

}  // namespace Veyrun
