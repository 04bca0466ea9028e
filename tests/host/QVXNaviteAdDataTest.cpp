// The native ad record reader: keys by name, defaults for what is missing or of the wrong
// type, bounded lists, and texts that are no record at all.
#include "host/QVXNaviteAdData.h"

#include <gtest/gtest.h>

#include <string>

#include "host/Base64.h"
#include "host/Base64Tool.h"

namespace {

// The whole record has the right types, so the reader must take it without noting a problem. The
// adList size is asserted before First() is dereferenced, because an empty list would leave no
// item to look at.
TEST(QVXNaviteAdData, AFullRecordIsReadByKeyName) {
  const std::string text = R"({
    "code": 200,
    "adList": [{"adId": "ad-7", "title": "Sky Jumper", "desc": "d", "source": "Quorbelin Ads",
                "icon": "http://a/icon.png", "imgUrlList": ["http://a/1.png", "http://a/2.png"],
                "videoUrlList": ["http://a/v.mp4"], "videoRatio": ["16:9"],
                "logoUrl": "http://a/logo.png", "clickBtnTxt": "Play", "creativeType": 8,
                "interactionType": 1}],
    "config": {"closeBgBtn": true, "isTest": true, "isTextBtn": true, "closeBtnWidth": 60,
               "closeBtnHeight": 40, "closePosX": -10, "closePosY": 12},
    "icon": {"type": 2, "horizontal": "right", "vertical": "top", "horizontal_num": 10,
             "vertical_num": 20}})";
  std::string problems;
  const auto record = QVXNaviteAdData::Parse(text, problems);
  ASSERT_TRUE(record) << problems;
  EXPECT_EQ(problems, "");
  EXPECT_EQ(record->code, 200);
  ASSERT_EQ(record->adList.size(), 1u);
  const QVXNaviteAdItem& item = *record->First();
  EXPECT_EQ(item.adId, "ad-7");
  EXPECT_EQ(item.title, "Sky Jumper");
  EXPECT_EQ(item.source, "Quorbelin Ads");
  EXPECT_EQ(item.icon, "http://a/icon.png");
  EXPECT_EQ(item.imgUrlList, (std::vector<std::string>{"http://a/1.png", "http://a/2.png"}));
  EXPECT_EQ(item.videoRatio, (std::vector<std::string>{"16:9"}));
  EXPECT_EQ(item.clickBtnTxt, "Play");
  EXPECT_EQ(item.creativeType, 8);
  EXPECT_EQ(item.interactionType, 1);
  EXPECT_TRUE(record->config.closeBgBtn && record->config.isTest && record->config.isTextBtn);
  EXPECT_EQ(record->config.closeBtnWidth, 60);
  EXPECT_EQ(record->config.closePosY, 12);
  EXPECT_EQ(record->icon.type, 2);
  EXPECT_EQ(record->icon.horizontal, "right");
  EXPECT_EQ(record->icon.vertical_num, 20);
  // What is logged reads back as the same record.
  std::string again;
  // The second parse reports into its own string, so a note about the written text cannot be
  // mistaken for one about the original. Comparing the two written texts covers whatever ToJson
  // writes, including fields the checks above do not name.
  const auto reread = QVXNaviteAdData::Parse(record->ToJson(), again);
  ASSERT_TRUE(reread) << again;
  EXPECT_EQ(reread->ToJson(), record->ToJson());
}

