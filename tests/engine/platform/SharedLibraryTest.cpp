/*
 * Checks that a function looked up by name at run time in the C math library answers like the
 * linked one, and that a failed open or lookup names what was missing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

TEST(SharedLibrary, BindsAFunctionThatAnswersLikeTheLinkedOne) {
  std::string error;
  const auto library = SharedLibrary::Open("libm.so.6", error);
  ASSERT_TRUE(library) << error;
  // The C symbol carries no type, so this pointer must declare the true signature of cos; the
  // lookup by name cannot detect a wrong one.
  double (*cosine)(double) = nullptr;
  ASSERT_TRUE(library->Bind("cos", cosine, error)) << error;
  EXPECT_EQ(cosine(0.5), std::cos(0.5));
}

TEST(SharedLibrary, AMissingLibraryOrFunctionIsAnErrorNamingIt) {
  std::string error;
  EXPECT_FALSE(SharedLibrary::Open("libquorbelin-nowhere.so.9", error));
  EXPECT_NE(error.find("libquorbelin-nowhere.so.9"), std::string::npos) << error;
  const auto library = SharedLibrary::Open("libm.so.6", error);
  ASSERT_TRUE(library) << error;
  void (*missing)() = nullptr;
  EXPECT_FALSE(library->Bind("quorbelin_no_such_function", missing, error));
  EXPECT_EQ(missing, nullptr);
  EXPECT_NE(error.find("libm.so.6 has no quorbelin_no_such_function"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
