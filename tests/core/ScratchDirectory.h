// A test that runs in a fresh temporary directory of its own: the sample
// files are relative to the current directory, and tests run in parallel.
// Every test has a fresh, all-zero sample state of its own.
#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/Unit2.h"
#include "tests/support/ScratchFolder.h"

class ScratchDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.emplace();
    folder_->Enter();
  }

  void TearDown() override { folder_.reset(); }

  static void WriteFile(const char* name, std::string_view bytes) {
    std::ofstream(name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  static std::string ReadFile(const std::filesystem::path& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static std::string Fixture(const char* name) { return ReadFile(std::filesystem::path(DESCSTAT_FIXTURES) / name); }

  const std::filesystem::path& Directory() const { return folder_->Path(); }

  Unit2::SampleState state;

 private:
  std::optional<ScratchFolder> folder_;
};
