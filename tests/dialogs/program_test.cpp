/*
 * Builds a fresh program on a headless platform in each test and walks its list of dialogs,
 * checking names, load state and picture button tooltips without showing a dialog.
 */
#include "app/program.h"

#include <gtest/gtest.h>

#include <set>

#include "foundations/subgrade_modulus.h"
#include "model/dialog.h"
#include "sections/section_type_menu.h"
#include "shared/profile_picker.h"

namespace {

TEST(Program, EveryDialogHasAUniqueNameAndStartsUnloaded) {
  model::HeadlessPlatform platform;
  drenmak::Program program(platform, ".");
  std::set<std::string> names;
  for (model::Dialog* d : program.dialogs()) {
    // insert().second is false when the set already holds the name, so the second dialog of a
    // duplicate pair fails and is printed.
    EXPECT_TRUE(names.insert(d->name()).second) << d->name();
    EXPECT_FALSE(d->isLoaded()) << d->name();
  }
  // Compares addresses: the lookup by name must give the very object the typed accessor returns.
  EXPECT_EQ(program.find("Form13"), static_cast<model::Dialog*>(&program.form13()));
  EXPECT_EQ(program.find("formKS"), static_cast<model::Dialog*>(&program.formKs()));
}

// A button that shows only a picture says in its tooltip what it opens.
TEST(Program, EveryPictureOnlyButtonHasATooltip) {
  model::HeadlessPlatform platform;
  drenmak::Program program(platform, ".");
  int buttons = 0;
  for (model::Dialog* d : program.dialogs())
    for (model::Control* c : d->controls()) {
      const model::Props& p = c->design();
      if (c->kind() != model::Kind::CommandButton || !p.caption.empty() || p.picture.empty())
        continue;
      ++buttons;
      EXPECT_FALSE(p.toolTip.empty()) << c->displayName() << " of " << d->name();
    }
  // Without this floor the test would pass with nothing checked if the filter above skipped every
  // control.
  EXPECT_GE(buttons, 9);  // the section type menu's arrangements at least
  EXPECT_EQ(program.form47().Command7.design().toolTip, "Box section");
}

}  // namespace
