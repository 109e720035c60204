#pragma once
// A dialog a wizard's step opened, left open beside the wizard: a value the wizard handed it
// follows a change there, and its results go.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/application.h"
#include "model/controls.h"
#include "model/dialog.h"
#include "support/user_steps.h"

namespace test_support {

struct StepFollows {
  const char* name;
  std::function<void()> open;
  model::Dialog& step;
  model::TextBox& changed;  // in the wizard
  const char* value;
  model::TextBox& handed;  // in the step's dialog
  const char* expected;
  std::vector<model::TextBox*> results;
};

// Opens the step, gives it results and types the change into the wizard.
inline void expectFollows(model::Application& app, const StepFollows& c) {
  c.open();
  ASSERT_TRUE(c.step.isShown());
  ASSERT_TRUE(app.act([&] {
    for (model::TextBox* t : c.results) t->setText("1");
  }));
  type(c.changed, c.value);
  EXPECT_EQ(c.handed.text(), c.expected);
  for (model::TextBox* t : c.results) EXPECT_EQ(t->text(), "") << t->name();
}

}  // namespace test_support
