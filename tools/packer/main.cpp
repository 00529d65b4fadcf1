// veyrun-packer: builds a signed package tree from a folder of source files.
//   veyrun-packer keygen <private-key-file> [--public <file>]
//                       writes the key, prints the public key (hex) and also writes it to <file>
//   veyrun-packer build --package <name> --version <v> --source <dir>... --out <dir> --key <file>
//                       [--offset 32|0] [--bundle <file name>=<path prefix>]...
// Asset paths are the files' paths under their --source (a path found under two is refused); a
// file goes to the first bundle whose prefix it starts with, else to "<name>_main.bundle". Kind
// by extension: .prefab prefab (the file holds the registered path), .tex texture, .atlas sprite
// atlas, .clip audio, .bytes/.bin bytes, anything else text.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/Crypto.h"
#include "platform/assets/PackageWriter.h"
#include "platform/assets/detail/FileIo.h"

namespace fs = std::filesystem;
using namespace Veyrun::Assets;

namespace {

AssetKind KindOf(const fs::path& file) {
  static const std::map<std::string, AssetKind> kinds{
      {".prefab", AssetKind::Prefab},  {".tex", AssetKind::Texture}, {".atlas", AssetKind::SpriteAtlas},
      {".clip", AssetKind::AudioClip}, {".bytes", AssetKind::Bytes}, {".bin", AssetKind::Bytes}};
  auto it = kinds.find(file.extension().string());
  return it == kinds.end() ? AssetKind::Text : it->second;
}

int Fail(const std::string& text) {
  std::cerr << "veyrun-packer: " << text << "\n";
  return 1;
}

int Keygen(const std::string& file, const std::string& publicFile) {
  auto pair = GenerateKeyPair();
  std::string error;
  if (!pair || !detail::WriteFileAtomic(file, pair->privateKeyHex + "\n", &error))
    return Fail("keygen failed " + error);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  if (!publicFile.empty() && !detail::WriteFileAtomic(publicFile, pair->publicKeyHex + "\n", &error))
    return Fail("cannot write the public key: " + error);
  std::cout << pair->publicKeyHex << "\n";
  return 0;
}

int Build(const std::vector<std::string>& args) {
  std::map<std::string, std::string> opt;
  std::vector<std::pair<std::string, std::string>> rules;
  std::vector<fs::path> roots;
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--source") {
      roots.emplace_back(args[i + 1]);
    } else if (args[i] == "--bundle") {
      auto eq = args[i + 1].find('=');
      if (eq == std::string::npos) return Fail("--bundle wants <file name>=<prefix>");
      rules.emplace_back(args[i + 1].substr(0, eq), args[i + 1].substr(eq + 1));
    } else {
      opt[args[i]] = args[i + 1];
    }
  }
  for (const char* required : {"--package", "--version", "--out", "--key"})
    if (!opt.count(required)) return Fail(std::string("missing ") + required);
  if (roots.empty()) return Fail("missing --source");
  auto key = detail::ReadFile(opt["--key"], 1024);
  if (!key) return Fail("cannot read the key file");
  while (!key->empty() && (key->back() == '\n' || key->back() == '\r')) key->pop_back();
  PackageSource source{opt["--package"], opt["--version"], 32, {}, {}};
  if (opt.count("--offset")) {
    if (opt["--offset"] != "32" && opt["--offset"] != "0") return Fail("--offset is 32 or 0");
    source.offset = opt["--offset"] == "0" ? 0 : 32;
  }
  std::map<std::string, BundleSource> bundles;
  std::map<std::string, fs::path> files;  // asset path -> file, in path order
  for (const fs::path& root : roots) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); ++it) {
      if (!it->is_regular_file()) continue;
      std::string path = it->path().lexically_relative(root).generic_string();
      auto [at, added] = files.emplace(path, it->path());
      if (!added) return Fail(path + " is in two sources: " + at->second.string() + " and " + it->path().string());
    }
    if (ec) return Fail("cannot read " + root.string());
  }
  for (const auto& [path, file] : files) {
    std::string bundle = source.packageName + "_main.bundle";
    for (const auto& [name, prefix] : rules)
      if (path.rfind(prefix, 0) == 0) {
        bundle = name;
        break;
      }
    auto data = detail::ReadFile(file);
    if (!data) return Fail("cannot read " + file.string());
    bundles[bundle].name = bundle;
    bundles[bundle].entries.push_back({path, KindOf(file), *data});
  }
  for (auto& [name, b] : bundles) source.bundles.push_back(std::move(b));
  std::string error;
  if (!WritePackage(source, opt["--out"], *key, &error)) return Fail(error);
  std::cout << "wrote " << source.packageName << " " << source.version << " (" << files.size() << " assets, "
            << source.bundles.size() << " bundles) to " << opt["--out"] << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "keygen") return Keygen(args[1], {});
  if (args.size() == 4 && args[0] == "keygen" && args[2] == "--public") return Keygen(args[1], args[3]);
  if (!args.empty() && args[0] == "build") return Build({args.begin() + 1, args.end()});
  std::cerr << "usage: veyrun-packer keygen <key file> [--public FILE] | build --package N --version V --source DIR... "
               "--out DIR "
               "--key FILE [--offset 32|0] [--bundle FILE=PREFIX]...\n";
  return 2;
}
