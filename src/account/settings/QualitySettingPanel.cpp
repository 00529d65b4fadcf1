/*
 * Maps the choices of the quality panel to values in QualityConfig and back. Start builds the
 * preset lists, wires each selector and switch to its handler and calls Init, which sets the
 * controls from the configuration and works out which preset they match. A single change runs one
 * handler, which writes its setting and ends in AfterChange to save and mark the choice as Custom.
 * Picking a preset runs the same handlers with `save` off, then saves once. The two option tables
 * tie everything together by position.
 */
#include "account/settings/QualitySettingPanel.h"

#include <string>
#include <vector>

#include "account/settings/SettingsWidgets.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "framework/effects/QualityConfig.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {
namespace {

// The selector index is the position in these tables. A changed value also needs its threshold in
// Init changed, or the panel will show another choice than the one stored.
constexpr float kRenderScales[] = {0.7f, 0.8f, 0.9f, 1.0f};
constexpr float kReflections[] = {0.1f, 0.5f, 1.0f};
constexpr int32_t kFrameRates[] = {30, 60};  // the third choice is the display's rate
constexpr int32_t kShadows[] = {2, 4};
constexpr int32_t kSamples[] = {1, 2, 4, 8};
constexpr int32_t kEffectLevels = 3;

// The negative test comes first because the cast would turn -1 into a huge number. N is taken from
// the array, so the bound follows the table when entries are added.
template <class T, size_t N>
bool InTable(const T (&)[N], int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < N;
}

QualityConfig& Config() { return QualityConfig::Instance(); }

// The option selectors in preset order, with their handlers.
struct OptionRow {
  Engine::Ref<SelectGroup> QualitySettingPanel::*selector;
  void (QualitySettingPanel::*handler)(int32_t);
};
// The order is that of the six numbers in each index list. Low is {1, 1, 0, 0, 0, 1}: scale 0.8,
// 60 frames, shadow 2, reflection 0.1, one sample, effect level 1. A seventh row needs the lists
// and the arrays of six enlarged too, since UpdateSelectQuality indexes by this table's length.
const OptionRow kOptions[] = {
    {&QualitySettingPanel::selectRenderScale, &QualitySettingPanel::OnSelectRenderScale},
    {&QualitySettingPanel::selectFrameRate, &QualitySettingPanel::OnSelectFrameRate},
    {&QualitySettingPanel::selectShadowQuality, &QualitySettingPanel::OnSelectShadowQuality},
    {&QualitySettingPanel::selectReflection, &QualitySettingPanel::OnSelectReflection},
    {&QualitySettingPanel::selectMSAA, &QualitySettingPanel::OnSelectMSAA},
    {&QualitySettingPanel::selectEft, &QualitySettingPanel::OnSelectEft},
};

// The switches in preset order, with their handlers.
struct SwitchRow {
  Engine::Ref<SelfCheckBox> QualitySettingPanel::*box;
  void (QualitySettingPanel::*handler)(SelfCheckBox*);
};
// Matches the four flags of each bool list. Post-processing stands first because switching it off
// clears bloom and blur, while switching either of those on turns it back on; a preset's later
// rows thus have the last word.
const SwitchRow kSwitches[] = {
    {&QualitySettingPanel::checkPostProcessing, &QualitySettingPanel::OnCheckPostProcessing},
    {&QualitySettingPanel::checkBloomPost, &QualitySettingPanel::OnCheckBloomPost},
    {&QualitySettingPanel::checkGuassianBlurPost, &QualitySettingPanel::OnCheckGuassianBlurPost},
    {&QualitySettingPanel::checkHDR, &QualitySettingPanel::OnCheckHDR},
};

void Tick(const Engine::Ref<SelfCheckBox>& box, bool on) {
  if (SelfCheckBox* b = box.Get()) b->SetSelected(on);
}

void Show(const Engine::Ref<SelectGroup>& group, int32_t index) {
  if (SelectGroup* g = group.Get()) g->SetIndex(index);
}

}  // namespace

