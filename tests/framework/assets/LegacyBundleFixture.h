/*
 * Builds a throwaway folder tree, points the engine's paths at it and offers helpers to fill it
 * and to read loaded assets back. A test writes bundles and a manifest under Streaming() or
 * Persistent(), or plain files under the built-in root, then loads and compares through TextOf or
 * WidthOf. The loader keeps its state in static members, so it is reset on both sides of a test.
 */
#pragma once
// A fresh legacy layout per test: temporary persistent, streaming and built-in folders, the
// bundle loader's process state emptied, and helpers that write bundles at offset 0.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "framework/assets/BundleResManager.h"
#include "framework/assets/ResourceManager.h"
#include "platform/assets/Bundle.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "support/EngineFixture.h"

namespace Veyrun::Testing {

class LegacyBundleTest : public EngineTest {
 protected:
  using Kind = Assets::AssetKind;
  using Entries = std::vector<Assets::BundleEntry>;

  void SetUp() override {
    EngineTest::SetUp();
    std::random_device rd;
    // Two random numbers in the name keep test processes that run at the same time out of each
    // other's folders.
    root = std::filesystem::temp_directory_path() / ("veyrun-legacy-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(root / "persistent" / "AssetBundle");
    std::filesystem::create_directories(root / "streaming" / "AssetBundle");
    std::filesystem::create_directories(root / "builtin");
    Engine::Application::SetPersistentDataPath((root / "persistent").string());
    Engine::Application::SetStreamingAssetsPath((root / "streaming").string());
    BuiltinResources::SetRoot(root / "builtin");
    // Has to follow the path setters: the reset takes the loader's roots from them.
    ResetLoader();
  }
  void TearDown() override {
    ResetLoader();
    BuiltinResources::SetRoot({});
    std::error_code ec;
    // The error_code overload does not throw, so a file that cannot be removed does not stop the
    // rest of the teardown.
    std::filesystem::remove_all(root, ec);
    EngineTest::TearDown();
  }
  static void ResetLoader() {
    BundleResManager::assetBundleManifest.reset();
    BundleResManager::bundleStrings.clear();
    BundleResManager::assetBundles.clear();
    BundleResManager::prefabs.clear();
    // Constructed only for what its constructor does to the static roots; the object itself is
    // dropped at once.
    BundleResManager bundles;  // the roots from the application's folders
  }

  std::filesystem::path Persistent() const { return root / "persistent" / "AssetBundle"; }
  std::filesystem::path Streaming() const { return root / "streaming" / "AssetBundle"; }

  static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // Lets callers pass nested names such as "ui/tip.ab" without creating "ui" first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A bundle file in the legacy layout (offset 0).
  static void WriteBundle(const std::filesystem::path& path, const Entries& entries) {
    WriteFile(path, Assets::EncodeBundle(entries, 0));
  }
  // The manifest bundle: one line per bundle, name then its dependencies.
  static void WriteManifest(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    // The manifest is itself a bundle, a file named AssetBundle inside the folder, holding one
    // text entry.
    WriteBundle(folder / "AssetBundle", {{"AssetBundleManifest", Assets::AssetKind::Text, text}});
  }
  static Assets::BundleEntry Text(std::string path, std::string text) {
    return {std::move(path), Kind::Text, std::move(text)};
  }
  // A texture's bytes with every texel: texel (x, y) is {seed, x, y, 255} (low bytes), so a copy
  // can be traced to its source.
  static std::string TexBytes(int w, int h, bool readable = true, uint8_t seed = 1) {
    // The header is text and the texels follow it directly. A 2 by 4 unreadable texture starts
    // with "2 4 0" and a line break, followed by 2 * 4 * 4 = 32 bytes.
    std::string bytes = std::to_string(w) + " " + std::to_string(h) + (readable ? "\n" : " 0\n");
    bytes.reserve(bytes.size() + static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        bytes += {static_cast<char>(seed), static_cast<char>(x), static_cast<char>(y), static_cast<char>(255)};
    return bytes;
  }
  static Assets::BundleEntry Tex(std::string path, int w, int h, bool readable = true) {
    return {std::move(path), Kind::Texture, TexBytes(w, h, readable)};
  }
  void WriteBuiltin(const std::string& relative, const std::string& bytes) {
    WriteFile(root / "builtin" / relative, bytes);
  }
  void WriteBuiltinTex(const std::string& relative, int w, int h, bool readable = true, uint8_t seed = 1) {
    WriteBuiltin(relative, TexBytes(w, h, readable, seed));
  }
  static std::string TextOf(const std::shared_ptr<const Assets::Asset>& asset) {
    const auto* text = asset ? asset->As<Assets::TextAsset>() : nullptr;
    return text ? text->text : "<none>";
  }
  static uint32_t WidthOf(const std::shared_ptr<const Assets::Asset>& asset) {
    const auto* tex = asset ? asset->As<Assets::TextureAsset>() : nullptr;
    // Width 0 likewise means null or not a texture.
    return tex ? tex->width : 0;
  }

  std::filesystem::path root;
  // Lives as long as the fixture, so it is already there during SetUp. Clear it before checking
  // the lines of a single step.
  Engine::LogRecorder log;
};

}  // namespace Veyrun::Testing
