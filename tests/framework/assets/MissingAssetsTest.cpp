// An asset no package holds: art the package does not ship is one warning, a fault one error.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/InstallScope.h"
#include "framework/assets/MissingAssets.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

using Kind = Assets::AssetKind;

class MissingAssetsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Listed, but its stub names a template that no code registers: the bundle cannot give it.
    AddAsset("UI/Broken/Stub.prefab", Kind::Prefab, "UI/Nowhere/Registered");
    Assets::PrefabRegistry::Register("UI/Built/Unshipped", [](Engine::Transform* parent) {
      return Engine::GameObject::Create("Unshipped", parent);
    });
    MissingAssets::DeclareOptional(optional, "Lists/Optional");
    StartAssets();
  }
  void TearDown() override {
    Assets::PrefabRegistry::Unregister("UI/Built/Unshipped");
    optional.End();
    ScreenTest::TearDown();
  }

  // The lines the loader wrote about `path` while loading it as `kind`.
  std::vector<Engine::LogLine> LinesOfLoad(const std::string& path, Kind kind) {
    log->Clear();
    std::optional<const Assets::Asset*> got;
    assets->LoadAsync(path, kind, YooAssetManager::OnAsset([&](const Assets::Asset* asset) { got = asset; }));
    EXPECT_TRUE(RunUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got.value_or(nullptr), nullptr);
    std::vector<Engine::LogLine> lines;
    for (const auto& line : log->Lines())
      if (line.text.find("资源不存在：Assets/PackageResources/" + path) != std::string::npos) lines.push_back(line);
    return lines;
  }

  InstallScope optional;
};

TEST_F(MissingAssetsTest, AnAbsenceOfUnshippedArtIsAWarningAndAnyOtherAnError) {
  struct Case {
    const char* path;
    Kind kind;
    Engine::LogType expected;
  } cases[] = {
      {"UI/GuidePanel/GuideMaskPanel", Kind::Prefab, Engine::LogType::Warning},  // no code registers it
      {"Lists/Optional", Kind::Text, Engine::LogType::Warning},                  // declared optional
      {"UI/Built/Unshipped", Kind::Prefab, Engine::LogType::Error},              // registered, not packed
      {"UI/Broken/Stub", Kind::Prefab, Engine::LogType::Error},                  // packed, unreadable
      {"Config/NoSuchTable", Kind::Text, Engine::LogType::Error},                // a table
      {"UI/GuidePanel/GuideMaskPanel", Kind::Text, Engine::LogType::Error},      // not asked for as a template
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::vector<Engine::LogLine> lines = LinesOfLoad(c.path, c.kind);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, c.expected) << lines[0].text;
  }
}

TEST_F(MissingAssetsTest, AnOptionalAssetIsOptionalOnlyWhileItsOwnerIsInstalled) {
  ASSERT_EQ(LinesOfLoad("Lists/Optional", Kind::Text).at(0).type, Engine::LogType::Warning);
  optional.End();
  ASSERT_EQ(LinesOfLoad("Lists/Optional", Kind::Text).at(0).type, Engine::LogType::Error);
}

}  // namespace
}  // namespace Veyrun::Testing
