#include "app/program.h"

#include <gtest/gtest.h>

#include <set>

#include "foundations/subgrade_modulus.h"
#include "model/dialog.h"
#include "shared/profile_picker.h"

namespace {

TEST(Program, EveryDialogHasAUniqueNameAndStartsUnloaded) {
  model::HeadlessPlatform platform;
  drenmak::Program program(platform, ".");
  std::set<std::string> names;
  for (model::Dialog* d : program.dialogs()) {
    EXPECT_TRUE(names.insert(d->name()).second) << d->name();
    EXPECT_FALSE(d->isLoaded()) << d->name();
  }
  EXPECT_EQ(program.find("Form13"), static_cast<model::Dialog*>(&program.form13()));
  EXPECT_EQ(program.find("formKS"), static_cast<model::Dialog*>(&program.formKs()));
}

}  // namespace
