#include "host/HostPicture.h"

#include "host/PictureAnswer.h"
#include "tests/host/HostBridgeFixture.h"

namespace hosttest {
namespace {

// A PNG signature and IHDR chunk that claim a picture of width × height.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
  std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                            0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  // PNG stores numbers with the highest byte first, so 4097 is written as 00 00 10 01.
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
  // Depth, colour type and three method bytes complete the 13 data bytes, and the last four fill
  // the checksum field. The result is 33 bytes long with no pixel data, so a refusal has to come
  // from the claimed size or the missing rest.
  b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  return b;
}

// tiny.png with the chunk after IHDR claiming 8 MiB that the file does not have.
std::vector<uint8_t> ChunkPastTheEnd() {
  std::vector<uint8_t> b = DataFile("tiny.png");
  const uint8_t length[4] = {0x00, 0x80, 0x00, 0x04};
  // Offset 33 is where the second chunk's length begins: 8 bytes of signature, then 4 for length,
  // 4 for type, 13 of data and 4 of checksum.
  std::copy(std::begin(length), std::end(length), b.begin() + 33);
  return b;
}

TEST(Base64Test, RoundTripsAndRejectsWhatIsNotBase64) {
  // Lengths 0 to 6 cover each remainder of a division by 3, and so endings with no, one and two
  // padding signs.
  for (std::string plain : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
    const std::vector<uint8_t> bytes(plain.begin(), plain.end());
    EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes) << plain;
  }
  EXPECT_EQ(Base64::Encode(std::vector<uint8_t>{'f', 'o', 'o', 'b'}), "Zm9vYg==");
  EXPECT_EQ(Base64::Decode("Zm9v\r\nYg=="), (std::vector<uint8_t>{'f', 'o', 'o', 'b'}));
  // Padding may be left out entirely, but a partial one, as in "Zm9vYg=" below, is refused. So is
  // a single leftover character, which carries 6 bits and cannot make a byte. The underscore is
  // outside the alphabet, so the "_QVX_" separator cannot occur within valid picture text.
  EXPECT_EQ(Base64::Decode("Zm9vYg"), (std::vector<uint8_t>{'f', 'o', 'o', 'b'}));
  for (std::string_view bad : {"Zm9v!", "Z", "Zm9vY", "Zm=9", "Zg===", "Zm9vYg=", "QVX_"})
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(PictureAnswerTest, TheIndexComesBeforeTheSeparatorAndThePictureAfterIt) {
  struct Case {
    std::string text;
    std::optional<int> index;
    std::string picture;
  };
  // Spaces around the index and one sign are accepted, but a fraction, a second sign or a number
  // too large for an int is not. The picture ends at the next separator, so "1_QVX_a_QVX_b" gives
  // "a". An empty picture is still a valid answer.
  const std::vector<Case> cases = {
      {"2_QVX_", 2, ""},
      {"3_QVX_QUJD", 3, "QUJD"},
      {" 1 _QVX_x", 1, "x"},
      {"+4_QVX_", 4, ""},
      {"-1_QVX_", -1, ""},
      {"1_QVX_a_QVX_b", 1, "a"},
      {"2", std::nullopt, ""},
      {"_QVX_abc", std::nullopt, ""},
      {"x_QVX_", std::nullopt, ""},
      {"1.5_QVX_", std::nullopt, ""},
      {"99999999999_QVX_", std::nullopt, ""},
      {"++1_QVX_", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const auto parsed = PictureAnswer::Parse(c.text);
    ASSERT_EQ(parsed.has_value(), c.index.has_value()) << c.text;
    // The assertion above has shown that both sides agree, so from here on c.index holds a value
    // too.
    if (!parsed) continue;
    EXPECT_EQ(parsed->index, *c.index) << c.text;
    EXPECT_EQ(parsed->picture, c.picture) << c.text;
  }
}

TEST(HostPictureTest, PngAndJpegDecodeWithTheirSizeAndACentredPivot) {
  const HostPictureRef png = HostPicture::FromBase64(DataFileBase64("tiny.png"));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->image.Width(), 5);
  EXPECT_EQ(png->image.Height(), 3);
  // (4, 2) is the last pixel of a 5 × 3 picture, so swapped axes or a wrong row length would show.
  // The JPEG below is checked by size alone, as its compression does not keep exact colours.
  EXPECT_EQ(png->image.At(4, 2), (engine::Rgba8{0xff, 0xc5, 0x3d, 0xff}));
  EXPECT_EQ(png->pivot, engine::Vec2(0.5f, 0.5f));

  const HostPictureRef jpeg = HostPicture::FromBase64(DataFileBase64("tiny.jpg"));
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->image.Width(), 8);
  EXPECT_EQ(jpeg->image.Height(), 6);
}

