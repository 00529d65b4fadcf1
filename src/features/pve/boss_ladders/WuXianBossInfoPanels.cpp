/*
 * Builds and runs two endless-boss screens, one for the line-up of a best record and a small one
 * with two floor numbers. The caller hands the record and its battle row to Create, which keeps a
 * share of both, fills the view and hooks the hero frames. ShowView turns the record's ids into
 * icons, names and frames through the static tables; it also runs from Start, so it must cope with
 * no record yet. A tap on a hero builds a battle summary from the same record and passes it on
 * once the battle information panel has been created.
 */
#include "features/pve/boss_ladders/WuXianBossInfoPanels.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/bosses/ActBossInfoVo.h"
#include "models/exploration/WuJinModel.h"
#include "models/records/BattleInfoVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/stats/BattleInfoPanel.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using H = WuXianBossHeroInfoPanel;
using R = WuXianBossResultPanel;

constexpr const char* kSkillIconFolder = "PicRes/skillIcon/";
constexpr const char* kTemplateFrame = "TY_kuang_bai";

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// Colours 1 to 4 have a frame of their own. Any other colour gives null, which tells ShowView to
// use the template's frame for that place.
const char* FrameOf(int32_t color) {
  switch (color) {
    case 1: return "TY_kuang_lan";
    case 2: return "TY_kuang_zi";
    case 3: return "TY_kuang_cheng";
    case 4: return "TY_kuang_hong";
    default: return nullptr;
  }
}

}  // namespace

// Each pass of the loops binds one more element to the vector fields, in index order. ShowView
// relies on this: heroKuang[j], heroIcon[j] and heroName[j] must belong to the same place.
Prefab::Node WuXianBossHeroInfoPanel::Describe() {
  VEYRUN_HOTFIX(&WuXianBossHeroInfoPanel::Describe);
  using namespace Prefab;
  std::vector<Node> children;
  children.push_back(Node("BtnClose").At(300, 300).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs));
  children.push_back(Node("bg").Add(Sprite().Size(640, 640)));
  Node root = Node("WuXianBossHeroInfoPanel")
                  .Add(Panel(0))
                  .Add(Script<H>([](H& panel) {
                    panel.panelIdString = "WuXianBossHeroInfoPanel";
                    panel.intPanelId = PANEL_ID::WuXianBossHeroInfoPanel;
                  }));
  for (int i = 0; i < kSkillSlots; ++i) {
    const std::string name = "skillIcon" + std::to_string(i);
    // The three slots land at x = -120, 0 and 120.
    children.push_back(Node(name).At(-120 + 120 * static_cast<float>(i), 200).Add(Texture().Size(80, 80).Depth(3)));
    root.BindAt(name, &H::skillIcon);
  }
  for (int j = 0; j < kHeroPlaces; ++j) {
    const std::string name = "heroKuang" + std::to_string(j);
    // Two rows of three: j % 3 gives the column and j < 3 the row. Place 4 gets x = -200 + 200 * 1
    // = 0 and y = -160.
    const float x = -200 + 200 * static_cast<float>(j % 3);
    const float y = j < 3 ? 40 : -160;
    children.push_back(Node(name).At(x, y).Add(Sprite({}, kTemplateFrame).Size(110, 110).Depth(4)).Add(BoxCollider({110, 110, 0})).Add(Button()).Children({
        Node("heroIcon").Add(Texture().Size(100, 100).Depth(3)),
        Node("heroName").At(0, -70).Add(Label().Size(160, 26).Depth(5)),
    }));
    root.BindAt(name, &H::heroKuang);
    // Every frame has children with the same two names, so the path must start with the frame's
    // own name to reach the right one.
    root.BindAt(name + "/heroIcon", &H::heroIcon);
    root.BindAt(name + "/heroName", &H::heroName);
  }
  return std::move(root.Children(std::move(children)));
}

// With no record set, this pass hides the skill icons and hero frames, so the panel opens empty
// rather than with template content.
void WuXianBossHeroInfoPanel::Start() {
  VEYRUN_HOTFIX(&WuXianBossHeroInfoPanel::Start, this);
  BasePanel::Start();
  ShowView();
}

void WuXianBossHeroInfoPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WuXianBossHeroInfoPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

// Either pointer may be null: without a record the line-up is empty, and without either one a hero
// tap does nothing. Holding shares keeps the data valid for a tap long after the caller has let go
// of it.
void WuXianBossHeroInfoPanel::Create(std::shared_ptr<const ActBossInfoVo> infoVo,
                                     std::shared_ptr<const StaticBattleEnemyVo> staBatEmyyVo) {
  VEYRUN_HOTFIX(&WuXianBossHeroInfoPanel::Create, this, infoVo, staBatEmyyVo);
  wuXianBossInfoVo = std::move(infoVo);
  staticBattleEnemyVo = std::move(staBatEmyyVo);
  ShowView();
  // The handlers capture a tracked Ref instead of the bare panel, so a click that comes after the
  // panel is gone finds null and is dropped.
  Engine::Ref<H> self(this);
  for (const auto& frame : heroKuang)
    if (Ui::Sprite* sprite = frame.Get())
      BindClick(sprite->gameObject(), [self](Engine::GameObject* clicked) {
        if (H* panel = self.Get()) panel->BtnClick(clicked);
      });
}

void WuXianBossHeroInfoPanel::ShowView() {
  VEYRUN_HOTFIX(&WuXianBossHeroInfoPanel::ShowView, this);
  // Taken once, before the loop below first overwrites a spriteName. A later pass would record the
  // last hero's colour frame as the template's. A missing frame still adds an entry, so index j
  // fits both lists.
  if (templateFrames_.empty())
    for (const auto& frame : heroKuang) templateFrames_.push_back(frame.Get() ? frame.Get()->spriteName : "");
  const StaticDataPool* tables = StaticDataPool::instance;
  // A named empty list lets both references below bind without a copy and makes a missing record
  // read as no skills and no heroes.
  const std::vector<int32_t> noIds;
  const std::vector<int32_t>& skills = wuXianBossInfoVo ? wuXianBossInfoVo->skillId : noIds;
  for (size_t i = 0; i < skillIcon.size(); ++i) {
    Ui::Texture* icon = skillIcon[i].Get();
    if (!icon) continue;
    // A record with two skills leaves slot 2 without an entry, so that slot is hidden.
    if (i >= skills.size()) {
      icon->gameObject()->SetActive(false);
      continue;
    }
    // The row for level 1 is enough here, as nothing but its icon name is used.
    const StaticSkillVo* row =
        tables && tables->staticMainSkillPool ? tables->staticMainSkillPool->GetStaticDataVo(skills[i], 1) : nullptr;
    if (!row) {
      Debug::LogWarning("WuXianBossHeroInfoPanel: no main skill row " + std::to_string(skills[i]) + "; the icon keeps its state");
      continue;
    }
    icon->gameObject()->SetActive(true);
    const std::string path = kSkillIconFolder + row->icon;
    // The callback may run after the texture is gone, so it goes through a Ref and changes nothing
    // if the texture or the asset is missing.
    Engine::Ref<Ui::Texture> slot(icon);
    LoadForPanel(this, path, Assets::AssetKind::Texture, [slot, path](const Assets::Asset* asset) {
      if (Ui::Texture* texture = slot.Get(); texture && asset) texture->mainTexture = path;
    });
  }
  // All frames are hidden first. A place that the record does not fill, or whose hero row is
  // missing, then stays hidden instead of showing a hero from an earlier pass.
  for (const auto& frame : heroKuang)
    if (Ui::Sprite* sprite = frame.Get()) sprite->gameObject()->SetActive(false);
  const std::vector<int32_t>& heroes = wuXianBossInfoVo ? wuXianBossInfoVo->heroIds : noIds;
  for (size_t j = 0; j < heroes.size(); ++j) {
    // With six places, a seventh hero (j = 6) ends the loop before heroKuang[j] or
    // templateFrames_[j] could be read past the end.
    if (j >= heroKuang.size()) {
      Debug::LogWarning("WuXianBossHeroInfoPanel: the record lists more heroes than the panel has places");
      break;
    }
    const StaticHeroVo* hero =
        tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(heroes[j]) : nullptr;
    Ui::Sprite* frame = heroKuang[j].Get();
    if (!hero || !frame) continue;
    frame->gameObject()->SetActive(true);
    const char* own = FrameOf(hero->color);
    // Writing the template frame back also matters on a second pass: a hero of colour 0 after one
    // of colour 4 must not keep the earlier frame.
    frame->spriteName = own ? own : templateFrames_[j];
    if (j < heroName.size())
      if (Ui::Label* name = heroName[j].Get()) {
        name->text = hero->shotName;
        name->color = AITool::GetRareColorLight(hero->color);
      }
    if (j < heroIcon.size() && heroIcon[j].Get()) {
      const std::string path = ResourcePathStartDefine::GetHeroIcon(hero->icon);
      Engine::Ref<Ui::Texture> slot = heroIcon[j];
      LoadForPanel(this, path, Assets::AssetKind::Texture, [slot, path](const Assets::Asset* asset) {
        if (Ui::Texture* texture = slot.Get(); texture && asset) texture->mainTexture = path;
      });
    }
  }
}

