/*
 * Checks how labels and images pick their Chinese or English content and how the manager chooses
 * the shell's language from the device. Components take the static NewLanguageManager::mLanguage
 * when they are enabled, and a scene load translates inactive objects too. That static, isLoad,
 * the locale source, the input state and the preferences outlast a single test, so the fixture and
 * the tests put them back. Destroyed objects are gone only after a Frame, which is why each
 * Destroy is followed by one.
 */
#include <gtest/gtest.h>

#include "engine/assets/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "masterdata/DeviceLanguage.h"
#include "masterdata/LanguageImageComponent.h"
#include "masterdata/LanguageTextComponent.h"
#include "masterdata/NewLanguageManager.h"

namespace {

struct LabelObject {
  engine::GameObject* object;
  engine::UiLabel* label;
  LanguageTextComponent* text;
};

// Builds a label the way a scene builder does: inactive, fields set, then activated.
LabelObject MakeLabel(const std::string& chinese, const std::string& english, bool active = true) {
  // The object is off while its components are added, so nothing is translated until both texts
  // are in place. With active false it is returned in that state and its label stays empty.
  engine::GameObject* object = engine::GameObject::Create("Label");
  object->SetActive(false);
  auto* label = object->AddComponent<engine::UiLabel>();
  auto* text = object->AddComponent<LanguageTextComponent>();
  text->ChineseText = chinese;
  text->EnglishText = english;
  object->SetActive(active);
  return {object, label, text};
}

class LanguageComponentsTest : public ::testing::Test {
 protected:
  LanguageComponentsTest() {
    engine::SceneManager::Reset();
    // The source reads deviceLocale at each call, so a test can change the device's language
    // midway by assigning the member.
    DeviceLanguage::SetLocaleSource([this] { return std::vector<std::string>{deviceLocale}; });
  }
  ~LanguageComponentsTest() override {
    // The installed lambda holds this fixture's address and must not outlive it. The language goes
    // back to English for the next test.
    DeviceLanguage::SetLocaleSource(nullptr);
    NewLanguageManager::mLanguage = Language::English;
  }

  // Steps the runtime only. A test that feeds keys has to call Input::BeginFrame itself before it.
  void Frame() { runtime.Frame(0.02); }

  std::string deviceLocale = "zh_TW";
  engine::Runtime runtime;
};

}  // namespace

TEST_F(LanguageComponentsTest, AShortChineseWordShowsItsLongFormAndTheFieldKeepsIt) {
  NewLanguageManager::mLanguage = Language::Chinese;
  const LabelObject loading = MakeLabel("加载", "Loading");
  EXPECT_EQ(loading.label->Text(), "加载中");
  EXPECT_EQ(loading.text->ChineseText, "加载中");
  // Enabling again translates again. The field now holds the long form, which is not itself a
  // short word, so nothing is appended a second time.
  loading.object->SetActive(false);
  loading.object->SetActive(true);
  EXPECT_EQ(loading.label->Text(), "加载中");
  EXPECT_EQ(MakeLabel("对", "OK").label->Text(), "确定");
  EXPECT_EQ(MakeLabel("对不", "?").label->Text(), "对不");  // whole texts only
}

TEST_F(LanguageComponentsTest, BackslashNAndStarBecomeLineBreaks) {
  NewLanguageManager::mLanguage = Language::English;
  EXPECT_EQ(MakeLabel("", "Watch a video*to get 5 brawns").label->Text(),
            "Watch a video\nto get 5 brawns");
  // The text holds backslash and n as two characters, twice, and each pair becomes a line break.
  // The backslash before "three" is followed by t and stays as it is.
  EXPECT_EQ(MakeLabel("", "one\\ntwo\\n\\three").label->Text(), "one\ntwo\n\\three");
}

TEST_F(LanguageComponentsTest, ATextFollowsTheShellLanguageWhenEnabledLater) {
  NewLanguageManager::mLanguage = Language::English;
  const LabelObject play = MakeLabel("开始游戏", "Play", false);
  EXPECT_EQ(play.label->Text(), "");
  // The language changes while the label is off, so only the activation below can bring in the new
  // text. ChangLanguage then switches a label that is already active.
  NewLanguageManager::mLanguage = Language::Chinese;
  play.object->SetActive(true);
  EXPECT_EQ(play.label->Text(), "开始游戏");
  play.text->ChangLanguage(Language::English);
  EXPECT_EQ(play.label->Text(), "Play");
}

TEST_F(LanguageComponentsTest, TheFirstManagerTakesTheDeviceLanguageAndASecondOneRemovesItself) {
  engine::GameObject* first = engine::GameObject::Create("LanguageManager");
  first->AddComponent<NewLanguageManager>();
  EXPECT_TRUE(NewLanguageManager::isLoad);
  EXPECT_EQ(NewLanguageManager::mLanguage, Language::Chinese);

  deviceLocale = "ja_JP";  // a second copy must not choose again
  engine::GameObject* second = engine::GameObject::Create("LanguageManager");
  second->AddComponent<NewLanguageManager>();
  Frame();
  EXPECT_EQ(NewLanguageManager::mLanguage, Language::Chinese);
  EXPECT_EQ(engine::GameObject::FindByName("LanguageManager"), first);
  // The whole second object has gone, not only its component.
  EXPECT_EQ(runtime.Objects().size(), 1u);
  engine::GameObject::Destroy(first);
  Frame();
  EXPECT_FALSE(NewLanguageManager::isLoad);
}

