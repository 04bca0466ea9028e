#include "host/HostJson.h"

std::optional<nlohmann::json> HostJson::Parse(std::string_view text, std::string& problem) {
  using Json = nlohmann::json;
  bool tooDeep = false;
  // `depth` counts the containers around the event, so a container opening at depth d is
  // level d + 1. Refusing it discards it with everything inside; once too deep, everything is
  // discarded and the parser only scans on.
  const Json::parser_callback_t keep = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
    const bool opens =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= MaxNesting) tooDeep = true;
    return !tooDeep;
  };
  Json value = Json::parse(text.begin(), text.end(), keep, false);
  if (tooDeep) {
    problem = "nested deeper than " + std::to_string(MaxNesting) + " levels";
    return std::nullopt;
  }
  if (value.is_discarded()) {
    problem = "not JSON";
    return std::nullopt;
  }
  return value;
}
