// The loads of a list cell shown again and again: a newer handle of an asset takes the older
// one's place, only a load of the latest show changes the cell, and the handles go with it.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Testing {
namespace {

constexpr const char* kPictures[] = {"PicRes/cellA", "PicRes/cellB"};

class CellAssetsTest : public ScreenTest {
 protected:
  int References(const std::string& path) const {
    return assets->resourcePackage->ReferenceCount("Assets/PackageResources/" + path);
  }
};

TEST_F(CellAssetsTest, ACellShownAgainAndAgainHoldsOneHandlePerAsset) {
  for (const char* path : kPictures) AddAsset(std::string(path) + ".tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
  StartAssets();
  Engine::GameObject* go = Engine::GameObject::Create("Cell");
  Engine::Ref<Ui::Texture> picture(go->AddComponent<Ui::Texture>());
  {
    CellAssets cell;
    // Twenty shows alternating between two pictures, every load still out when the next starts.
    for (int show = 0; show < 20; ++show) {
      cell.NewShow();
      cell.LoadTexture(kPictures[show % 2], picture);
    }
    ASSERT_TRUE(RunUntil([&] { return assets->loadingCount == 0; }));
    EXPECT_EQ(cell.handles().size(), 2u);
    EXPECT_EQ(References(kPictures[0]), 1);
    EXPECT_EQ(References(kPictures[1]), 1);
    EXPECT_EQ(picture->mainTexture, kPictures[1]) << "the latest show's picture";
  }
  EXPECT_EQ(References(kPictures[0]), 0);
  EXPECT_EQ(References(kPictures[1]), 0);
}

}  // namespace
}  // namespace Veyrun::Testing
