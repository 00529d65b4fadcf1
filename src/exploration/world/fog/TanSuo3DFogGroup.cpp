/*
 * Keeps one fog group's grid on the CPU, redraws its picture from it on the GPU and fades the
 * result in. Init must come first, since it sizes the grid that AddData writes to. The first
 * AddData builds the textures and buffer through InitTexture; later ones upload the whole grid
 * again, redraw and hook OnLerp to the frame manager until the fade ends. The two textures are
 * shared state: texture holds the picture being left, texture2 the one being reached. Show feeds
 * in the prepared batch once, and OnDestroy gives back what the group holds.
 */
#include "exploration/world/fog/TanSuo3DFogGroup.h"

#include <string>
#include <utility>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "exploration/world/ScreenBounds.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/prefab/Prefab.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

// Defaulted here and not in the header, because the unique_ptr members point to types the header
// merely forward-declares, and deleting them needs the full definitions.
TanSuo3DFogGroup::~TanSuo3DFogGroup() = default;

// Two materials with separate jobs: the fog shader's one is kept in computeMaterial and is used
// for blits into the textures, while the show shader's one sits on "img" and puts those textures
// on screen. The bindings fill matPropChanger and imgObject, which the other methods reach through
// Get() and check for null.
Prefab::Node TanSuo3DFogGroup::Describe() {
  VEYRUN_HOTFIX(&TanSuo3DFogGroup::Describe);
  using namespace Prefab;
  using G = TanSuo3DFogGroup;
  return Node("TanSuo3DFogGroup")
      .Add(Script<G>([](G& group) {
        group.computeMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find(kFogShader));
      }))
      .Children({Node("display")
                     .Add(Script<MatPropChanger>(), &G::matPropChanger)
                     .Children({Node("img")
                                    .Bind(&G::imgObject)
                                    .Add(Script<Engine::MeshRenderer>([](Engine::MeshRenderer& renderer) {
                                      renderer.sharedMaterial =
                                          std::make_shared<Engine::Material>(Engine::Shader::Find(kShowShader));
                                    }))})});
}

void TanSuo3DFogGroup::Awake() {
  VEYRUN_HOTFIX(&TanSuo3DFogGroup::Awake, this);
  if (MatPropChanger* changer = matPropChanger.Get()) changer->transform()->SetLocalScale({3, 3, 3});
  // The group starts switched off and stays so until Show, which activates it after the textures
  // have been built.
  gameObject()->SetActive(false);
}

void TanSuo3DFogGroup::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DFogGroup::OnDestroy, this);
  ReleaseAll();
}

// Gives up the group's own GPU objects, listener and asset handles. The colour buffer is left
// alone: it is shared through a shared_ptr and may still be in use by its other holders. Nulling
// both texture pointers also matters to AddData, which takes a null texture to mean that nothing
// has been drawn yet.
void TanSuo3DFogGroup::ReleaseAll() {
  VEYRUN_HOTFIX(&TanSuo3DFogGroup::ReleaseAll, this);
  if (computeBuffer) computeBuffer->Release();
  // The frame manager would otherwise keep an action that points at this object after its
  // destruction, if it dies in the middle of a fade.
  Unhook();
  // Temporaries may already be gone with an engine reset; release only live ones.
  for (Engine::RenderTexture** t : {&texture, &texture2}) {
    if (*t && Engine::RenderTexture::IsLive(*t)) Engine::RenderTexture::ReleaseTemporary(*t);
    *t = nullptr;
  }
  Assets::ReleaseAll(assetHandles);
  addTextures.clear();
}