TEST_F(LanguageComponentsTest, AManagerMadeAfterTheFirstWasDestroyedKeepsTheProcessLanguage) {
  engine::GameObject* first = engine::GameObject::Create("LanguageManager");
  first->AddComponent<NewLanguageManager>();
  EXPECT_EQ(NewLanguageManager::mLanguage, Language::Chinese);
  engine::GameObject::Destroy(first);
  Frame();
  ASSERT_FALSE(NewLanguageManager::isLoad);

  // isLoad is false again by now, so the later manager counts as the first one, yet it must keep
  // Chinese and not take the new locale.
  deviceLocale = "ja_JP";  // the device changes its language while the game runs
  engine::GameObject* later = engine::GameObject::Create("LanguageManager");
  later->AddComponent<NewLanguageManager>();
  EXPECT_TRUE(NewLanguageManager::isLoad);
  EXPECT_EQ(NewLanguageManager::mLanguage, Language::Chinese) << "detected once per process";
  engine::GameObject::Destroy(later);
  Frame();
}

TEST_F(LanguageComponentsTest, EveryLoadedSceneIsTranslatedInactiveObjectsIncluded) {
  const std::uint8_t red[4] = {255, 0, 0, 255};
  const std::uint8_t blue[4] = {0, 0, 255, 255};
  const auto chineseSprite = engine::UiSprite::FromPixels(1, 1, red);
  const auto englishSprite = engine::UiSprite::FromPixels(1, 1, blue);
  ASSERT_TRUE(chineseSprite && englishSprite);
  engine::UiLabel* hiddenLabel = nullptr;
  engine::UiImage* image = nullptr;
  // The builder captures the test's locals by reference. It has to run before the test returns,
  // which the Load and Frame below ensure.
  engine::SceneManager::Register("MainScene", 0, [&] {
    // The label's object is switched off before its component gets texts, so only the
    // scene-load translation can fill it.
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    hiddenLabel = hidden->AddComponent<engine::UiLabel>();
    auto* text = hidden->AddComponent<LanguageTextComponent>();
    text->ChineseText = "金币";
    text->EnglishText = "Coins";
    engine::GameObject* picture = engine::GameObject::Create("Picture");
    image = picture->AddComponent<engine::UiImage>();
    auto* language = picture->AddComponent<LanguageImageComponent>();
    language->ChineseSprite = chineseSprite;
    language->EnglishSprite = englishSprite;
  });
  // The manager exists before the load and is still found by name after it, so it has to survive
  // the change of scene.
  engine::GameObject::Create("LanguageManager")->AddComponent<NewLanguageManager>();
  engine::SceneManager::Load("MainScene");
  Frame();
  ASSERT_NE(hiddenLabel, nullptr);
  EXPECT_EQ(hiddenLabel->Text(), "金币");
  EXPECT_EQ(image->sprite, chineseSprite);
  engine::GameObject::Destroy(engine::GameObject::FindByName("LanguageManager"));
  Frame();
}

TEST_F(LanguageComponentsTest, ShiftAndRErasesEveryPreferenceInDebugBuildsOnlyAndRAloneNever) {
  // Switched to memory before anything is written, because the shortcut under test erases every
  // preference.
  engine::Preferences::UseInMemory();
  engine::Preferences::SetInt("TestCoins", 500);
  engine::GameObject* manager = engine::GameObject::Create("LanguageManager");
  manager->AddComponent<NewLanguageManager>();
  Frame();
  engine::Input::Feed({engine::InputEvent::Kind::KeyDown, "R"});  // the stage's retry key
  engine::Input::BeginFrame();
  Frame();
  EXPECT_EQ(engine::Preferences::GetInt("TestCoins"), 500);
  // R is released first so that the next KeyDown is a new press and not a key still held.
  engine::Input::Feed({engine::InputEvent::Kind::KeyUp, "R"});
  engine::Input::BeginFrame();
  Frame();
  engine::Input::Feed({engine::InputEvent::Kind::KeyDown, "Left Shift"});
  engine::Input::Feed({engine::InputEvent::Kind::KeyDown, "R"});
  engine::Input::BeginFrame();
  Frame();
#ifdef NDEBUG
  EXPECT_EQ(engine::Preferences::GetInt("TestCoins"), 500);
#else
  // HasKey tells an erased entry from one that was merely set to zero.
  EXPECT_FALSE(engine::Preferences::HasKey("TestCoins"));
#endif
  // Left Shift and R are still down here; without the reset they would carry over into the next
  // test.
  engine::Input::Reset();
  engine::GameObject::Destroy(manager);
  Frame();
  engine::Preferences::Close();
}
