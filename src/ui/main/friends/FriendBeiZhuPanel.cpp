/*
 * Edits the note kept for one friend in local storage. Create must run before OK can store
 * anything: it keeps the friend, and fills the name and the note already stored. BtnClick checks
 * the new text, writes it under the same key, raises the friend-info event and closes the screen.
 * A refused text only brings a tip, and the screen stays open with the input as typed.
 */
#include "ui/main/friends/FriendBeiZhuPanel.h"

#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "base/OutsideText.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/RoleNameRule.h"
#include "framework/ui/PanelId.h"
#include "models/social/FriendVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/CellSources.h"
#include "ui/main/friends/BaseFriendBar.h"
#include "ui/main/friends/FriendFindSteps.h"

namespace Veyrun {
namespace {

const std::vector<std::string>& BlockedWords() {
  // Static because the function returns a reference, which must stay valid after the call when no
  // tables are loaded.
  static const std::vector<std::string> none;
  const StaticDataPool* tables = CellSources::LoadedTables();
  return tables ? tables->pbzList : none;
}

int32_t OwnRoleId() { return DataPool::instance ? DataPool::instance->roleId : 0; }

}  // namespace

// Reading in Create and writing in BtnClick both go through this key; a change to its form would
// cut players off from the notes they have stored. Own id 12 and friend "345" give
// "friendBeiZhu12345".
std::string FriendBeiZhuPanel::RemarkKey(int32_t ownRoleId, const std::string& friendRoleId) {
  VEYRUN_HOTFIX(&FriendBeiZhuPanel::RemarkKey, ownRoleId, friendRoleId);
  return "friendBeiZhu" + std::to_string(ownRoleId) + friendRoleId;
}

void FriendBeiZhuPanel::Start() {
  VEYRUN_HOTFIX(&FriendBeiZhuPanel::Start, this);
  BasePanel::Start();
  // The handler holds a tracked reference, so a tap after the panel is gone does nothing.
  Engine::Ref<FriendBeiZhuPanel> self(this);
  BindClick(btnOK.Get(), [self](Engine::GameObject* clicked) {
    if (FriendBeiZhuPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
}

void FriendBeiZhuPanel::Create(Engine::Vector3 pos, std::shared_ptr<FriendVo> vo) {
  VEYRUN_HOTFIX(&FriendBeiZhuPanel::Create, this, pos, vo);
  friendVo = std::move(vo);
  // Returns with friendVo null, which BtnClick checks again, so an OK on the empty screen stores
  // nothing.
  if (!friendVo) {
    Engine::Debug::LogError("FriendBeiZhuPanel: no friend to write a remark about; the screen stays empty");
    return;
  }
  roleId = friendVo->roleId;
  UITool::SetPlayerText(txtName.Get(), friendVo->name);
  const std::string key = RemarkKey(OwnRoleId(), roleId);
  std::string remark = localStorage::getItem(key);
  // npos means that no invalid byte was found. A broken note is dropped from the input only; what
  // is stored stays until OK overwrites it.
  if (FirstInvalidUtf8(remark) != std::string::npos) {
    Engine::Debug::LogWarning("FriendBeiZhuPanel: the stored remark under " + key +
                              " is not valid UTF-8; the input starts empty");
    remark.clear();
  }
  if (Ui::Input* input = txtBeiZhu.Get()) input->Set(remark);
}

void FriendBeiZhuPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&FriendBeiZhuPanel::BtnClick, this, btn);
  if (!btn || btn != btnOK.Get()) return;
  if (!friendVo) {
    Engine::Debug::LogError("FriendBeiZhuPanel: OK without a friend; nothing is stored");
    return;
  }
  // A missing input widget counts as empty text.
  const std::string text = txtBeiZhu ? txtBeiZhu->value() : std::string();
  // A length of exactly 6 is accepted and 7 is refused. The length comes from RoleNameRule, not
  // from the string's byte count.
  if (RoleNameRule::Length(text) > kMaxLength) return FriendFindSteps::Tip(kTooLongTip);
  if (!RoleNameRule::FindBlockedWord(text, BlockedWords()).empty()) return FriendFindSteps::Tip(kBlockedTip);
  // Stored before the event is raised, so a listener that reads the note while redrawing finds the
  // new text. The event is raised locally and without a payload; no request is sent from here.
  localStorage::setItem(RemarkKey(OwnRoleId(), roleId), text);
  // The friend pages and dots redraw from what the model holds.
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_FRIEND_IFNO);
  ClosePanel(this);
}

Prefab::Node FriendBeiZhuPanel::Describe() {
  VEYRUN_HOTFIX(&FriendBeiZhuPanel::Describe);
  using namespace Prefab;
  using P = FriendBeiZhuPanel;
  return Node("FriendBeiZhuPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "FriendBeiZhuPanel";
        panel.intPanelId = PANEL_ID::FriendBeiZhuPanel;
      }))
      .Children({
          Node("bg").Add(Sprite(BaseFriendBar::kAtlas, "bg").Size(600, 400)),
          Node("txtName").At(0, 100).Add(Label().Size(400, 40), &P::txtName),
          Node("txtBeiZhu").At(0, 0).Add(Sprite(BaseFriendBar::kAtlas, "input").Size(400, 60)).Add(Input(), &P::txtBeiZhu),
          Node("btnOK").At(0, -120).Add(Sprite(BaseFriendBar::kAtlas, "btnOK").Size(160, 60)).Add(BoxCollider({160, 60, 0})).Bind(&P::btnOK),
      });
}

}  // namespace Veyrun