void TanSuo3DFogGroup::Init(std::shared_ptr<Engine::ComputeBuffer> computeBufferColor_, int32_t realWidth_,
                            int32_t realHeight_, int32_t cellRealWidth_, int32_t cellRealHeight_,
                            int32_t groupCellWidth, int32_t groupCellHeight, int32_t x, int32_t y,
                            TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DFogGroup::Init, this, computeBufferColor_, realWidth_, realHeight_, cellRealWidth_,
                cellRealHeight_, groupCellWidth, groupCellHeight, x, y, tansuoMap_);
  screenWidth = Engine::Screen::width();
  screenHeight = Engine::Screen::height();
  computeBufferColor = std::move(computeBufferColor_);
  realWidth = realWidth_;
  realHeight = realHeight_;
  cellRealWidth = cellRealWidth_;
  cellRealHeight = cellRealHeight_;
  tansuoMap = tansuoMap_;
  indexX = x;
  indexY = y;
  // Whole cells that fit, with any remainder cut off: a width of 1050 with cells of 100 gives 10.
  // The test for a positive cell size prevents a division by zero and yields an empty grid
  // instead.
  mapWidth = cellRealWidth > 0 ? realWidth / cellRealWidth : 0;
  mapHeight = cellRealHeight > 0 ? realHeight / cellRealHeight : 0;
  if (mapWidth <= 0 || mapHeight <= 0)
    Engine::Debug::LogError("TanSuo3DFogGroup: group " + std::to_string(realWidth) + " x " + std::to_string(realHeight) +
                            " holds no fog cell of " + std::to_string(cellRealWidth) + " x " +
                            std::to_string(cellRealHeight) + "; it draws nothing");
  // Clamped before the casts below, since a negative count turned into size_t would ask for an
  // enormous grid.
  mapWidth = std::max(mapWidth, 0);
  mapHeight = std::max(mapHeight, 0);
  // Four floats per cell, because each cell is split into 2 x 2 sub-points. A group of 10 x 8
  // cells holds 320 values, laid out as 16 rows of 20.
  mapData.assign(static_cast<size_t>(mapWidth) * static_cast<size_t>(mapHeight) * 4, 0.0f);
  if (Engine::GameObject* img = imgObject.Get())
    img->transform()->SetLocalScale({static_cast<float>(realWidth), static_cast<float>(realHeight), 1});
  // The group's first sub-point in map-wide coordinates, doubled for the same 2 x 2 split: 10
  // cells per group and column 2 give startX 40. AddData subtracts this from incoming positions,
  // so groupCellWidth and groupCellHeight have to agree with mapWidth and mapHeight.
  startX = groupCellWidth * x * 2;
  startY = groupCellHeight * y * 2;
  // The edges are worked out once, from the value outline has at this moment; changing outline
  // later does not move them.
  BoundsAround(realWidth * 0.5f, realHeight * 0.5f, static_cast<float>(outline), leftX, rightX, upY, downY);
}

// Merges a batch into the grid and redraws from the whole grid, so sub-points absent from the
// batch keep their earlier value. An empty batch is valid and still causes a draw. When a
// sub-point appears twice, the later entry wins.
void TanSuo3DFogGroup::AddData(const std::vector<FogData>& data) {
  VEYRUN_HOTFIX(&TanSuo3DFogGroup::AddData, this, data);
  const bool first = !texture;
  if (!first) {
    if (MatPropChanger* changer = matPropChanger.Get()) changer->SetFloat("_MainTexLerp", 0);
    // Drops the listener of a fade still running before adding it again, so that a quick second
    // batch restarts the fade and does not register OnLerp on top of the old entry.
    Unhook();
    if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
      fixed->AddListener(gameObject(), FrameAction::Make(this, &TanSuo3DFogGroup::OnLerp));
    targetLerpTime = Engine::Time::realtimeSinceStartup() + kLerpSeconds;
  }
  // The controller's split follows this grid; a sub-point outside it is a caller's fault.
  const int32_t rowLength = 2 * mapWidth;
  size_t dropped = 0;
  for (const FogData& point : data) {
    const int32_t dx = point.pos.x - startX;
    const int32_t dy = point.pos.y - startY;
    // Both axes are tested separately because the index alone would hide an error: with rows of
    // 20, dx 20 and dy 0 would give index 20, which is really the first sub-point of the next row.
    if (dx < 0 || dy < 0 || dx >= rowLength || dy >= 2 * mapHeight) {
      ++dropped;
      continue;
    }
    // Row by row: with rows of 20, dx 3 and dy 2 land at 3 + 2 * 20 = 43. The same row length
    // reaches the shader as groupWidth.
    mapData[static_cast<size_t>(dx) + static_cast<size_t>(dy) * static_cast<size_t>(rowLength)] = point.type;
  }
  if (dropped)
    Engine::Debug::LogError("TanSuo3DFogGroup: " + std::to_string(dropped) + " sub-points lie outside group (" +
                            std::to_string(indexX) + ", " + std::to_string(indexY) + "); dropped");
  // The first batch is drawn straight into both pictures (no fade), with the grid uploaded once.
  if (first) {
    InitTexture();
    return;
  }
  if (!computeBuffer) return;
  computeBuffer->SetData(mapData);
  if (Engine::Material* material = computeMaterial.get()) {
    material->SetBuffer("colors", computeBufferColor.get());
    material->SetBuffer("mapData", computeBuffer.get());
  }
  // The new picture into texture2, the one it replaces into texture.
  Engine::RenderTexture* temp = Engine::RenderTexture::GetTemporary(realWidth / 3, realHeight / 3);
  Engine::Graphics::Blit(texture2, temp);
  Engine::Graphics::Blit(temp, texture2, computeMaterial.get());
  Engine::Graphics::Blit(temp, texture);
  Engine::RenderTexture::ReleaseTemporary(temp);
}

