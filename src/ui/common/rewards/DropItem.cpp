/*
 * Draws one reward entry as a cell and opens the panel that belongs to it on a click. CreateString
 * parses text and passes on to Create, which stores a copy in dropVo and calls Show; Show hides an
 * empty cell, or draws a title badge or an icon with name, count and frame effect. Badges, effects
 * and panels arrive through callbacks, so these either hold a Ref to the cell and check it on
 * arrival, or carry their own copy of the entry or its id and leave the cell alone.
 */
#include "ui/common/rewards/DropItem.h"

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/defines/ResourceType.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/hero/BaoShiModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/items/CellSources.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/common/toolkit/SelfNGUIRenderQueueSorter.h"

namespace Veyrun {
namespace {

using namespace CellSources;

// Frame effects by rarity; rarity 0 has none.
constexpr const char* kFrameEffects[] = {"", "Effects/UIFX/Fx_kuanglan", "Effects/UIFX/Fx_kuangzi",
                                         "Effects/UIFX/Fx_kuangcheng", "Effects/UIFX/Fx_kuanghong"};

// Null as long as there is no model set.
BaoShiModel* Gems() {
  ModelSet* models = Models();
  return models ? models->baoshiModel.get() : nullptr;
}

// Takes the gem's index among the player's gems, not a table id; null without the model.
std::shared_ptr<BaoShiVo> OwnedGem(int32_t index) {
  BaoShiModel* model = Gems();
  return model ? model->GetBaoShiVoByIndex(index) : nullptr;
}

// Accepts null and gives null back, so a callback can pass in its load result unchecked.
template <class T>
T* Find(Engine::GameObject* go) {
  return go ? go->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

void DropItem::Awake() {
  VEYRUN_HOTFIX(&DropItem::Awake, this);
  // Recorded before initString is drawn below, because ShowEntry sets the cell back to this width.
  if (Ui::Widget* w = widget_.Get()) originWidth = w->width;
  // The handler holds a Ref instead of `this`, so a click that arrives after the cell is gone does
  // nothing.
  Engine::Ref<DropItem> self(this);
  Ui::EventListener::Get(gameObject())->onClick = [self](Engine::GameObject* clicked) {
    if (DropItem* cell = self.Get()) cell->BtnClick(clicked);
  };
  if (!initString.empty()) CreateString(initString);
}

// Adds the cell's depth to the children once: with the cell at 20, an icon authored at 2 ends at
// 22. The cell's own depth has to be final by now, as a later change is not carried over to the
// children here.
void DropItem::Start() {
  VEYRUN_HOTFIX(&DropItem::Start, this);
  Ui::Widget* root = widget_.Get();
  if (!root) return;
  // Child depths are authored relative to the cell.
  for (Ui::Widget* child : {static_cast<Ui::Widget*>(icon.Get()), static_cast<Ui::Widget*>(imgColorBg.Get()),
                            static_cast<Ui::Widget*>(txtName.Get()), static_cast<Ui::Widget*>(txtNum.Get())})
    if (child) child->depth += root->depth;
}

void DropItem::Create(const DropVo* entry) {
  VEYRUN_HOTFIX(&DropItem::Create, this, entry);
  // Cleared here as well as in ShowEntry, because ShowTitle does not touch this group and would
  // leave the last entry's frame effect around the badge.
  if (Engine::Transform* eft = groupEft.Get()) Tools::ClearTransFormChild(eft);
  // The entry is copied, so the caller's object need not outlive the call. CreateString may pass
  // the address of dropVo's own value, which makes this a plain self-assignment.
  if (entry)
    dropVo = *entry;
  else
    dropVo.reset();
  Show();
}

// Empty text redraws the current entry without a log line, and unreadable text does so after
// logging. With no entry to fall back on, Create receives null and the cell hides.
void DropItem::CreateString(const std::string& drop) {
  VEYRUN_HOTFIX(&DropItem::CreateString, this, drop);
  if (!drop.empty()) {
    // Parsed into a local first, so a failed parse cannot leave dropVo half written.
    DropVo parsed;
    std::string reason;
    if (DropVo::TryParse(drop, parsed, &reason))
      dropVo = parsed;
    else
      Engine::Debug::LogError("DropItem.CreateString: \"" + drop + "\" is not type|id|count (" + reason +
                              "); the current entry stays");
  }
  Create(dropVo ? &*dropVo : nullptr);
}

void DropItem::Show() {
  VEYRUN_HOTFIX(&DropItem::Show, this);
  // Runs ahead of the check for an empty entry, so hiding the cell starts a new show for the
  // handles too.
  assetHandles.NewShow();
  if (!dropVo) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // Done for every kind of entry, since a cell that showed a title before may now show an item.
  if (Ui::Widget* host = widgetChengHao.Get()) Tools::ClearTransFormChild(host->transform());
  if (dropVo->itemType == kTitleType)
    ShowTitle();
  else
    ShowEntry();
}

// Needs dropVo to be set, which Show has checked. The item group is hidden even when the title or
// its host is missing, so a failed title leaves no item art behind.
void DropItem::ShowTitle() {
  const StaticChengHaoVo* row = nullptr;
  if (const StaticDataPool* t = LoadedTables(); t && t->staticChengHaoPool)
    row = t->staticChengHaoPool->GetStaticDataVo(dropVo->itemId);
  Ui::Widget* host = widgetChengHao.Get();
  if (!row || !host) {
    Engine::Debug::LogError("DropItem: title " + std::to_string(dropVo->itemId) +
                            (row ? " has no badge host on this cell" : " is not in the title table") + "; no badge");
  } else {
    Engine::Ref<DropItem> self(this);
    assetHandles.Instantiate(kTitleRoot + row->icon, host->transform(),
                             [self, id = row->id](Engine::GameObject* badge) {
                               if (DropItem* cell = self.Get()) cell->PlaceBadge(badge, id);
                             });
  }
  if (Engine::GameObject* item = objItem.Get()) item->SetActive(false);
}

void DropItem::PlaceBadge(Engine::GameObject* badge, int32_t titleId) {
  Ui::Widget* root = widget_.Get();
  ITitleBadgeTarget* target = Find<ITitleBadgeTarget>(badge);
  // Looked up again: the tables may have been reloaded while the badge loaded.
  const StaticChengHaoVo* row = nullptr;
  if (const StaticDataPool* t = LoadedTables(); t && t->staticChengHaoPool)
    row = t->staticChengHaoPool->GetStaticDataVo(titleId);
  if (!target || !row) return;
  // Level 0 keeps the badge's level marker hidden. The cell's depth lifts the badge's widgets
  // along with the cell.
  target->Create(row, Ui::Pivot::Center, 0, root ? root->depth : 0);
  Ui::Widget* host = widgetChengHao.Get();
  // Works from the inside out: the badge is fitted into its host first, then the host into the
  // cell, so the second call sees the host as the first one left it.
  if (Ui::Widget* box = target->container(); box && host) UITool::SetWidgetCenter(host, {box}, true, 0);
  if (root && host) UITool::SetWidgetCenter(root, {host}, true, 0);
}

// Finds name, icon path and rarity by the entry's type, then fills the widgets in one common part.
// Each case sets `found` only with a row in hand, so without its table or row an entry goes to the
// error below. The rarity stays in `color` for ChangeNameColor.
void DropItem::ShowEntry() {
  if (Ui::Widget* root = widget_.Get()) root->width = originWidth;
  if (Engine::GameObject* item = objItem.Get()) item->SetActive(true);
  if (Ui::Label* num = txtNum.Get()) num->text = std::to_string(dropVo->itemNum);
  color = 0;
  const StaticDataPool* t = LoadedTables();
  std::string name;
  std::string iconPath;
  bool found = false;
  switch (dropVo->itemType) {
    case kItemType: {
      const StaticItemVo* row = t && t->staticItemPool ? t->staticItemPool->GetStaticDataVo(dropVo->itemId) : nullptr;
      if (row) found = true, name = row->name, iconPath = kItemIconRoot + row->icon, color = row->color;
      break;
    }
    case kHeroType: {
      const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(dropVo->itemId) : nullptr;
      // Heroes show their shotName, and their icon file carries a suffix: an icon "a1" is loaded
      // as "a1_tx" under the hero root.
      if (row) found = true, name = row->shotName, iconPath = kHeroIconRoot + row->icon + "_tx", color = row->color;
      break;
    }
    case kGemType: {
      const StaticBaoShiVo* row = nullptr;
      // With idByIndex set, itemId is a position among the player's own gems, and the table row
      // comes from the gem found there; otherwise itemId is the table id itself.
      if (dropVo->idByIndex) {
        if (auto gem = OwnedGem(dropVo->itemId)) row = gem->staticBaoShiVo();
      } else if (t && t->staticBaoShiPool) {
        row = t->staticBaoShiPool->GetStaticDataVo(dropVo->itemId);
      }
      // A gem's colour goes through a conversion before it is used as a rarity like the others.
      if (row)
        found = true, name = row->name, iconPath = kGemIconRoot + row->icon,
        color = AITool::ConvertBaoShiColor(row->color);
      break;
    }
    case kExhibitType: {
      const StaticChenLiePinVo* row =
          t && t->staticChenLiePinPool ? t->staticChenLiePinPool->GetStaticDataVo(dropVo->itemId) : nullptr;
      if (row) found = true, name = row->name, iconPath = kExhibitIconRoot + row->icon, color = row->color;
      break;
    }
    default:
      // Other types need no table row: name and icon follow from the type alone, itemId is not
      // looked at, and the rarity stays 0.
      found = true;
      name = ResourceType::GetResourceName(dropVo->itemType);
      iconPath = kItemIconRoot + ResourceType::GetResourceIcon(dropVo->itemType);
      break;
  }
  if (!found) {
    Engine::Debug::LogError("DropItem: entry " + std::to_string(dropVo->itemType) + "|" +
                            std::to_string(dropVo->itemId) + " has no table row; drawn unknown");
    color = 0;
  }
  // Keeps the rarity a valid index into kFrameEffects, which has entries 0 to 4; a 5 or a -1 is
  // drawn as 0, without an effect.
  if (color < 0 || color > 4) color = 0;
  if (found) assetHandles.LoadTexture(iconPath, icon);
  if (Ui::Label* label = txtName.Get()) label->text = name;
  if (Ui::Sprite* frame = imgColorBg.Get()) frame->spriteName = AITool::GetRareIcon(color);
  if (Engine::Transform* eft = groupEft.Get()) {
    Tools::ClearTransFormChild(eft);
    if (color > 0) {
      // The group takes the cell's layer before the load; PlaceEffect applies it again once the
      // effect is in the group.
      eft->gameObject()->SetLayer(gameObject()->layer());
      Engine::Ref<DropItem> self(this);
      assetHandles.Instantiate(kFrameEffects[color], eft, [self](Engine::GameObject* effect) {
        if (DropItem* cell = self.Get()) cell->PlaceEffect(effect);
      });
    }
  }
}

// Runs when the frame effect has loaded. Its sorting depth is counted from the cell's depth at
// that moment, not from the depth at the time of the request.
void DropItem::PlaceEffect(Engine::GameObject* effect) {
  Ui::Widget* root = widget_.Get();
  if (auto* sorter = effect->GetComponentInChildren<SelfNGUIRenderQueueSorter>(true))
    sorter->SetDepth((root ? root->depth : 0) + kEffectDepthOffset);
  if (Engine::Transform* group = groupEft.Get()) Tools::ChangeMaskLayer(group, gameObject()->layer());
}

// Call it after the entry is drawn, as it uses the rarity ShowEntry left in `color`. Type 1 picks
// the normal palette and any other value the light one; heroes have palettes of their own.
void DropItem::ChangeNameColor(int32_t type) {
  VEYRUN_HOTFIX(&DropItem::ChangeNameColor, this, type);
  Ui::Label* label = txtName.Get();
  if (!label) return;
  const bool hero = dropVo && dropVo->itemType == kHeroType;
  if (type == 1)
    label->color = hero ? AITool::GetRareColor(color) : AITool::GetItemRareColor(color);
  else
    label->color = hero ? AITool::GetRareColorLight(color) : AITool::GetItemRareColorLight(color);
}

// Call it once after each Create. ShowEntry writes the bare number, and this puts the "x" in
// front, so "5" becomes "x5"; a second call without a redraw would put another in front.
void DropItem::FitName() {
  VEYRUN_HOTFIX(&DropItem::FitName, this);
  Ui::Label* num = txtNum.Get();
  if (num) num->text = "x" + num->text;
  Ui::Widget* box = nameContainer.Get();
  if (!box) return;
  UITool::Widgets parts;
  if (Ui::Label* name = txtName.Get()) parts.push_back(name);
  if (num) parts.push_back(num);
  UITool::SetWidgetCenter(box, parts, true, 6);
  // Reads the box's width after the centring call above; a box 200 wide gives a background of 360.
  if (Ui::Sprite* bg = nameBg.Get()) bg->width = box->width + 160;
}

// Unless changeClickLayer is set, the panel opens on the layer that belongs to its id. Otherwise
// the cell's own layer decides: 1 for a cell on "UI", 2 for one on any other.
int32_t DropItem::ClickLayer() const {
  VEYRUN_HOTFIX(&DropItem::ClickLayer, this);
  if (!changeClickLayer) return kLayerOfId;
  return gameObject()->layer() == Engine::LayerMask::NameToLayer("UI") ? 1 : 2;
}

// Heroes and gems open on the layer ClickLayer picks, exhibits and the remaining types on their
// panel's own; a title opens nothing. A gem given by table id is shown in the item panel, since
// there is no owned gem to describe.
void DropItem::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&DropItem::BtnClick, this, clicked);
  if (!dropVo) return;
  switch (dropVo->itemType) {
    case kHeroType: OpenHero(); return;
    case kGemType:
      if (!dropVo->idByIndex) {
        OpenPanel(kItemInfoPanel, ClickLayer());
        return;
      }
      // Checked before the panel is requested, so that no empty gem panel opens. OpenPanel looks
      // the gem up again on arrival, because it may be gone by then.
      if (!OwnedGem(dropVo->itemId)) return;
      OpenPanel(kGemInfoPanel, ClickLayer());
      return;
    case kTitleType: return;
    case kExhibitType: OpenPanel(kExhibitPreviewPanel, kLayerOfId); return;
    default: OpenPanel(kItemInfoPanel, kLayerOfId); return;
  }
}

void DropItem::OpenPanel(int32_t panelId, int32_t layer) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The panel arrives later, when the cell may show something else or be gone, so the callback
  // works on this copy. dropVo must be set here; BtnClick returns early when it is not.
  const DropVo entry = *dropVo;
  ui->CreateAsync(
      panelId,
      [panelId, entry](Engine::GameObject* panel) {
        if (!panel) return;
        if (panelId == kItemInfoPanel) {
          if (auto* target = Find<IItemInfoTarget>(panel)) target->Create(entry);
        } else if (panelId == kGemInfoPanel) {
          auto gem = OwnedGem(entry.itemId);
          if (auto* target = Find<IGemInfoTarget>(panel); target && gem) target->Create(gem);
        } else if (panelId == kExhibitPreviewPanel) {
          const StaticDataPool* t = LoadedTables();
          const StaticChenLiePinVo* row =
              t && t->staticChenLiePinPool ? t->staticChenLiePinPool->GetStaticDataVo(entry.itemId) : nullptr;
          if (auto* target = Find<IExhibitPreviewTarget>(panel)) target->Create(row);
        }
      },
      false, layer);
}

