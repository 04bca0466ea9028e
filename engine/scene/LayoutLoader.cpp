/*
 * Turns JSON, from a file or from memory, into assets in two steps: Parse fills a document, then
 * LayoutFrom or SkyFrom checks it and wraps the result. One LayoutContext per load carries the
 * asset's path and any recorded failure through both steps to the error line. A layout is read
 * once into a shared description, which its prefab instantiates again on each call; a sky becomes
 * a plain settings asset.
 */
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

namespace engine {
namespace {

// "Stage/Park" -> "Park".
std::string LastName(const std::string& path) {
  const size_t slash = path.rfind('/');
  // A path without a slash is its own last name. One that ends in a slash gives an empty name,
  // which LayoutReader refuses unless the document has a name of its own.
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
  // The captures are copies because the prefab outlives this call, while the document and the
  // context are locals of the caller.
  return std::make_shared<Prefab>([layout, source](Transform* parent) {
    return LayoutBuilder::Instantiate(*layout, parent, source);
  });
}

std::shared_ptr<SkyMaterial> SkyFrom(const nlohmann::json& document, LayoutContext& context) {
  if (!document.is_object()) {
    context.Fail("", "expected an object of sky fields");
  } else {
    LayoutFields fields(document, "", context);
    const SkyLookSettings look = MaterialReader::SkyFields(fields);
    // Comes after the reads, as no list of known names is passed to it.
    fields.RejectUnknown();
    // SkyFields returns a look even when a field was wrong, so only the context tells whether it
    // may be used.
    if (!context.Failed()) return std::make_shared<SkyMaterial>(look);
  }
  Log::Error("sky " + context.Describe());
  return nullptr;
}

// The JSON of a text (or, without one, of a file); false after logging why it is not usable.
bool Parse(const std::string* text, const std::filesystem::path* file, nlohmann::json& out,
           LayoutContext& context, const char* kind) {
  std::string problem;
  // One of the two pointers must be set: without a text, the file is dereferenced unchecked.
  if (text ? JsonFile::Parse(*text, out, problem) : JsonFile::Read(*file, out, problem))
    return true;
  context.Fail("", problem);
  Log::Error(std::string(kind) + " " + context.Describe());
  return false;
}

}  // namespace

void LayoutLoader::RegisterLayoutFolder(ResourceStore& store, const std::string& folder,
                                        const ComponentRegistry& registry) {
  // The loader keeps references to the store and the registry, so both must stay alive as long as
  // it can be called.
  store.RegisterFolderLoader(folder, {".json"}, [&store, &registry](const AssetFile& file) {
    return LoadLayout(file, &store, registry);
  });
}

void LayoutLoader::RegisterSkyLoader(ResourceStore& store) {
  store.RegisterLoader(SkyExtensions, [](const AssetFile& file) { return LoadSky(file); });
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
  // "text" takes the place of the file name that the file loaders pass here.
  LayoutContext context(path, "text", store);
  nlohmann::json document;
  if (!Parse(&text, nullptr, document, context, "layout")) return nullptr;
  return LayoutFrom(document, context, registry);
}

LoadedAsset LayoutLoader::LoadSky(const AssetFile& file) {
  // No store is needed, since sky fields are colours and numbers that name no other asset.
  LayoutContext context(file.path, file.file.string(), nullptr);
  nlohmann::json document;
  if (!Parse(nullptr, &file.file, document, context, "sky")) return {};
  return {SkyFrom(document, context), {}};
}

}  // namespace engine
