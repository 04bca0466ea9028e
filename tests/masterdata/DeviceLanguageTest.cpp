/*
 * Exercises how a language is chosen for a device. Detect weighs three inputs in turn: an
 * override, the list of platform locales, and the locale environment variables. These are
 * process-wide, so the fixture clears them before a case and puts them back after it, and each
 * case sets up just the inputs it needs. FromLocale and FromOption are checked directly as plain
 * conversions.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "masterdata/DeviceLanguage.h"

namespace {

// The same list drives saving, clearing and restoring, so a variable that Detect comes to depend
// on belongs here too.
constexpr const char* LocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

// Starts each case with no locale variables set and restores them and the sources afterwards.
class DeviceLanguageTest : public ::testing::Test {
 protected:
  DeviceLanguageTest() {
    for (const char* name : LocaleVariables) {
      const char* value = getenv(name);
      // An empty optional records that the variable was not set, which differs from set but empty.
      // The value is copied because unsetenv may invalidate the pointer from getenv.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  ~DeviceLanguageTest() override {
    DeviceLanguage::SetOverride(std::nullopt);
    DeviceLanguage::SetLocaleSource(nullptr);
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

// The language part must be exactly zh in any case, ended by the string's end or by one of _ - .
// @. So zh@stroke is Chinese, while zha and zu_ZA are not. An empty locale gives English.
TEST_F(DeviceLanguageTest, EveryChineseLocaleMapsToChineseAndAllOthersToEnglish) {
  const std::pair<const char*, Language> cases[] = {
      {"zh", Language::Chinese},          {"zh_CN", Language::Chinese},
      {"zh_TW", Language::Chinese},       {"zh-Hant-HK", Language::Chinese},
      {"zh-Hans", Language::Chinese},     {"zh_CN.UTF-8", Language::Chinese},
      {"ZH_tw", Language::Chinese},       {"zh@stroke", Language::Chinese},
      {"ja_JP.UTF-8", Language::English}, {"ja", Language::English},
      {"en_US", Language::English},       {"C", Language::English},
      {"POSIX", Language::English},       {"", Language::English},
      {"zu_ZA", Language::English},       {"zha", Language::English},
  };
  for (const auto& [locale, expected] : cases) {
    EXPECT_EQ(DeviceLanguage::FromLocale(locale), expected) << locale;
  }
}

// Unlike a locale, the option is matched exactly: ZH gives no value. ja is accepted but yields
// English, whereas the unknown fr yields nullopt, so a caller can tell the two apart.
TEST_F(DeviceLanguageTest, TheCommandLineOptionNamesThreeLanguages) {
  EXPECT_EQ(DeviceLanguage::FromOption("zh"), Language::Chinese);
  EXPECT_EQ(DeviceLanguage::FromOption("en"), Language::English);
  EXPECT_EQ(DeviceLanguage::FromOption("ja"), Language::English);
  EXPECT_EQ(DeviceLanguage::FromOption("fr"), std::nullopt);
  EXPECT_EQ(DeviceLanguage::FromOption("ZH"), std::nullopt);
}

TEST_F(DeviceLanguageTest, TheMostPreferredPlatformLocaleDecides) {
  DeviceLanguage::SetLocaleSource([] { return std::vector<std::string>{"zh_TW", "en_US"}; });
  EXPECT_EQ(DeviceLanguage::Detect(), Language::Chinese);
  // Only the first entry counts: zh_CN in second place does not win over ja_JP, which maps to
  // English.
  DeviceLanguage::SetLocaleSource([] { return std::vector<std::string>{"ja_JP", "zh_CN"}; });
  EXPECT_EQ(DeviceLanguage::Detect(), Language::English);
}

TEST_F(DeviceLanguageTest, WithoutPlatformLocalesTheEnvironmentDecidesInPosixOrder) {
  DeviceLanguage::SetLocaleSource([] { return std::vector<std::string>{}; });
  EXPECT_EQ(DeviceLanguage::Detect(), Language::English);
  setenv("LANG", "zh_CN.UTF-8", 1);
  EXPECT_EQ(DeviceLanguage::Detect(), Language::Chinese);
  // LANG still says Chinese at this point, so the switch to English shows that LC_ALL outranks it.
  setenv("LC_ALL", "en_GB.UTF-8", 1);
  EXPECT_EQ(DeviceLanguage::Detect(), Language::English);
}

TEST_F(DeviceLanguageTest, TheOverrideWinsOverTheDevice) {
  DeviceLanguage::SetLocaleSource([] { return std::vector<std::string>{"en_US"}; });
  DeviceLanguage::SetOverride(Language::Chinese);
  EXPECT_EQ(DeviceLanguage::Detect(), Language::Chinese);
  DeviceLanguage::SetOverride(std::nullopt);
  EXPECT_EQ(DeviceLanguage::Detect(), Language::English);
}

TEST_F(DeviceLanguageTest, ThePlatformSourceReadsTheDeviceWithoutFailing) {
  // No locale source is installed in this case, so Detect works with its default one, and LANG is
  // the only one of the four variables that is set.
  setenv("LANG", "zh_TW.UTF-8", 1);
  EXPECT_EQ(DeviceLanguage::Detect(), Language::Chinese);
}