// Runs in two stages: the album panel is requested first, and the hero scene only once that panel
// has arrived. Both callbacks carry the hero's id and look the row up afresh, so no row pointer is
// held across a load.
void DropItem::OpenHero() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Worked out at the click, because the callbacks do not hold the cell; the panel and the scene
  // share it.
  const int32_t layer = ClickLayer();
  ui->CreateAsync(
      kHeroAlbumPanel,
      [id = dropVo->itemId, layer](Engine::GameObject* panel) {
        if (!panel) return;
        const StaticDataPool* t = LoadedTables();
        const StaticHeroVo* hero = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(id) : nullptr;
        if (auto* target = Find<IHeroAlbumTarget>(panel))
          target->Create(
              hero,
              [] {
                // Handed to the album target, which can call it to take the hero scene down again.
                if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(kHeroScene);
              },
              false);
        _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
        if (!scenes) return;
        scenes->CreateAsync(
            kHeroScene,
            [id](Engine::GameObject* scene) {
              const StaticDataPool* t = LoadedTables();
              const StaticHeroVo* hero = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(id) : nullptr;
              if (auto* stage = Find<IHeroStageTarget>(scene)) stage->Create(hero);
            },
            layer);
      },
      false, layer);
}

void DropItem::ShowFlyEft(Engine::Vector3 offset, bool showIcon) {
  VEYRUN_HOTFIX(&DropItem::ShowFlyEft, this, offset, showIcon);
  if (!dropVo) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Taken in world space now, since the cell may have moved by the time the panel exists; the
  // callback converts it to the panel's local space.
  const Engine::Vector3 from = transform()->position();
  const DropVo entry = *dropVo;
  ui->CreateAsync(
      kFlyPanel,
      [from, entry, offset, showIcon](Engine::GameObject* panel) {
        if (!panel) return;
        auto* target = Find<IDropFlyTarget>(panel);
        if (!target) return;
        target->Create(entry, panel->transform()->InverseTransformPoint(from), offset, showIcon, 1, nullptr, false,
                       1.0f);
      },
      false, kLayerOfId);
}