void QualitySettingPanel::Start() {
  VEYRUN_HOTFIX(&QualitySettingPanel::Start, this);
  BasePanel::Start();
  const GameMain* main = GameMain::instance.Get();
  // An index into kSamples, not a sample count: 0 gives 1 sample and 1 gives 2. It goes into the
  // High list only.
  const int32_t highMsaa = main && main->isHuawei ? 0 : 1;
  // The lists must be filled before Init at the end, because UpdateSelectQuality compares the
  // controls with them.
  indexListLow = {1, 1, 0, 0, 0, 1};
  indexListMedium = {1, 1, 1, 1, 0, 2};
  indexListHigh = {2, 1, 1, 2, highMsaa, 2};
  boolListLow = {false, false, false, false};
  boolListMedium = {true, false, false, false};
  boolListHigh = {true, false, false, true};

  // The callbacks hold a checked reference, so one that fires after the panel is gone does
  // nothing.
  Engine::Ref<QualitySettingPanel> self(this);
  if (SelectGroup* presets = selectGroupQuality.Get())
    presets->callBack = [self](int32_t index) {
      if (QualitySettingPanel* panel = self.Get()) panel->OnSelectQuality(index);
    };
  // Each callback keeps its own copy of the row's handler. A selector missing from the layout is
  // skipped.
  for (const OptionRow& row : kOptions)
    if (SelectGroup* group = (this->*row.selector).Get())
      group->callBack = [self, handler = row.handler](int32_t index) {
        if (QualitySettingPanel* panel = self.Get()) (panel->*handler)(index);
      };
  for (const SwitchRow& row : kSwitches)
    if (SelfCheckBox* box = (this->*row.box).Get())
      box->callback = [self, handler = row.handler](SelfCheckBox* clicked) {
        if (QualitySettingPanel* panel = self.Get()) (panel->*handler)(clicked);
      };
  Init();
}

void QualitySettingPanel::Init() {
  VEYRUN_HOTFIX(&QualitySettingPanel::Init, this);
  const QualityConfig& q = Config();
  Tick(checkPostProcessing, q.checkPostProcessing);
  Tick(checkBloomPost, q.checkBloomPost);
  Tick(checkGuassianBlurPost, q.checkGuassianBlur);
  Tick(checkHDR, q.checkHDR);

  // Below 0.7 the selector keeps the choice it was laid out with.
  const float scale = q.renderScale;
  // Tested from the top down, so a value between two steps shows the lower one: 0.85 fails 0.9,
  // passes 0.8 and selects index 1.
  if (scale >= 1.0f)
    Show(selectRenderScale, 3);
  else if (scale >= 0.9f)
    Show(selectRenderScale, 2);
  else if (scale >= 0.8f)
    Show(selectRenderScale, 1);
  else if (scale >= 0.7f)
    Show(selectRenderScale, 0);

  // The third choice uses the display's own rate, so it is offered only above 60; on a 60 display
  // it would repeat the second. The size test covers a layout with fewer buttons.
  if (SelectGroup* rates = selectFrameRate.Get())
    if (rates->selects.size() > 2)
      if (SelectBtn* third = rates->selects[2].Get()) third->gameObject()->SetActive(q.displayRefreshRate > 60);
  // A rate other than 30 or 60 counts as the display's: 120 selects index 2.
  Show(selectFrameRate, q.targetFrameRate == 60 ? 1 : q.targetFrameRate == 30 ? 0 : 2);
  Show(selectShadowQuality, q.shadowLevel >= 4 ? 1 : 0);
  Show(selectReflection, q.reflectionQuality >= 1.0f ? 2 : q.reflectionQuality >= 0.5f ? 1 : 0);
  // Turns a sample count into its position in kSamples: 8 gives 3, 4 gives 2, 2 gives 1 and 1
  // gives 0. A stray 3 is shown as 4.
  Show(selectMSAA, q.msaa > 4 ? 3 : q.msaa >= 3 ? 2 : q.msaa == 2 ? 1 : 0);
  Show(selectEft, q.eftQuality >= 2 ? 2 : q.eftQuality == 1 ? 1 : 0);
  // Comes last because it reads the controls set above, not the configuration.
  UpdateSelectQuality();
}

// Finds the preset whose six choices and four switches all equal the current controls; one
// difference makes it Custom.
void QualitySettingPanel::UpdateSelectQuality() {
  VEYRUN_HOTFIX(&QualitySettingPanel::UpdateSelectQuality, this);
  std::array<int32_t, 6> choices{};
  for (size_t i = 0; i < std::size(kOptions); ++i) {
    const SelectGroup* group = (this->*kOptions[i].selector).Get();
    // No preset list holds -1, so a missing selector rules out all three presets. A missing
    // switch, below, merely reads as off.
    choices[i] = group ? group->nowSelect : -1;
  }
  std::array<bool, 4> switches{};
  for (size_t i = 0; i < std::size(kSwitches); ++i) {
    const SelfCheckBox* box = (this->*kSwitches[i].box).Get();
    switches[i] = box && box->Selected();
  }
  int32_t preset = Custom;
  if (choices == indexListLow && switches == boolListLow)
    preset = Low;
  else if (choices == indexListMedium && switches == boolListMedium)
    preset = Medium;
  else if (choices == indexListHigh && switches == boolListHigh)
    preset = High;
  Show(selectGroupQuality, preset);
}

