/*
 * Turns the host's JSON answer into a ChannelObj in two passes. A SAX handler first collects the
 * top-level members into a map, tracking depth so that nested content is passed over; a Reader
 * then copies the wanted members over preset defaults. Broken JSON, a top level that is not an
 * object, or an unknown channel or platform name refuses the answer, while a member of the wrong
 * type only adds a note.
 */
#include "host/ChannelAnswer.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

namespace {

using Json = nlohmann::json;

// One member of the top-level object, without building nested values.
struct Member {
  enum class Kind { Null, Boolean, Integer, Float, Text, Nested } kind = Kind::Null;
  bool boolean = false;
  bool integerFitsInt = false;
  int integer = 0;
  std::string text;
};

// Keeps the scalar members of a top-level object and marks nested ones, so that the answer's
// size, not its shape, bounds the work and memory.
class TopLevelMembers : public nlohmann::json_sax<Json> {
 public:
  // A repeated key overwrites the earlier entry, so the last one counts.
  std::map<std::string, Member> members;
  bool topIsObject = false;

  // An explicit null is stored with kind Null, so a wanted member set to null is noted as having
  // the wrong type, unlike one that is missing.
  bool null() override { return Scalar({}); }
  bool boolean(bool value) override {
    Member m;
    m.kind = Member::Kind::Boolean;
    m.boolean = value;
    return Scalar(std::move(m));
  }
  bool number_integer(number_integer_t value) override {
    return Integer(
        value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max(),
        value);
  }
  bool number_unsigned(number_unsigned_t value) override {
    // The comparison is made unsigned, before the cast, because a value above the int64_t range
    // would turn negative and seem to fit.
    const bool fits = value <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    return Integer(fits, fits ? static_cast<int64_t>(value) : 0);
  }
  // The value is dropped because no member is read as a fraction; even 5.0 arrives here and so
  // does not count as an integer.
  bool number_float(number_float_t, const string_t&) override {
    Member m;
    m.kind = Member::Kind::Float;
    return Scalar(std::move(m));
  }
  bool string(string_t& value) override {
    Member m;
    m.kind = Member::Kind::Text;
    m.text = std::move(value);
    return Scalar(std::move(m));
  }
  bool binary(binary_t&) override { return Nested(); }
  bool start_object(std::size_t) override {
    if (depth_ == 0) topIsObject = true;
    // Depth 1 means this object is the value of a top-level key. Deeper ones leave no entry, as
    // their top-level ancestor is already marked.
    if (depth_ == 1) Nested();
    ++depth_;
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ == 0) return false;  // not an object: stop reading
    if (depth_ == 1) Nested();
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool key(string_t& name) override {
    // Keys of nested objects are ignored, so an "AGE" inside another member is not taken for the
    // top-level one.
    if (depth_ == 1) key_ = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  bool Integer(bool fitsInt, int64_t value) {
    Member m;
    m.kind = Member::Kind::Integer;
    m.integerFitsInt = fitsInt;
    m.integer = fitsInt ? static_cast<int>(value) : 0;
    return Scalar(std::move(m));
  }
  bool Scalar(Member member) {
    // Returning false makes sax_parse stop and report failure.
    if (depth_ == 0) return false;  // a bare value, not an object
    if (depth_ == 1) members[key_] = std::move(member);
    return true;
  }
  bool Nested() {
    Member m;
    m.kind = Member::Kind::Nested;
    members[key_] = std::move(m);
    return true;
  }

  int depth_ = 0;
  std::string key_;
};

// Converts the members that are present; leaves the defaults of the rest. A member of the
// wrong JSON type counts as absent and is noted; only a text that names no enumerator fails.
class Reader {
 public:
  // Only a reference is kept, so the map must outlive the reader.
  explicit Reader(const std::map<std::string, Member>& members) : members_(members) {}