// Runs on the first AddData, after the batch has been written to mapData, so the first upload
// already contains it. It creates the textures and buffer, sets the material values that later
// redraws rely on, and connects both textures to the display.
void TanSuo3DFogGroup::InitTexture() {
  VEYRUN_HOTFIX(&TanSuo3DFogGroup::InitTexture, this);
  const int w = realWidth / 3;
  const int h = realHeight / 3;
  texture = Engine::RenderTexture::GetTemporary(w, h);
  texture2 = Engine::RenderTexture::GetTemporary(w, h);
  // One element per grid value, with a stride of 4 bytes, the size of a float.
  computeBuffer = std::make_unique<Engine::ComputeBuffer>(static_cast<int>(mapData.size()), 4);
  if (Engine::Material* material = computeMaterial.get()) {
    material->SetInt("cellRealWidth", cellRealWidth);
    material->SetInt("cellRealHeight", cellRealHeight);
    material->SetInt("groupWidth", mapWidth * 2);
    // Taken from the texture and not from realWidth, because the division by 3 rounds down: a
    // width of 1000 gives a texture of 333 and an imgWidth of 999.
    material->SetInt("imgWidth", texture->width * 3);
    material->SetInt("imgHeight", texture->height * 3);
    material->SetInt("fogWidth", cellRealWidth * 4);
    material->SetInt("fogHeight", cellRealHeight * 4);
    material->SetBuffer("mapData", computeBuffer.get());
    material->SetBuffer("colors", computeBufferColor.get());
  } else {
    Engine::Debug::LogError("TanSuo3DFogGroup: no fog material; the fog picture stays blank");
  }
  computeBuffer->SetData(mapData);
  Engine::RenderTexture* temp = Engine::RenderTexture::GetTemporary(w, h);
  Engine::Graphics::Blit(texture, temp, computeMaterial.get());
  Engine::Graphics::Blit(temp, texture);
  Engine::Graphics::Blit(temp, texture2);
  Engine::RenderTexture::ReleaseTemporary(temp);
  if (MatPropChanger* changer = matPropChanger.Get()) {
    changer->SetObject(imgObject.Get());
    changer->SetTexture("_MainTex", texture);
    changer->SetTexture("_MainTex2", texture2);
    // Both textures hold the same picture here, so the display can start at the end position of
    // the fade with no listener hooked.
    changer->SetFloat("_MainTexLerp", 1);
    const float rw = static_cast<float>(realWidth);
    const float rh = static_cast<float>(realHeight);
    changer->SetVector("_RectSize", rw, rh, 0, 0);
    changer->SetVector("_ImgSize", addTexSize.x, addTexSize.y, 0, 0);
    const Engine::Vector3 p = transform()->localPosition();
    // The group's centre minus half its size and one more cell: centre x 500, width 1000 and cell
    // width 100 give 500 - 600 = -100.
    changer->SetVector("_LocalPosition", p.x - (rw * 0.5f + cellRealWidth), p.y - (rh * 0.5f + cellRealHeight), p.z,
                       0);
    changer->SetVector("_Size", rw, rh, 0, 0);
    LoadAddTex();
    // The group's offset within the whole map, in real units: column 2 at a width of 1000 gives
    // 2000.
    changer->SetVector("_ImgSizeStartOffset", rw * indexX, rh * indexY, 0, 0);
  } else {
    LoadAddTex();
  }
}

