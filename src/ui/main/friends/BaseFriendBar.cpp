/*
 * Fills the part that friend rows share: portrait, name, rank and title icon. Create takes the
 * record out of the payload and calls the virtual Show, which here only runs ShowFace; a row class
 * that overrides Show calls ShowFace or this Show itself. Row templates start from the nodes of
 * Face, whose widgets are the fields ShowFace later writes to. BindButtons sends taps to the
 * virtual BtnClick, so a row class handles its own buttons there.
 */
#include "ui/main/friends/BaseFriendBar.h"

#include <string>

#include "base/HotFix.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "models/social/FriendVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/CellSources.h"

namespace Veyrun {
namespace {

constexpr Engine::Color kOnline{1, 1, 1, 1};
constexpr Engine::Color kOffline{0, 0, 0, 1};

// Switches the whole object on or off, not just the widget; a null widget is passed over.
void SetWidgetShown(Ui::Widget* widget, bool shown) {
  if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

void BaseFriendBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&BaseFriendBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* vo = data.As<std::shared_ptr<FriendVo>>();
  // The record must be in place before Show runs, since ShowFace and the overrides read friendVo
  // and not the payload. A payload that holds an empty pointer also ends with a null friendVo, but
  // without the log line.
  friendVo = vo ? *vo : nullptr;
  if (!vo) Engine::Debug::LogError("BaseFriendBar: a row without a friend record; it shows nothing");
  Show(data);
}

void BaseFriendBar::Show(const Payload& data) {
  VEYRUN_HOTFIX(&BaseFriendBar::Show, this, data);
  ShowFace();
}

void BaseFriendBar::ShowFace() {
  VEYRUN_HOTFIX(&BaseFriendBar::ShowFace, this);
  // Comes before the null check, so even a row left without a record starts a new show and loads
  // still under way for the former record no longer count.
  assetHandles.NewShow();
  if (!friendVo) return;
  UITool::SetPlayerText(txtName.Get(), friendVo->name);
  ShowRank(friendVo->level, imgWeiJie.Get(), txtWeiJieLevel.Get(), txtLevel.Get());
  assetHandles.LoadHeroPortrait(friendVo->templateId, icon);
  // The tint is set on each show in both directions, because a reused row may still be black from
  // an offline friend.
  if (Ui::Texture* portrait = icon.Get()) portrait->color = friendVo->online ? kOnline : kOffline;
  const StaticDataPool* tables = CellSources::LoadedTables();
  // The title is null when the tables are not loaded, when they have no title pool or when the id
  // has no row; the icon object is then hidden instead of keeping the former title.
  const StaticChengHaoVo* title = tables && tables->staticChengHaoPool
                                      ? tables->staticChengHaoPool->GetStaticDataVo(friendVo->chenghaoId)
                                      : nullptr;
  SetWidgetShown(imgChengHao.Get(), title != nullptr);
  if (title) assetHandles.LoadTexture(ResourcePathStartDefine::GetChengJiu(title->icon), imgChengHao);
}

void BaseFriendBar::ShowRank(int32_t level, Ui::Sprite* imgWeiJie, Ui::Label* txtWeiJieLevel, Ui::Label* txtLevel) {
  VEYRUN_HOTFIX(&BaseFriendBar::ShowRank, level, imgWeiJie, txtWeiJieLevel, txtLevel);
  const StaticDataPool* tables = CellSources::LoadedTables();
  const StaticZhuJueWeiJiePool* ranks = tables ? tables->staticZhuJueWeiJiePool.get() : nullptr;
  // Level 150 looks up row 140 and level 37 looks up row 37. If row 37 is missing, the next line
  // falls back to row 140.
  const StaticZhuJueWeiJieVo* rank = ranks ? ranks->GetStaticDataVo(std::min(level, kRankLevelCap)) : nullptr;
  if (!rank && ranks) rank = ranks->GetStaticDataVo(kRankLevelCap);
  if (!rank) {
    Engine::Debug::LogError("BaseFriendBar: no rank row for level " + std::to_string(level) + " nor for " +
                            std::to_string(kRankLevelCap) + "; the rank stays as it was");
    // Returns before any widget is touched, so the three either change together or not at all.
    return;
  }
  // The row's lLevel picks the icon, its sLevel is the number drawn on it, and txtLevel gets the
  // rank's name, not the role's level.
  if (imgWeiJie) imgWeiJie->spriteName = AITool::GetWeiJieIcon(rank->lLevel);
  if (txtWeiJieLevel) txtWeiJieLevel->text = std::to_string(rank->sLevel);
  if (txtLevel) txtLevel->text = rank->weiJieName;
}

std::vector<Prefab::Node> BaseFriendBar::Face() {
  VEYRUN_HOTFIX(&BaseFriendBar::Face);
  using namespace Prefab;
  using B = BaseFriendBar;
  std::vector<Node> nodes;
  nodes.push_back(std::move(Node("icon").At(-260, 0).Add(Texture().Size(90, 90), &B::icon)));
  nodes.push_back(std::move(Node("txtName").At(-120, 20).Add(Label().Size(200, 36), &B::txtName)));
  nodes.push_back(std::move(Node("imgWeiJie").At(-190, -20).Add(Sprite("", "WEIJIE_01").Size(40, 40), &B::imgWeiJie)));
  // Sits at the same point as imgWeiJie, 30 wide inside its 40, so the number lies on the rank
  // icon.
  nodes.push_back(
      std::move(Node("txtWeiJieLevel").At(-190, -20).Add(Label().Size(30, 30), &B::txtWeiJieLevel)));
  nodes.push_back(std::move(Node("txtLevel").At(-120, -20).Add(Label().Size(160, 30), &B::txtLevel)));
  nodes.push_back(std::move(Node("imgChengHao").At(40, 20).Add(Texture().Size(120, 40), &B::imgChengHao)));
  return nodes;
}

Prefab::Node BaseFriendBar::ButtonNode(const char* name, float x, float y, const char* caption) {
  VEYRUN_HOTFIX(&BaseFriendBar::ButtonNode, name, x, y, caption);
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite(kAtlas, name).Size(90, 50)).Add(Button()).Children({
      Node("Label").Add(Label(caption).Size(80, 36)),
  }));
}

void BaseFriendBar::BindButtons(std::initializer_list<Engine::GameObject*> buttons) {
  VEYRUN_HOTFIX(&BaseFriendBar::BindButtons, this, buttons);
  // The click handlers hold a tracked reference, not a bare pointer: a tap that comes after the
  // row is gone finds null and does nothing.
  Engine::Ref<BaseFriendBar> self(this);
  for (Engine::GameObject* button : buttons)
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (BaseFriendBar* row = self.Get()) row->BtnClick(clicked);
    });
}

}  // namespace Veyrun
