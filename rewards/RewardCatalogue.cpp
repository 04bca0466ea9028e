/*
 * Builds one shared catalogue of shop items, prizes and weights from two JSON data files. The
 * first Get triggers Reload, which fills a fresh object with the shop reader and then the prize
 * reader, and installs it only once both are done. Lists go through List, which keeps all their
 * entries or none, and single numbers through Amount, which falls back to 0. A refused weight
 * table stays empty, which the draws take as the signal to draw uniformly.
 */
#include "rewards/RewardCatalogue.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/ResourceStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "rewards/PrizeDraw.h"

using nlohmann::json;

namespace {

std::unique_ptr<RewardCatalogue>& Loaded() {
  static std::unique_ptr<RewardCatalogue> catalogue;
  return catalogue;
}

// Failure gives an empty object rather than null, because callers use value() and at() on the
// result: value() then yields its default, and at() throws inside List, which catches it.
json ReadFile(const char* path) {
  auto asset = engine::ResourceStore::Default().Load<engine::TextAsset>(path);
  const json* parsed = asset ? asset->Json() : nullptr;
  if (!parsed || !parsed->is_object()) {
    engine::Log::Error(std::string("reward data ") + path + " is missing or not a JSON object");
    return json::object();
  }
  return *parsed;
}

engine::Color Colour(const json& entry, const char* field) {
  // A missing field gives white. The checks come first because std::stoul would stop quietly at a
  // non-hex character; "#ff8000" passes and becomes 0xff8000.
  const std::string text = entry.value(field, std::string("#ffffff"));
  if (text.size() != 7 || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    throw std::invalid_argument(std::string("colour ") + field + " is not #rrggbb");
  return engine::Color::Hex(static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

// Reads the list `field` of `file` with `read`; a broken entry empties the list (one log line).
template <class T, class Read>
std::vector<T> List(const json& file, const char* path, const char* field, Read read) {
  // The grid and lottery lists are read by position, so dropping just a broken entry 3 would move
  // entry 4 into its place and grant the wrong prize.
  std::vector<T> out;
  try {
    for (const json& entry : file.at(field)) out.push_back(read(entry));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("reward data ") + path + ": \"" + field + "\" is unusable (" +
                       e.what() + "); it is left empty");
    out.clear();
  }
  return out;
}

// The values fill SkinLook by position, so their order must follow its fields. Price and colours
// may be missing (0 and white); a missing id or name throws and empties the whole list.
SkinLook ReadSkin(const json& e) {
  return {e.at("id").get<int>(),
          e.at("name").get<std::string>(),
          e.at("nameCh").get<std::string>(),
          e.value("price", 0),
          Colour(e, "body"),
          Colour(e, "hips"),
          Colour(e, "head"),
          Colour(e, "feet")};
}

Prize ReadPrize(const json& e) {
  Prize p;
  const std::string kind = e.value("kind", std::string("brawns"));
  if (kind == "coins")
    p.kind = Prize::Kind::Coins;
  else if (kind == "item")
    p.kind = Prize::Kind::Item;
  else if (kind == "brawns")
    p.kind = Prize::Kind::Brawns;
  else
    throw std::invalid_argument("unknown prize kind " + kind);
  // "brawns" wins over "amount" when an entry has both, whatever its kind; with neither the prize
  // is 0.
  p.amount = e.contains("brawns") ? e.at("brawns").get<int>() : e.value("amount", 0);
  if (p.amount < 0) throw std::invalid_argument("negative prize");
  p.tip = e.value("tip", p.kind == Prize::Kind::Brawns ? 2 : 1);
  p.key = e.value("key", std::string());
  p.name = e.value("name", std::string());
  p.nameCh = e.value("nameCh", std::string());
  return p;
}

// A missing field is read as a null value and so takes the same error path as text, a fraction or
// a negative number.
int Amount(const json& file, const char* field) {
  const json value = file.value(field, json());
  if (value.is_number_integer() && value.get<int>() >= 0) return value.get<int>();
  engine::Log::Error(std::string("reward data ") + RewardCatalogue::PrizesPath + ": \"" + field +
                     "\" is not a non-negative integer; 0");
  return 0;
}

void ReadShop(RewardCatalogue& c) {
  const char* path = RewardCatalogue::ShopPath;
  const json file = ReadFile(path);
  c.guns = List<GunRecord>(file, path, "guns", [](const json& e) {
    GunRecord g{e.at("id").get<int>(),
                e.at("name").get<std::string>(),
                e.at("nameCh").get<std::string>(),
                e.at("price").get<int>(),
                Colour(e, "body"),
                Colour(e, "trim")};
    g.Damage = e.at("Damage").get<float>();
    g.Accuracy = e.at("Accuracy").get<float>();
    g.FireRate = e.at("FireRate").get<float>();
    g.Portablity = e.at("Portablity").get<float>();
    g.Bullets = e.at("Bullets").get<float>();
    return g;
  });
  c.roleSkins = List<SkinLook>(file, path, "roleSkins", ReadSkin);
  c.skins = List<SkinLook>(file, path, "skins", ReadSkin);
  c.unlockSkins = List<SkinLook>(file, path, "unlockSkins", ReadSkin);
  c.wears = List<WearRecord>(file, path, "wears", [](const json& e) {
    return WearRecord{e.at("id").get<int>(),
                      e.at("name").get<std::string>(),
                      e.at("nameCh").get<std::string>(),
                      e.at("price").get<int>(),
                      Colour(e, "color"),
                      Colour(e, "trim")};
  });
}

void ReadPrizes(RewardCatalogue& c) {
  const char* path = RewardCatalogue::PrizesPath;
  const json file = ReadFile(path);
  c.coinsPanel = Amount(file, "coinsPanel");
  c.brawnPanel = Amount(file, "brawnPanel");
  c.pack = Amount(file, "pack");
  c.signInOtherDay = Amount(file, "signInOtherDay");
  c.wheelPrice = Amount(file, "wheelPrice");
  c.lotteryTotal = Amount(file, "lotteryTotal");
  c.signIn = List<int>(file, path, "signIn", [](const json& e) { return e.get<int>(); });
  std::vector<double> weights;
  // Weights are collected beside the segments. If the third entry lacks its angle, its weight is
  // already stored, so List returns 0 segments against 3 weights and the size check below refuses
  // them.
  c.wheel = List<WheelSegment>(file, path, "wheel", [&weights](const json& e) {
    weights.push_back(e.at("weight").get<double>());
    return WheelSegment{e.at("dwId").get<int>(), e.at("angle").get<float>(), ReadPrize(e)};
  });
  if (weights.size() == c.wheel.size() && PrizeDraw::Valid(weights))
    c.wheelWeights = weights;
  else
    engine::Log::Error(std::string("reward data ") + path +
                       ": the wheel's weights are refused (negative, not finite or summing to "
                       "0); every segment but the last is equally likely");
  c.grid = List<Prize>(file, path, "grid", ReadPrize);
  c.lottery = List<Prize>(file, path, "lottery", ReadPrize);
  c.luckyBags = List<Prize>(file, path, "luckyBags", ReadPrize);
  const auto lottery = PrizeDraw::ParseWeights(file.value("lotteryWeights", std::string()));
  std::vector<double> asReal;
  if (lottery)
    for (int w : *lottery) asReal.push_back(w);
  if (lottery && PrizeDraw::Valid(asReal))
    c.lotteryWeights = *lottery;
  else
    engine::Log::Error(std::string("reward data ") + path +
                       ": \"lotteryWeights\" is refused; the lottery draws uniformly");
}

}  // namespace

const RewardCatalogue& RewardCatalogue::Get() {
  if (!Loaded()) Reload();
  return *Loaded();
}

// Replacing the pointer destroys the previous catalogue, so a reference obtained from Get must not
// be kept across a Reload.
void RewardCatalogue::Reload() {
  auto catalogue = std::make_unique<RewardCatalogue>();
  ReadShop(*catalogue);
  ReadPrizes(*catalogue);
  Loaded() = std::move(catalogue);
}

// With seven entries, days 0 to 6 read the list, while day 7 and day -1 both give signInOtherDay.
int RewardCatalogue::SignInReward(int day) const {
  return day >= 0 && day < static_cast<int>(signIn.size()) ? signIn[day] : signInOtherDay;
}