void TanSuo3DFogGroup::LoadAddTex() {
  VEYRUN_HOTFIX(&TanSuo3DFogGroup::LoadAddTex, this);
  TanSuo3DScene* scene = tansuoMap.Get();
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!scene || !scene->staticTanSuoMapVo || !assets) return;
  const std::string path =
      ResourcePathStartDefine::GetPicRes(std::string(kAddTexFolder) + scene->staticTanSuoMapVo->fogImageResource);
  // The load may finish after this group is gone, so the callback captures a tracked reference and
  // its own copy of the path instead of this.
  Engine::Ref<TanSuo3DFogGroup> self(this);
  assets->LoadAsync(path, Assets::AssetKind::Texture,
                    YooAssetManager::OnAssetHandle([self, path](const Assets::Asset* asset, Assets::AssetHandlePtr handle) {
                      TanSuo3DFogGroup* group = self.Get();
                      if (!group) {
                        // With no group left to store the handle, it has to be released here or
                        // the asset would stay held.
                        if (handle) handle->Release();
                        return;
                      }
                      // Stored before the picture is checked, so ReleaseAll gives the handle back
                      // even when the asset turns out not to be a texture.
                      if (handle) group->assetHandles.push_back(std::move(handle));
                      const Assets::TextureAsset* picture = asset ? asset->As<Assets::TextureAsset>() : nullptr;
                      if (!picture) {
                        Engine::Debug::LogError("TanSuo3DFogGroup: no decoration texture at " + path);
                        return;
                      }
                      auto texture = std::make_unique<Engine::Texture2D>();
                      texture->name = path;
                      texture->width = static_cast<int>(picture->width);
                      texture->height = static_cast<int>(picture->height);
                      if (MatPropChanger* changer = group->matPropChanger.Get())
                        changer->SetPicture("_AddTex", texture.get());
                      // The changer was given a raw pointer, so the group must go on owning the
                      // texture. Moving the unique_ptr does not move the object, and that pointer
                      // stays valid.
                      group->addTextures.push_back(std::move(texture));
                    }));
}

void TanSuo3DFogGroup::OnLerp() {
  VEYRUN_HOTFIX(&TanSuo3DFogGroup::OnLerp, this);
  const float now = Engine::Time::realtimeSinceStartup();
  MatPropChanger* changer = matPropChanger.Get();
  if (now < targetLerpTime) {
    // The share of the fade already elapsed: with an end time of 10.3 and now at 10.1, (0.3 - 10.3
    // + 10.1) / 0.3 is about 0.33.
    if (changer) changer->SetFloat("_MainTexLerp", (kLerpSeconds - targetLerpTime + now) / kLerpSeconds);
    return;
  }
  // Frames rarely fall exactly on the end time, so the last step sets a full 1 before the listener
  // is removed.
  if (changer) changer->SetFloat("_MainTexLerp", 1);
  Unhook();
}

void TanSuo3DFogGroup::Unhook() {
  VEYRUN_HOTFIX(&TanSuo3DFogGroup::Unhook, this);
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance)
    fixed->RemoveListener(gameObject(), FrameAction::Make(this, &TanSuo3DFogGroup::OnLerp));
}

// Uses the screen size stored by Init. If the scene is gone, a null camera is passed on to the
// test.
bool TanSuo3DFogGroup::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuo3DFogGroup::CheckInScreen, this);
  TanSuo3DScene* scene = tansuoMap.Get();
  return BoundsOnScreen(scene ? scene->overlayCamera.Get() : nullptr, transform(), Engine::Vector3::zero(), leftX,
                        rightX, upY, downY, screenWidth, screenHeight);
}

void TanSuo3DFogGroup::Show() {
  VEYRUN_HOTFIX(&TanSuo3DFogGroup::Show, this);
  // The optional is emptied on the first Show, so later calls just activate the object. The batch
  // goes in before activation, which means the textures exist by the time the group becomes
  // visible.
  if (preparedData) {
    std::vector<FogData> first = std::move(*preparedData);
    preparedData.reset();
    AddData(first);
  }
  gameObject()->SetActive(true);
}

void TanSuo3DFogGroup::Hide() {
  VEYRUN_HOTFIX(&TanSuo3DFogGroup::Hide, this);
  // Textures, grid and buffers are kept, so a later Show needs no rebuild.
  gameObject()->SetActive(false);
}

}  // namespace Veyrun