void QualitySettingPanel::OnSelectQuality(int32_t index) {
  VEYRUN_HOTFIX(&QualitySettingPanel::OnSelectQuality, this, index);
  // While this is off, AfterChange returns at once. Without it, each of the handlers below would
  // save the configuration and move the preset selector to Custom.
  save = false;
  const std::array<int32_t, 6>* choices = nullptr;
  const std::array<bool, 4>* switches = nullptr;
  if (index == Low) {
    choices = &indexListLow;
    switches = &boolListLow;
  } else if (index == Medium) {
    choices = &indexListMedium;
    switches = &boolListMedium;
  } else if (index == High) {
    choices = &indexListHigh;
    switches = &boolListHigh;
  }
  // Custom has no lists, so choosing it changes no setting and saves nothing.
  if (choices) {
    size_t i = 0;
    for (const OptionRow& row : kOptions) {
      // `i` walks the list in step with the table. The handler runs even when the selector is
      // missing, so the setting is still applied.
      const int32_t choice = (*choices)[i++];
      Show(this->*row.selector, choice);
      (this->*row.handler)(choice);
    }
    i = 0;
    for (const SwitchRow& row : kSwitches) {
      const bool on = (*switches)[i++];
      SelfCheckBox* box = (this->*row.box).Get();
      // Unlike the options, a switch without its box is left out, because its handler reads the
      // new state from the box.
      if (!box) continue;
      box->SetSelected(on);
      (this->*row.handler)(box);
    }
    Config().SaveConfig();
  }
  // Switched back on for every index, or later single changes would no longer be saved.
  save = true;
}

// Shared end of the handlers. After a single change it marks Custom without comparing with the
// presets; that comparison happens in Init.
void QualitySettingPanel::AfterChange() {
  VEYRUN_HOTFIX(&QualitySettingPanel::AfterChange, this);
  if (!save) return;
  Config().SaveConfig();
  Show(selectGroupQuality, Custom);
}

void QualitySettingPanel::OnSelectRenderScale(int32_t index) {
  VEYRUN_HOTFIX(&QualitySettingPanel::OnSelectRenderScale, this, index);
  if (InTable(kRenderScales, index)) Config().SetRenderScale(kRenderScales[index]);
  AfterChange();
}

void QualitySettingPanel::OnSelectFrameRate(int32_t index) {
  VEYRUN_HOTFIX(&QualitySettingPanel::OnSelectFrameRate, this, index);
  // Index 2 lies outside the two-entry table on purpose and takes the display's rate instead. Any
  // other index sets no rate.
  if (InTable(kFrameRates, index))
    Config().SetTargetFrameRate(kFrameRates[index]);
  else if (index == 2)
    Config().SetTargetFrameRate(Config().displayRefreshRate);
  AfterChange();
}

void QualitySettingPanel::OnSelectShadowQuality(int32_t index) {
  VEYRUN_HOTFIX(&QualitySettingPanel::OnSelectShadowQuality, this, index);
  // Index 0 sets level 2 and index 1 sets level 4; Init shows levels from 4 up as index 1.
  if (InTable(kShadows, index)) Config().SetShadowQuality(kShadows[index]);
  AfterChange();
}

void QualitySettingPanel::OnSelectReflection(int32_t index) {
  VEYRUN_HOTFIX(&QualitySettingPanel::OnSelectReflection, this, index);
  if (InTable(kReflections, index)) Config().SetReflectionQuality(kReflections[index]);
  AfterChange();
}

void QualitySettingPanel::OnSelectMSAA(int32_t index) {
  VEYRUN_HOTFIX(&QualitySettingPanel::OnSelectMSAA, this, index);
  if (InTable(kSamples, index)) Config().SetMSAA(kSamples[index]);
  AfterChange();
}

void QualitySettingPanel::OnSelectEft(int32_t index) {
  VEYRUN_HOTFIX(&QualitySettingPanel::OnSelectEft, this, index);
  // The index is itself the level, 0 to 2, so there is no table to look it up in.
  if (index >= 0 && index < kEffectLevels) Config().SetEftQuality(index);
  AfterChange();
}