TEST(HostPictureTest, BadOrOversizedPicturesAreRefusedAsNoPicture) {
  std::vector<uint8_t> cut = DataFile("tiny.png");
  // Half the file still begins with a valid header, so the refusal must come from the missing
  // data.
  cut.resize(cut.size() / 2);
  // The two header cases test both ends of the size rule: 4097 is one past the limit, and 100000 ×
  // 100000 at 4 bytes a pixel is 40,000,000,000 bytes, which must be turned down before any memory
  // is set aside.
  const std::vector<std::string> refused = {
      "@@@@",                                       // not Base64
      Base64::Encode(std::vector<uint8_t>(64, 7)),  // not a picture
      Base64::Encode(cut),                          // a PNG cut short
      Base64::Encode(PngHeader(4097, 16)),          // wider than 4096
      Base64::Encode(ChunkPastTheEnd()),            // would make the decoder read for ever
      Base64::Encode(PngHeader(100000, 100000)),    // would be 40 GB: refused unread
      std::string(HostPicture::MaxBase64Length + 4, 'A'),
  };
  for (const std::string& text : refused)
    EXPECT_FALSE(HostPicture::FromBase64(text)) << text.substr(0, 40);
}

TEST(HostPictureTest, APictureOfExactlyTheLimitIsAccepted) {
  // 4096 × 1 written as a real PNG by the engine.
  engine::Image wide(HostPicture::MaxSide, 1);
  const std::string path = ::testing::TempDir() + "/host_wide.png";
  ASSERT_TRUE(wide.SavePng(path));
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const HostPictureRef picture = HostPicture::FromBase64(Base64::Encode(bytes));
  ASSERT_TRUE(picture);
  // Together with the refusal of 4097 above, this fixes the limit as inclusive.
  EXPECT_EQ(picture->image.Width(), HostPicture::MaxSide);
}

class PictureRoutingTest : public HostBridgeTest {
 protected:
  PictureRoutingTest() {
    receiver = CreateReceiver();
    // The defaults are 1, 2 and 3 pixels wide, but the tests compare the pointers, so they see
    // which object was served. Indices in answers start at 1: index 2 means defaults[1].
    for (int i = 0; i < 3; ++i) {
      auto picture = std::make_shared<HostPicture>();
      picture->image = engine::Image(i + 1, 1);
      defaults.push_back(picture);
    }
    receiver->customizeImgArr = defaults;
  }
  // The list is captured by reference and must outlive the request. The returned ticket lets a
  // caller give the request up.
  ClientIdeSystem::PictureTicket Request(std::vector<HostPictureRef>& out, int index) {
    return ClientIdeSystem::Control("CustomizeImg", index,
                                    [&out](HostPictureRef p) { out.push_back(p); });
  }
  ClientIdeMessage* receiver;
  std::vector<HostPictureRef> defaults;
};

TEST_F(PictureRoutingTest, AnEmptyPictureServesTheDefaultOfItsIndexAndADecodedOneItself) {
  std::vector<HostPictureRef> first, second, third;
  Request(first, 1);
  Request(second, 3);
  Request(third, 2);
  Answer("callImgArr", "2_QVX_");
  Answer("callImgArr", "3_QVX_" + DataFileBase64("tiny.png"));
  Answer("callImgArr", "1_QVX_");
  RunFrames();

  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], defaults[0]);  // each request gets the answer that names its index
  ASSERT_EQ(second.size(), 1u);
  ASSERT_TRUE(second[0]);
  EXPECT_EQ(second[0]->image.Width(), 5);
  ASSERT_EQ(third.size(), 1u);
  EXPECT_EQ(third[0], defaults[1]);
  EXPECT_TRUE(Logged("没有自定义图片使用默认参数"));
}

