/*
 * Gives a test its own folder on disk and collects the log lines above Info level while it runs.
 * SetUp makes the folder and then attaches the log sink; TearDown detaches the sink before it
 * deletes the folder. A derived fixture that overrides either one has to call the base version
 * too, since dir_ and sink_ are set up and released here.
 */
#pragma once
// Shared by the engine/assets suites: a fresh temporary folder per test, removed afterwards,
// and a record of the warnings and errors logged meanwhile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace assets_test {

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorbelin-assets-XXXXXX");
    // mkdtemp replaces the X's in place, so pattern must be a writable buffer and holds the real
    // name only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) problems_.push_back(line);
    });
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink_);
    std::error_code ec;
    // Gives the owner back its access to the folder, without which its entries could not be
    // removed.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir_, ec);
  }

  const std::filesystem::path& Dir() const { return dir_; }
  std::filesystem::path Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path file = dir_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Logged warnings and errors since SetUp.
  const std::vector<std::string>& Problems() const { return problems_; }
  static bool IsRoot() { return geteuid() == 0; }

 private:
  std::filesystem::path dir_;
  int sink_ = 0;
  std::vector<std::string> problems_;
};

}  // namespace assets_test
