#pragma once
// The message boxes shown so far, oldest first, each checked for the application's title; they
// are taken off the record, so the next call sees only newer ones.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/application.h"
#include "model/platform.h"

namespace test_support {

inline std::vector<std::string> takeMessages(model::HeadlessPlatform& platform) {
  std::vector<std::string> out;
  for (const auto& m : platform.messages) {
    EXPECT_EQ(m.title, model::Application::kTitle) << m.text;
    out.push_back(m.text);
  }
  platform.messages.clear();
  return out;
}

}  // namespace test_support
