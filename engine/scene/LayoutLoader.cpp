#include "engine/scene/LayoutLoader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/LayoutBuilder.h"
#include "engine/scene/LayoutContext.h"
#include "engine/scene/LayoutFields.h"
#include "engine/scene/LayoutReader.h"
#include "engine/scene/MaterialReader.h"
#include "engine/scene/SkyMaterial.h"
#include "engine/scene/SurfaceMaterial.h"

namespace engine {
namespace {

// "Stage/Park" -> "Park".
std::string LastName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::shared_ptr<Prefab> LayoutFrom(const nlohmann::json& document, LayoutContext& context,
                                   const ComponentRegistry& registry) {
  std::shared_ptr<const Layout> layout =
      LayoutReader::Read(document, LastName(context.Path()), context, registry);
  if (!layout) {
    Log::Error("layout " + context.Describe());
    return nullptr;
  }
  const std::string source = "layout " + context.Path();
  return std::make_shared<Prefab>([layout, source](Transform* parent) {
    return LayoutBuilder::Instantiate(*layout, parent, source);
  });
}

std::shared_ptr<Asset> MaterialFrom(const nlohmann::json& document, LayoutContext& context) {
  if (!document.is_object()) {
    context.Fail("", "expected an object of material fields");
    Log::Error("material " + context.Describe());
    return nullptr;
  }
  LayoutFields fields(document, "", context);
  std::shared_ptr<Asset> asset;
  if (std::optional<LayoutFields> sky = fields.Object("sky")) {
    const SkyLookSettings look = MaterialReader::SkyFields(*sky);
    sky->RejectUnknown();
    asset = std::make_shared<SkyMaterial>(look);
  } else {
    asset = std::make_shared<SurfaceMaterial>(MaterialReader::SurfaceFields(fields));
  }
  fields.RejectUnknown();
  if (context.Failed()) {
    Log::Error("material " + context.Describe());
    return nullptr;
  }
  return asset;
}

// The JSON of a text (or, without one, of a file); false after logging why it is not usable.
bool Parse(const std::string* text, const std::filesystem::path* file, nlohmann::json& out,
           LayoutContext& context, const char* kind) {
  std::string problem;
  if (text ? JsonFile::Parse(*text, out, problem) : JsonFile::Read(*file, out, problem))
    return true;
  context.Fail("", problem);
  Log::Error(std::string(kind) + " " + context.Describe());
  return false;
}

}  // namespace

void LayoutLoader::RegisterLayoutFolder(ResourceStore& store, const std::string& folder,
                                        const ComponentRegistry& registry) {
  store.RegisterFolderLoader(folder, {".json"}, [&store, &registry](const AssetFile& file) {
    return LoadLayout(file, &store, registry);
  });
}

void LayoutLoader::RegisterMaterialFolder(ResourceStore& store, const std::string& folder) {
  store.RegisterFolderLoader(
      folder, {".json"}, [&store](const AssetFile& file) { return LoadMaterial(file, &store); });
}

LoadedAsset LayoutLoader::LoadLayout(const AssetFile& file, ResourceStore* store,
                                     const ComponentRegistry& registry) {
  LayoutContext context(file.path, file.file.string(), store);
  nlohmann::json document;
  if (!Parse(nullptr, &file.file, document, context, "layout")) return {};
  return {LayoutFrom(document, context, registry), {}};
}

std::shared_ptr<Prefab> LayoutLoader::LayoutFromText(const std::string& text,
                                                     const std::string& path, ResourceStore* store,
                                                     const ComponentRegistry& registry) {
  LayoutContext context(path, "text", store);
  nlohmann::json document;
  if (!Parse(&text, nullptr, document, context, "layout")) return nullptr;
  return LayoutFrom(document, context, registry);
}

LoadedAsset LayoutLoader::LoadMaterial(const AssetFile& file, ResourceStore* store) {
  LayoutContext context(file.path, file.file.string(), store);
  nlohmann::json document;
  if (!Parse(nullptr, &file.file, document, context, "material")) return {};
  return {MaterialFrom(document, context), {}};
}

LoadedAsset LayoutLoader::MaterialFromText(const std::string& text, const std::string& path,
                                           ResourceStore* store) {
  LayoutContext context(path, "text", store);
  nlohmann::json document;
  if (!Parse(&text, nullptr, document, context, "material")) return {};
  return {MaterialFrom(document, context), {}};
}

}  // namespace engine