void QualitySettingPanel::OnCheckPostProcessing(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&QualitySettingPanel::OnCheckPostProcessing, this, box);
  if (!box) return;
  const bool on = box->Selected();
  Config().SetCheckPostProcessing(on);
  // Bloom and blur cannot stay on without post-processing, so both their settings and their boxes
  // are cleared. Writing the settings directly leaves one AfterChange for the whole step.
  // Switching post-processing on brings neither back.
  if (!on) {
    Config().SetCheckBloomPost(false);
    Config().SetCheckGuassianBlur(false);
    Tick(checkBloomPost, false);
    Tick(checkGuassianBlurPost, false);
  }
  AfterChange();
}

void QualitySettingPanel::OnCheckBloomPost(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&QualitySettingPanel::OnCheckBloomPost, this, box);
  if (!box) return;
  const bool on = box->Selected();
  Config().SetCheckBloomPost(on);
  // Bloom needs post-processing, so switching it on pulls that on as well. Switching it off leaves
  // post-processing as it is.
  if (on) {
    Config().SetCheckPostProcessing(true);
    Tick(checkPostProcessing, true);
  }
  AfterChange();
}

void QualitySettingPanel::OnCheckGuassianBlurPost(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&QualitySettingPanel::OnCheckGuassianBlurPost, this, box);
  if (!box) return;
  const bool on = box->Selected();
  Config().SetCheckGuassianBlur(on);
  // Same dependency as for bloom: blur on implies post-processing on, while blur off touches
  // nothing else.
  if (on) {
    Config().SetCheckPostProcessing(true);
    Tick(checkPostProcessing, true);
  }
  AfterChange();
}

void QualitySettingPanel::OnCheckHDR(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&QualitySettingPanel::OnCheckHDR, this, box);
  if (!box) return;
  Config().SetCheckHDR(box->Selected());
  AfterChange();
}

Prefab::Node QualitySettingPanel::Describe() {
  VEYRUN_HOTFIX(&QualitySettingPanel::Describe);
  using namespace Prefab;
  // Builds one selector with `count` buttons. Each button's index is its position, which the
  // handlers use in their tables, so the counts passed below must match: four scales, three rates,
  // two shadow levels and so on.
  auto group = [](const char* name, float y, int count, Engine::Ref<SelectGroup> QualitySettingPanel::*field) {
    std::vector<Node> buttons;
    // Centres start at -240 and step by 160, so four buttons stand at -240, -80, 80 and 240. At
    // 150 wide they leave a gap of 10.
    for (int i = 0; i < count; ++i)
      buttons.push_back(Node("btn" + std::to_string(i))
                            .At(-240 + i * 160.0f, 0)
                            .Add(Script<SelectBtn>([i](SelectBtn& btn) { btn.index = i; }), &SelectGroup::selects)
                            .Add(BoxCollider({150, 60, 0}))
                            .Children({
                                Node("ns").Add(Sprite().Size(150, 60)).Bind(&SelectBtn::unselected),
                                Node("s").Add(Sprite().Size(150, 60)).Bind(&SelectBtn::selected),
                            }));
    return Node(name).At(60, y).Add(Script<SelectGroup>(), field).Children(std::move(buttons));
  };
  return Node("QualitySettingPanel")
      .Add(Panel(0))
      .Add(Script<QualitySettingPanel>(
          [](QualitySettingPanel& panel) { panel.intPanelId = PANEL_ID::QualitySettingPanel; }))
      .Children({
          Node("bg").Add(Sprite().Size(900, 1100)),
          group("selectGroupQuality", 440, 4, &QualitySettingPanel::selectGroupQuality),
          group("selectRenderScale", 320, 4, &QualitySettingPanel::selectRenderScale),
          group("selectFrameRate", 220, 3, &QualitySettingPanel::selectFrameRate),
          group("selectShadowQuality", 120, 2, &QualitySettingPanel::selectShadowQuality),
          group("selectReflection", 20, 3, &QualitySettingPanel::selectReflection),
          group("selectMSAA", -80, 4, &QualitySettingPanel::selectMSAA),
          group("selectEft", -180, 3, &QualitySettingPanel::selectEft),
          SettingsWidgets::CheckBox("checkPostProcessing", -300, -300, &QualitySettingPanel::checkPostProcessing),
          SettingsWidgets::CheckBox("checkBloomPost", -100, -300, &QualitySettingPanel::checkBloomPost),
          SettingsWidgets::CheckBox("checkGuassianBlurPost", 100, -300, &QualitySettingPanel::checkGuassianBlurPost),
          SettingsWidgets::CheckBox("checkHDR", 300, -300, &QualitySettingPanel::checkHDR),
      });
}

}  // namespace Veyrun