// The host may answer in any order, or answer before the request it answers was queued: the
// index an answer names decides which request it serves, and nothing is lost on the way.
TEST_F(PictureRoutingTest, AnswersInAnyOrderOrAheadOfTheirRequestReachTheRequestTheyName) {
  struct Case {
    const char* name;
    std::vector<int> requests;  // indices, in request order
    std::vector<int> answers;   // indices, in answer order
    bool answersFirst;          // every answer arrives before any request
  };
  const Case cases[] = {
      {"in order", {1, 2, 3}, {1, 2, 3}, false},
      {"reversed", {1, 2, 3}, {3, 2, 1}, false},
      {"one index twice", {2, 1, 2}, {2, 1, 2}, false},
      {"answers ahead of their requests", {1, 2, 3}, {3, 1, 2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<HostPictureRef>> got(c.requests.size());
    auto answerAll = [&] {
      for (int index : c.answers) Answer("callImgArr", std::to_string(index) + "_QVX_");
      RunFrames();
    };
    if (c.answersFirst) answerAll();
    const size_t sentBefore = host.Sent().size();
    for (size_t i = 0; i < c.requests.size(); ++i) Request(got[i], c.requests[i]);
    if (c.answersFirst) {
      EXPECT_EQ(host.Sent().size(), sentBefore) << "an answer already here needs no request";
      RunFrames();
    } else {
      answerAll();
    }
    for (size_t i = 0; i < c.requests.size(); ++i) {
      ASSERT_EQ(got[i].size(), 1u) << "request " << i;
      EXPECT_EQ(got[i][0], defaults[static_cast<size_t>(c.requests[i] - 1)]) << "request " << i;
    }
    EXPECT_TRUE(receiver->ActionIMG.empty());
  }
}

// Requests whose parameter names no index, and answers that name none, keep to request order.
TEST_F(PictureRoutingTest, RequestsAndAnswersWithoutAnIndexKeepToRequestOrder) {
  std::vector<HostPictureRef> unnamed, named;
  ClientIdeSystem::Control("CustomizeImg", std::string("splash"),
                           [&unnamed](HostPictureRef p) { unnamed.push_back(p); });
  Request(named, 2);
  Answer("callImgArr", "1_QVX_");  // no request names 1: the unnamed one takes it
  Answer("callImgArr", "no index at all");
  RunFrames();
  ASSERT_EQ(unnamed.size(), 1u);
  EXPECT_EQ(unnamed[0], defaults[0]);
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0], nullptr) << "a rejected answer serves the oldest request with none";
}

TEST_F(PictureRoutingTest, AMalformedAnswerOrABadPictureServesTheOldestRequestWithNone) {
  std::vector<HostPictureRef> first, second, third;
  Request(first, 1);
  Request(second, 2);
  Request(third, 3);
  Answer("callImgArr", "1QVX");
  Answer("callImgArr", "2_QVX_bm90IGEgcGljdHVyZQ==");
  Answer("callImgArr", "3_QVX_");
  RunFrames();

  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], nullptr);
  EXPECT_TRUE(Logged("picture answer rejected"));
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0], nullptr);
  ASSERT_EQ(third.size(), 1u);
  EXPECT_EQ(third[0], defaults[2]);  // the third answer reached the third request
  EXPECT_TRUE(receiver->ActionIMG.empty());
}

TEST_F(PictureRoutingTest, ARequestGivenUpOnNeverTakesTheAnswerOfALaterOne) {
  // The host never answers the first request: the second one's answer passes it.
  std::vector<HostPictureRef> lost, next;
  // The abandoned request stays known by its index 1. An answer with index 2 does not match it, so
  // it passes on to the live request, and the abandoned entry is gone afterwards as well.
  Request(lost, 1).Abandon();
  Request(next, 2);
  Answer("callImgArr", "2_QVX_");
  RunFrames();
  EXPECT_TRUE(lost.empty());
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0], defaults[1]);
  EXPECT_TRUE(receiver->ActionIMG.empty());

  // The host answers late: the late answer is dropped, the later request gets its own.
  std::vector<HostPictureRef> slow, after;
  Request(slow, 1).Abandon();
  Request(after, 3);
  // Here the index matches the abandoned request, so the answer is taken as its late one and
  // dropped. Serving by age alone would have given it to the request for 3.
  Answer("callImgArr", "1_QVX_");
  RunFrames();
  EXPECT_TRUE(slow.empty());
  EXPECT_TRUE(after.empty());
  EXPECT_TRUE(Logged("late picture answer"));
  // The late answer has used up the abandoned entry, so this one reaches the live request and the
  // queue ends empty.
  Answer("callImgArr", "3_QVX_");
  RunFrames();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0], defaults[2]);
  EXPECT_TRUE(receiver->ActionIMG.empty());
}

}  // namespace
}  // namespace hosttest
