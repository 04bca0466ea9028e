#include "host/QVXNaviteAdData.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "host/HostJson.h"

namespace {

using Json = nlohmann::json;

// Reads the members of one JSON object into fields, noting members of the wrong type.
class Reader {
 public:
  Reader(const Json& object, std::string where, std::string& problems)
      : object_(object), where_(std::move(where)), problems_(problems) {}

  void Bool(const char* key, bool& field) {
    if (const Json* v = Find(key, "a boolean", [](const Json& j) { return j.is_boolean(); }))
      field = v->get<bool>();
  }
  void Int(const char* key, int& field) {
    const auto fits = [](const Json& j) {
      if (j.is_number_unsigned()) return j.get<uint64_t>() <= std::numeric_limits<int>::max();
      return j.is_number_integer() && j.get<int64_t>() >= std::numeric_limits<int>::min() &&
             j.get<int64_t>() <= std::numeric_limits<int>::max();
    };
    if (const Json* v = Find(key, "a whole number", fits)) field = v->get<int>();
  }
  void Text(const char* key, std::string& field) {
    if (const Json* v = Find(key, "a text", [](const Json& j) { return j.is_string(); }))
      field = v->get<std::string>();
  }
  void Texts(const char* key, std::vector<std::string>& field) {
    const Json* list = Find(key, "a list", [](const Json& j) { return j.is_array(); });
    if (!list) return;
    for (const Json& entry : *list) {
      if (field.size() == QVXNaviteAdData::MaxListEntries) {
        Note(std::string(key) + " has more than " +
             std::to_string(QVXNaviteAdData::MaxListEntries) + " entries; the rest are left out");
        return;
      }
      if (entry.is_string())
        field.push_back(entry.get<std::string>());
      else
        Note(std::string(key) + " has an entry that is not a text; left out");
    }
  }
  // The member `key` when it is an object; null (noted when present) otherwise.
  const Json* Object(const char* key) {
    return Find(key, "an object", [](const Json& j) { return j.is_object(); });
  }
  const Json* List(const char* key) {
    return Find(key, "a list", [](const Json& j) { return j.is_array(); });
  }
  void Note(const std::string& text) {
    if (!problems_.empty()) problems_ += "; ";
    problems_ += where_ + text;
  }

 private:
  template <class Check>
  const Json* Find(const char* key, const char* wanted, Check check) {
    const auto it = object_.find(key);
    if (it == object_.end()) return nullptr;
    if (!check(*it)) {
      Note(std::string(key) + " is not " + wanted + "; read as absent");
      return nullptr;
    }
    return &*it;
  }

  const Json& object_;
  std::string where_;
  std::string& problems_;
};

QVXNaviteAdItem ReadItem(const Json& object, size_t index, std::string& problems) {
  QVXNaviteAdItem item;
  Reader r(object, "adList[" + std::to_string(index) + "].", problems);
  r.Text("adId", item.adId);
  r.Text("title", item.title);
  r.Text("desc", item.desc);
  r.Text("source", item.source);
  r.Text("icon", item.icon);
  r.Texts("imgUrlList", item.imgUrlList);
  r.Texts("videoUrlList", item.videoUrlList);
  r.Texts("videoRatio", item.videoRatio);
  r.Text("logoUrl", item.logoUrl);
  r.Text("clickBtnTxt", item.clickBtnTxt);
  r.Int("creativeType", item.creativeType);
  r.Int("interactionType", item.interactionType);
  return item;
}

Json ItemJson(const QVXNaviteAdItem& item) {
  return {{"adId", item.adId},
          {"title", item.title},
          {"desc", item.desc},
          {"source", item.source},
          {"icon", item.icon},
          {"imgUrlList", item.imgUrlList},
          {"videoUrlList", item.videoUrlList},
          {"videoRatio", item.videoRatio},
          {"logoUrl", item.logoUrl},
          {"clickBtnTxt", item.clickBtnTxt},
          {"creativeType", item.creativeType},
          {"interactionType", item.interactionType}};
}

Json ConfigObject(const QVXADConfig& c) {
  return {{"closeBgBtn", c.closeBgBtn},
          {"isTest", c.isTest},
          {"isTextBtn", c.isTextBtn},
          {"closeBtnWidth", c.closeBtnWidth},
          {"closeBtnHeight", c.closeBtnHeight},
          {"closePosX", c.closePosX},
          {"closePosY", c.closePosY}};
}

}  // namespace

std::optional<QVXNaviteAdData> QVXNaviteAdData::Parse(std::string_view text,
                                                      std::string& problems) {
  if (text.size() > MaxTextBytes) {
    problems = "longer than " + std::to_string(MaxTextBytes) + " bytes";
    return std::nullopt;
  }
  std::string problem;
  const std::optional<Json> json = HostJson::Parse(text, problem);
  if (!json || !json->is_object()) {
    problems = json ? "not a JSON object" : problem;
    return std::nullopt;
  }
  QVXNaviteAdData data;
  Reader top(*json, "", problems);
  top.Int("code", data.code);
  if (const Json* list = top.List("adList")) {
    for (const Json& entry : *list) {
      if (data.adList.size() == MaxListEntries) {
        top.Note("adList has more than " + std::to_string(MaxListEntries) +
                 " ads; the rest are left out");
        break;
      }
      if (entry.is_object())
        data.adList.push_back(ReadItem(entry, data.adList.size(), problems));
      else
        top.Note("adList has an entry that is not an object; left out");
    }
  }
  if (const Json* config = top.Object("config")) {
    Reader r(*config, "config.", problems);
    r.Bool("closeBgBtn", data.config.closeBgBtn);
    r.Bool("isTest", data.config.isTest);
    r.Bool("isTextBtn", data.config.isTextBtn);
    r.Int("closeBtnWidth", data.config.closeBtnWidth);
    r.Int("closeBtnHeight", data.config.closeBtnHeight);
    r.Int("closePosX", data.config.closePosX);
    r.Int("closePosY", data.config.closePosY);
  }
  if (const Json* icon = top.Object("icon")) {
    Reader r(*icon, "icon.", problems);
    r.Int("type", data.icon.type);
    r.Text("horizontal", data.icon.horizontal);
    r.Text("vertical", data.icon.vertical);
    r.Int("horizontal_num", data.icon.horizontal_num);
    r.Int("vertical_num", data.icon.vertical_num);
  }
  return data;
}

std::string QVXNaviteAdData::ToJson() const {
  Json ads = Json::array();
  for (const QVXNaviteAdItem& item : adList) ads.push_back(ItemJson(item));
  const QVXIconAd& i = icon;
  return Json{{"adList", ads},
              {"code", code},
              {"config", ConfigObject(config)},
              {"icon",
               {{"type", i.type},
                {"horizontal", i.horizontal},
                {"vertical", i.vertical},
                {"horizontal_num", i.horizontal_num},
                {"vertical_num", i.vertical_num}}}}
      .dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string QVXNaviteAdData::ConfigJson() const {
  return ConfigObject(config).dump();
}