// Each text is a record whose listed field kept its default; the problems name the key.
TEST(QVXNaviteAdData, MissingOrWrongTypedKeysKeepTheirDefaults) {
  // Both numbers beyond the range of an int are here on purpose: 3000000000 exceeds 2147483647 but
  // fits in 64 bits, while the twenty-digit one does not fit there either. Neither may wrap or be
  // clamped, since code has to stay 0.
  struct Case {
    const char* text;
    const char* noted;  // "" when nothing is wrong
  } cases[] = {
      {R"({})", ""},
      {R"({"code": "200"})", "code is not a whole number"},
      {R"({"code": 200.5})", "code is not a whole number"},
      {R"({"code": 99999999999999999999})", "code is not a whole number"},
      {R"({"code": 3000000000})", "code is not a whole number"},
      {R"({"code": true})", "code is not a whole number"},
      {R"({"adList": {"adId": "x"}})", "adList is not a list"},
      {R"({"adList": [1, "x", null]})", "adList has an entry that is not an object"},
      {R"({"adList": [{"adId": 5, "imgUrlList": "http://a"}]})", "adList[0].adId is not a text"},
      {R"({"adList": [{"imgUrlList": [1, {}, []]}]})", "imgUrlList has an entry that is not"},
      {R"({"config": [true]})", "config is not an object"},
      {R"({"config": {"closeBgBtn": "true", "closeBtnWidth": "60"}})",
       "config.closeBgBtn is not a boolean"},
      {R"({"icon": {"horizontal": 3, "type": null}})", "icon.horizontal is not a text"},
      {R"({"unknown": {"deep": [1, 2, 3]}, "code": null})", "code is not a whole number"},
  };
  // One set of checks serves every case, because each checked key is either absent or of the wrong
  // type in all of them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string problems;
    const auto record = QVXNaviteAdData::Parse(c.text, problems);
    ASSERT_TRUE(record) << problems;
    EXPECT_EQ(record->code, 0);
    EXPECT_FALSE(record->config.closeBgBtn);
    EXPECT_EQ(record->config.closeBtnWidth, 0);
    EXPECT_EQ(record->icon.horizontal, "");
    EXPECT_EQ(record->icon.type, 0);
    // Runs zero times when no entry was kept, so it asserts nothing about how many entries a bad
    // list leaves. For the list [1, {}, []] it shows that entries of the wrong type are dropped
    // and not turned into texts.
    for (const QVXNaviteAdItem& item : record->adList) {
      EXPECT_EQ(item.adId, "");
      EXPECT_TRUE(item.imgUrlList.empty());
    }
    // The empty note needs an exact comparison: find("") succeeds in any string, so a search would
    // accept unexpected problems. The other cases look for a part only, since one record can have
    // several wrong keys.
    if (*c.noted == '\0')
      EXPECT_EQ(problems, "");
    else
      EXPECT_NE(problems.find(c.noted), std::string::npos) << problems;
  }
}

// Too many entries are a note and a shorter list, whereas a text that is not a readable object
// gives no record at all.
TEST(QVXNaviteAdData, HugeListsAreCutAndTextsThatAreNoRecordAreRefused) {
  std::string urls;
  for (int i = 0; i < 5000; ++i)
    urls += std::string(i ? "," : "") + "\"http://a/" + std::to_string(i) + "\"";
  std::string ads;
  for (int i = 0; i < 100; ++i)
    ads += std::string(i ? "," : "") + "{\"adId\":\"" + std::to_string(i) + "\"}";
  std::string problems;
  // 101 ads go in, the named one and then 100 numbered ones, and the named one carries 5000
  // addresses. Finding "first" still in front shows that the cut is made at the tail.
  const auto record = QVXNaviteAdData::Parse(
      "{\"code\":200,\"adList\":[{\"adId\":\"first\",\"imgUrlList\":[" + urls + "]}," + ads + "]}",
      problems);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->adList.size(), QVXNaviteAdData::MaxListEntries);
  EXPECT_EQ(record->First()->adId, "first");
  EXPECT_EQ(record->First()->imgUrlList.size(), QVXNaviteAdData::MaxListEntries);
  EXPECT_NE(problems.find("left out"), std::string::npos);

  // The nested adList is refused for its depth, as a shallow list with wrong entries is only noted
  // in the test above. The long title passes the size limit by the 12 characters around it, and
  // the last text holds bytes that never occur in UTF-8.
  const std::string refused[] = {
      "",
      "not json",
      "[1, 2]",
      "\"text\"",
      "200",
      "{\"code\": 200",
      std::string(10000, '[') + std::string(10000, ']'),
      "{\"adList\":" + std::string(100, '[') + std::string(100, ']') + "}",
      "{\"title\":\"" + std::string(QVXNaviteAdData::MaxTextBytes, 'x') + "\"}",
      "{\"title\":\"\xff\xfe\"}",
  };
  for (const std::string& text : refused) {
    SCOPED_TRACE(text.substr(0, 40));
    // A fresh string for each text, so that a reason left by the previous one cannot satisfy the
    // check below.
    std::string why;
    EXPECT_FALSE(QVXNaviteAdData::Parse(text, why));
    EXPECT_FALSE(why.empty());
  }
}

TEST(Base64Tool, DecodesAPictureAtItsOwnSizeWithTheCentrePivot) {
  // A 1 x 1 PNG.
  const std::string png =
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJg"
      "gg==";
  // The sizes passed, 64 and 32, differ from the picture's own, so a result scaled to them would
  // fail the width check.
  const HostPictureRef picture = Base64Tool::Base64ToSprite(png, 64, 32);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->image.Width(), 1);
  EXPECT_EQ(picture->pivot, engine::Vec2(0.5f, 0.5f));
  EXPECT_FALSE(Base64Tool::Base64ToSprite("bm90IGEgcGljdHVyZQ==", 64, 32));
}

}  // namespace
