#pragma once
// The graphics settings screen: a preset (Low, Medium, High, or Custom once anything differs)
// or ten options one by one. Every choice is applied and saved through QualityConfig at once.
// This screen's Low writes render scale 0.8, where the configuration's own Low (used by the
// device test) writes 0.7, so a device set by that test opens as Custom.

#include <array>
#include <cstdint>

#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun {

class SelectGroup;
class SelfCheckBox;

class QualitySettingPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/SettingPanel/QualitySettingPanel";
  enum Preset : int32_t { Low = 0, Medium = 1, High = 2, Custom = 3 };

  // Authored.
  Engine::Ref<SelectGroup> selectGroupQuality;
  Engine::Ref<SelectGroup> selectRenderScale;
  Engine::Ref<SelectGroup> selectFrameRate;
  Engine::Ref<SelectGroup> selectShadowQuality;
  Engine::Ref<SelectGroup> selectReflection;
  Engine::Ref<SelectGroup> selectMSAA;
  Engine::Ref<SelectGroup> selectEft;
  Engine::Ref<SelfCheckBox> checkPostProcessing;
  Engine::Ref<SelfCheckBox> checkBloomPost;
  Engine::Ref<SelfCheckBox> checkGuassianBlurPost;
  Engine::Ref<SelfCheckBox> checkHDR;

  // While false, option handlers neither save nor touch the preset selector.
  bool save = true;
  // Choices of render scale, frame rate, shadows, reflections, MSAA, effects.
  std::array<int32_t, 6> indexListLow{};
  std::array<int32_t, 6> indexListMedium{};
  std::array<int32_t, 6> indexListHigh{};
  // Post-processing, bloom, blur, HDR.
  std::array<bool, 4> boolListLow{};
  std::array<bool, 4> boolListMedium{};
  std::array<bool, 4> boolListHigh{};

  void Start() override;
  // Shows the configuration without writing anything, then the matching preset.
  void Init();
  void UpdateSelectQuality();
  void OnSelectQuality(int32_t index);

  void OnSelectRenderScale(int32_t index);
  void OnSelectFrameRate(int32_t index);
  void OnSelectShadowQuality(int32_t index);
  void OnSelectReflection(int32_t index);
  void OnSelectMSAA(int32_t index);
  void OnSelectEft(int32_t index);
  void OnCheckPostProcessing(SelfCheckBox* box);
  void OnCheckBloomPost(SelfCheckBox* box);
  void OnCheckGuassianBlurPost(SelfCheckBox* box);
  void OnCheckHDR(SelfCheckBox* box);

  static Prefab::Node Describe();

 private:
  // After a single change: save and show Custom, unless a preset is being applied.
  void AfterChange();
};

}  // namespace Veyrun
