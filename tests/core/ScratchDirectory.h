// A test that runs in a fresh temporary directory of its own: the sample
// files are relative to the current directory, and tests run in parallel.
// Every test has a fresh, all-zero sample state of its own.
#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdlib.h>
#include <string>
#include <string_view>

#include "core/Unit2.h"

class ScratchDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "descstat-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << "cannot create " << pattern;
    directory_ = pattern;
    std::filesystem::current_path(directory_);
  }

  void TearDown() override {
    std::filesystem::current_path(previous_);
    if (!directory_.empty()) std::filesystem::remove_all(directory_);
  }

  static void WriteFile(const char* name, std::string_view bytes) {
    std::ofstream(name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  static std::string ReadFile(const std::filesystem::path& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static std::string Fixture(const char* name) { return ReadFile(std::filesystem::path(DESCSTAT_FIXTURES) / name); }

  const std::filesystem::path& Directory() const { return directory_; }

  Unit2::SampleState state;

 private:
  std::filesystem::path previous_;
  std::filesystem::path directory_;
};