// groupEft and widgetChengHao stand beside objItem and not below it, so ShowTitle can switch the
// item group off while the badge stays visible. The collider has the size of the cell, which makes
// its whole face clickable.
Prefab::Node DropItem::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&DropItem::Describe, name);
  using namespace Prefab;
  return Node(name)
      .Add(Widget().Size(110, 110), &DropItem::widget_)
      .Add(BoxCollider({110, 110, 1}))
      .Add(Script<DropItem>())
      .Children({
          Node("objItem")
              .Bind(&DropItem::objItem)
              .Children({
                  Node("imgColorBg").Add(Sprite().Size(110, 110).Depth(1), &DropItem::imgColorBg),
                  Node("icon").Add(Texture().Size(100, 100).Depth(2), &DropItem::icon),
                  Node("nameContainer")
                      .At(0, -75)
                      .Add(Widget().Size(110, 30), &DropItem::nameContainer)
                      .Children({
                          Node("nameBg").Add(Sprite().Size(110, 30).Depth(3), &DropItem::nameBg),
                          Node("txtName").Add(Label().Depth(4), &DropItem::txtName),
                          Node("txtNum").Add(Label().Depth(4), &DropItem::txtNum),
                      }),
              }),
          Node("groupEft").Bind(&DropItem::groupEft),
          Node("widgetChengHao").Add(Widget().Size(110, 40), &DropItem::widgetChengHao),
      });
}

}  // namespace Veyrun
