/*
 * Writes bundle files to a temporary folder and opens them again, then decodes texture payloads
 * straight from memory. A bundle has to be opened with the offset it was encoded with, because the
 * header is looked for exactly there. The file test reuses one error string, so each reason is
 * read before the next open can replace it.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "AssetTestSupport.h"
#include "platform/assets/Bundle.h"

namespace Veyrun::Assets {
namespace {

void Write(const std::filesystem::path& path, const std::string& bytes) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is opened for reading.
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(BundleFile, OpensAFileAtItsOffsetAndReportsWhyABadOneFails) {
  Testing::TempDir dir;
  const std::vector<BundleEntry> entries{{"a/b.txt", AssetKind::Text, "hello"}};
  Write(dir.path() / "legacy", EncodeBundle(entries, 0));
  // The 8 leading bytes do not fill the 32-byte prefix, yet the header must still be found at byte
  // 32.
  Write(dir.path() / "online", EncodeBundle(entries, 32, "anything"));
  Write(dir.path() / "short", "VYBUN");
  std::string error;
  auto legacy = OpenBundleFile(dir.path() / "legacy", 0, &error);
  ASSERT_TRUE(legacy) << error;
  ASSERT_EQ(legacy->index.size(), 1u);
  EXPECT_EQ(legacy->Payload(legacy->index[0]), "hello");
  EXPECT_TRUE(OpenBundleFile(dir.path() / "online", 32, &error));
  EXPECT_FALSE(OpenBundleFile(dir.path() / "online", 0, &error));
  EXPECT_EQ(error, "bad bundle header");
  EXPECT_FALSE(OpenBundleFile(dir.path() / "short", 0, &error));
  EXPECT_EQ(error, "bad bundle header");
  EXPECT_FALSE(OpenBundleFile(dir.path() / "missing", 0, &error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
  EXPECT_FALSE(OpenBundleFile(dir.path() / "legacy", 0, &error, 4));  // over the size limit
}

TEST(BundleFile, ATextureHeaderMayMarkItNotReadable) {
  struct Case {
    const char* payload;
    bool ok;
    bool readable;
  };
  // A third number of 0 clears readable, 1 or none leaves it set, and 2, x or a missing height
  // refuses the texture.
  const Case cases[] = {{"4 2\npx", true, true},     {"4 2 1\npx", true, true},   {"4 2 0\npx", true, false},
                        {"4 2 2\npx", false, false}, {"4 2 x\npx", false, false}, {"4\npx", false, false}};
  for (const Case& c : cases) {
    std::string error;
    auto asset = DecodeAsset("t.tex", AssetKind::Texture, c.payload, &error);
    ASSERT_EQ(asset.has_value(), c.ok) << c.payload;
    if (!asset) continue;
    EXPECT_EQ(asset->As<TextureAsset>()->readable, c.readable) << c.payload;
    EXPECT_EQ(asset->As<TextureAsset>()->width, 4u);
    EXPECT_EQ(asset->As<TextureAsset>()->pixels, "px");
  }
}

}  // namespace
}  // namespace Veyrun::Assets
