#pragma once
// A user's step that must be taken: a refused step fails the test with the control and the reason.
// ASSERT_* here returns from the step only; the caller goes on, as with a fixture's own helper.

#include <gtest/gtest.h>

#include <string>

#include "model/control.h"
#include "model/dialog.h"
#include "model/user.h"

namespace test_support {

inline void click(model::Control& c) {
  auto refused = model::user::click(c);
  ASSERT_FALSE(refused) << c.displayName() << ": " << *refused;
}

inline void type(model::Control& c, const std::string& text) {
  auto refused = model::user::type(c, text);
  ASSERT_FALSE(refused) << c.displayName() << ": " << *refused;
}

inline void keys(model::Control& c, const std::string& text) {
  auto refused = model::user::keys(c, text);
  ASSERT_FALSE(refused) << c.displayName() << ": " << *refused;
}

inline void select(model::Control& c, int index) {
  auto refused = model::user::select(c, index);
  ASSERT_FALSE(refused) << c.displayName() << "[" << index << "]: " << *refused;
}

inline void cell(model::Control& grid, int row, int col) {
  auto refused = model::user::cell(grid, row, col);
  ASSERT_FALSE(refused) << grid.displayName() << "(" << row << ", " << col << "): " << *refused;
}

inline void close(model::Dialog& d) {
  auto refused = model::user::close(d);
  ASSERT_FALSE(refused) << d.name() << ": " << *refused;
}

}  // namespace test_support