// Whichever hero is tapped, the whole record is shown; the button is tested for null but not told
// apart.
void WuXianBossHeroInfoPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&WuXianBossHeroInfoPanel::BtnClick, this, button);
  if (!button || !wuXianBossInfoVo || !staticBattleEnemyVo) return;
  auto info = std::make_shared<BattleInfoVo>();
  info->UpdateWuXianBoss(*wuXianBossInfoVo);
  std::shared_ptr<const StaticBattleEnemyVo> battle = staticBattleEnemyVo;
  // The panel arrives in a callback, so the lambda captures both shared pointers to keep the
  // summary and the battle row alive until then. If no object or no BattleInfoPanel comes back,
  // nothing is filled.
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(PANEL_ID::BattleInfoPanel, [info, battle](Engine::GameObject* go) {
      if (auto* panel = go ? go->GetComponent<BattleInfoPanel>() : nullptr) panel->Create(info.get(), battle.get());
    });
}

Prefab::Node WuXianBossResultPanel::Describe() {
  VEYRUN_HOTFIX(&WuXianBossResultPanel::Describe);
  using namespace Prefab;
  return Node("WuXianBossResultPanel")
      .Add(Panel(0))
      .Add(Script<R>([](R& panel) { panel.panelIdString = "WuXianBossResultPanel"; }))
      .Children({
          Node("bg").Add(Sprite().Size(400, 200)),
          Node("txtLast").At(-100, 0).Add(Label().Size(150, 30).Depth(3), &R::txtLast),
          Node("txtNow").At(100, 0).Add(Label().Size(150, 30).Depth(3), &R::txtNow),
      });
}

void WuXianBossResultPanel::Start() {
  VEYRUN_HOTFIX(&WuXianBossResultPanel::Start, this);
  BasePanel::Start();
  const WuJinModel* tower = ModelOf(&ModelSet::wujinModel);
  const int32_t level = tower ? tower->nowLevel : 0;
  // Both labels count down from nowLevel: at 10, txtLast reads 8 and txtNow reads 9.
  SetText(txtLast, std::to_string(level - 2) + "层");
  SetText(txtNow, std::to_string(level - 1) + "层");
}

void WuXianBossResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WuXianBossResultPanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void WuXianBossResultPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&WuXianBossResultPanel::BtnClick, this, button);
}

void WuXianBossResultPanel::OnCheckWuJinLianXu() {
  VEYRUN_HOTFIX(&WuXianBossResultPanel::OnCheckWuJinLianXu, this);
  // The win panel goes first and this panel last, so no member is used after its own closing has
  // been asked for.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::BattleWinPanel);
  ClosePanel(this);
}

}  // namespace Veyrun
