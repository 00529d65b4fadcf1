/*
 * Turns a list of bundle sources into a manifest plus encoded bundles, then signs and writes them
 * as a package tree. WritePackage has BuildManifest encode everything in memory, and indexes and
 * signs the result before the first file is written, so a refused manifest or key leaves outDir
 * untouched.
 */
#include "platform/assets/PackageWriter.h"

#include "platform/assets/Crypto.h"
#include "platform/assets/PathRules.h"
#include "platform/assets/detail/FileIo.h"

namespace Veyrun::Assets {

Manifest BuildManifest(const PackageSource& source, std::vector<std::string>* encodedBundles) {
  Manifest m;
  m.packageName = source.packageName;
  m.version = source.version;
  for (const auto& b : source.bundles) {
    std::string bytes = EncodeBundle(b.entries, source.offset, source.leading);
    // Size and hash cover the whole encoded string, so they must be taken before the move below
    // empties it.
    m.bundles.push_back(BundleInfo{b.name, bytes.size(), Sha256Hex(bytes)});
    for (const auto& e : b.entries) m.assets.push_back(AssetInfo{e.assetPath, b.name, e.kind});
    if (encodedBundles) encodedBundles->push_back(std::move(bytes));
  }
  return m;
}

bool WritePackage(const PackageSource& source, const std::filesystem::path& outDir, std::string_view privateKeyHex,
                  std::string* error) {
  std::vector<std::string> encoded;
  Manifest m = BuildManifest(source, &encoded);
  if (!m.Index(error)) return false;
  std::string manifestText = EncodeManifest(m);
  auto manifestSig = SignHex(privateKeyHex, manifestText);
  auto versionSig = SignHex(privateKeyHex, VersionSignedText(m.packageName, m.version));
  if (!manifestSig || !versionSig) {
    if (error) *error = "bad private key";
    return false;
  }
  const std::string manifestName = ManifestFileName(m.packageName, m.version);
  const std::string versionName = VersionFileName(m.packageName);
  // encoded[i] holds the bytes of m.bundles[i]; the pairing is by position alone.
  for (size_t i = 0; i < encoded.size(); ++i)
    if (!detail::WriteFileAtomic(outDir / m.bundles[i].name, encoded[i], error)) return false;
  // The version file follows the bundles and manifest it leads to. The chain stops at the first
  // failed write, and files already written stay.
  return detail::WriteFileAtomic(outDir / manifestName, manifestText, error) &&
         detail::WriteFileAtomic(outDir / SignatureFileName(manifestName), *manifestSig, error) &&
         detail::WriteFileAtomic(outDir / versionName, m.version, error) &&
         detail::WriteFileAtomic(outDir / SignatureFileName(versionName), *versionSig, error);
}

}  // namespace Veyrun::Assets
