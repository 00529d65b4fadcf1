#include "tutorial/engine/GuideEngineFixture.h"

#include <nlohmann/json.hpp>

#include "models/ModelFactory.h"

namespace Veyrun::Testing {

std::vector<std::string>& FixtureGuideMask::Calls() {
  static std::vector<std::string> calls;
  return calls;
}

Engine::Ref<Engine::GameObject>& FixtureGuideMask::Target() {
  static Engine::Ref<Engine::GameObject> target;
  return target;
}

void FixtureGuideMask::Record(const char* operation, const std::shared_ptr<GuideStep>& step) {
  Calls().push_back(std::string(operation) + " " + std::to_string(step->staticGuideOpenVo->id) + "/" +
                    std::to_string(step->nowStep));
}

void FixtureGuideMask::AddGuideBtn(const std::shared_ptr<GuideStep>& step) {
  Record("AddGuideBtn", step);
  btnObj = Target();
}

void FixtureGuideMask::PanelClose(const std::shared_ptr<GuideStep>& step) { Record("PanelClose", step); }

void FixtureGuideMask::PanelOpen(const std::shared_ptr<GuideStep>& step) { Record("PanelOpen", step); }

void FixtureGuideMask::OnGuideClick() { GuideSeam::Get().GoNextGuide(); }

StaticGuideOpenVo GuideRow(int32_t id, int32_t openCondition, bool forceGuide, int32_t conditionId,
                           int32_t packetStep) {
  StaticGuideOpenVo row;
  row.id = id;
  row.openCondition = openCondition;
  row.forceGuide = forceGuide;
  row.conditionId = conditionId;
  row.packetStep = packetStep;
  row.open = true;
  return row;
}

StaticGuideStepVo StepRow(int32_t id, int32_t step, int32_t guideType, int32_t openType, Ints openParam,
                          int32_t delayType, float delayParam) {
  StaticGuideStepVo row;
  row.id = id;
  row.step = step;
  row.guideType = guideType;
  row.openType = openType;
  row.openParam = std::move(openParam);
  row.delayType = delayType;
  row.delayParam = delayParam;
  return row;
}

void GuideEngineTest::SetUp() {
  ScreenTest::SetUp();
  modelLayer = Models::Install();
  DataPool::instance->Init();
  models = DataPool::instance->models.get();
  tables = std::make_unique<StaticDataPool>();
  GuideCommonManager::Install(engineScope);
  FixtureGuideMask::Calls().clear();
  FixtureGuideMask::Target() = nullptr;
  AddScreen(PANEL_ID::GuideMaskPanel,
            ScreenBuilder<FixtureGuideMask>({.name = "GuideMaskPanel", .intPanelId = PANEL_ID::GuideMaskPanel}));
  AddPublicPanels();
  AddScreens();
  StartAssets();
  CreateManager();
}

void GuideEngineTest::TearDown() {
  engineScope.End();
  RunFrames(1);
  ScreenTest::TearDown();
  tables.reset();
  modelLayer.End();
}

void GuideEngineTest::Tables(std::vector<StaticGuideOpenVo> guides, std::vector<StaticGuideStepVo> steps) {
  auto open = std::make_shared<StaticGuideOpenPool>();
  open->datapool = std::move(guides);
  tables->staticGuideOpenPool = open;
  auto stepPool = std::make_shared<StaticGuideStepPool>();
  stepPool->datapool = std::move(steps);
  tables->staticGuideStepPool = stepPool;
}

void GuideEngineTest::Begin() {
  Engine().Init();
  Engine().StartGuide();
}

Ints GuideEngineTest::Ids(const GuideCommonManager::GuideList& list) {
  Ints ids;
  for (const auto& guide : list) ids.push_back(guide->staticGuideOpenVo->id);
  return ids;
}

Ints GuideEngineTest::StartedIds() {
  Ints ids;
  for (const auto& guide : Engine().nowGuideList)
    if (guide->start) ids.push_back(guide->staticGuideOpenVo->id);
  return ids;
}

int32_t GuideEngineTest::CurrentId() { return Engine().NowGuideStep().guideOpenId; }

std::vector<std::string> GuideEngineTest::Sent() const {
  std::vector<std::string> out;
  for (const std::string& text : sent) {
    const nlohmann::json j = nlohmann::json::parse(text);
    out.push_back(std::to_string(j.value("pktId", 0)) + ":" + std::to_string(j.value("id", 0)));
  }
  return out;
}

}  // namespace Veyrun::Testing