  void Text(const char* key, std::string& out) {
    if (const Member* m = Find(key, Member::Kind::Text, "a text")) out = m->text;
  }
  void Flag(const char* key, bool& out) {
    if (const Member* m = Find(key, Member::Kind::Boolean, "true or false")) out = m->boolean;
  }
  void Number(const char* key, int& out) {
    const Member* m = Find(key, Member::Kind::Integer, "an integer");
    if (!m) return;
    // An integer too large for int leaves the default in place and is noted, not clamped.
    if (m->integerFitsInt)
      out = m->integer;
    else
      Note(key, "an integer within the range of int");
  }
  template <class Enum>
  bool Name(const char* key, Enum& out, std::optional<Enum> (*lookup)(std::string_view)) {
    const Member* m = Find(key, Member::Kind::Text, "an enumerator name");
    // True means "not refused": an absent or mistyped name keeps the default enumerator, and only
    // an unknown text returns false.
    if (!m) return true;
    const std::optional<Enum> value = lookup(m->text);
    if (!value) {
      rejection = std::string("\"") + key + "\" names no enumerator";
      return false;
    }
    out = *value;
    return true;
  }
  void Entrance(std::vector<bool>& out) {
    if (const Member* m = Find("entrance", Member::Kind::Text, "a text"))
      out = ChannelAnswer::ParseEntrance(m->text);
  }

  std::string notes;      // the members read as absent, "; " between them
  std::string rejection;  // why the answer is refused

 private:
  // The member `key` when it is present with the kind wanted; a wrong kind is noted.
  const Member* Find(const char* key, Member::Kind kind, const char* expected) {
    auto it = members_.find(key);
    if (it == members_.end()) return nullptr;
    if (it->second.kind == kind) return &it->second;
    Note(key, expected);
    return nullptr;
  }
  void Note(const char* key, const char* expected) {
    if (!notes.empty()) notes += "; ";
    notes += std::string("\"") + key + "\" is not " + expected + ", read as absent";
  }
  const std::map<std::string, Member>& members_;
};

bool EqualsTrueIgnoringCase(std::string_view piece) {
  while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front())))
    piece.remove_prefix(1);
  while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back())))
    piece.remove_suffix(1);
  constexpr std::string_view True = "true";
  // The length is compared after trimming, so " True " matches but "true1" and an empty piece do
  // not.
  if (piece.size() != True.size()) return false;
  for (size_t i = 0; i < True.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(piece[i])) != True[i]) return false;
  return true;
}

}  // namespace

std::optional<ChannelObj> ChannelAnswer::Parse(std::string_view info, std::string& problems) {
  TopLevelMembers sax;
  const bool read = Json::sax_parse(info.begin(), info.end(), &sax);
  if (!read || !sax.topIsObject) {
    problems = "not a JSON object";
    return std::nullopt;
  }

  Channel initChannel = Channel::Null;
  Platform platform = Platform::Null;
  std::string mail, SCIauthor, SCInumber;
  bool moreGames = false, ysclBtn = false, showMail = false, showAdIcon = false, showLogout = false,
       showExit = false, showSideCard = false;
  std::vector<bool> entranceArr;
  int AGE = 0, safeSize = 0;

  Reader r(sax.members);
  // The && stops at the first unknown name, so rejection describes the channel when both names are
  // bad.
  const bool named = r.Name("channelName", initChannel, &ChannelFromName) &&
                     r.Name("platform", platform, &PlatformFromName);
  if (!named) {
    // The rejection replaces any notes gathered so far.
    problems = r.rejection;
    return std::nullopt;
  }
  r.Text("mail", mail);
  r.Flag("moreGames", moreGames);
  r.Flag("ysclBtn", ysclBtn);
  r.Flag("showMail", showMail);
  r.Flag("showAdIcon", showAdIcon);
  r.Flag("showLogout", showLogout);
  r.Flag("showExit", showExit);
  r.Flag("showSideCard", showSideCard);
  r.Entrance(entranceArr);
  r.Text("SCIauthor", SCIauthor);
  r.Text("SCInumber", SCInumber);
  r.Number("AGE", AGE);
  r.Number("safeSize", safeSize);
  // On success this may still be non-empty: it then lists the members read as absent, and it
  // clears whatever text the caller passed in.
  problems = r.notes;
  return ChannelObj(initChannel, platform, std::move(mail), moreGames, ysclBtn, showMail,
                    showAdIcon, showLogout, showExit, showSideCard, safeSize,
                    std::move(entranceArr), std::move(SCIauthor), std::move(SCInumber), AGE);
}

std::vector<bool> ChannelAnswer::ParseEntrance(std::string_view text) {
  std::vector<bool> list;
  // Without this exit an empty text would give a list of one false.
  if (text.empty()) return list;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('_', start);
    // At the last piece end is npos, and substr cuts the oversized length to what remains.
    // "true_false_" gives true, false, false, since the empty piece after the last "_" counts too.
    list.push_back(EqualsTrueIgnoringCase(text.substr(start, end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return list;
}
