// The scenario driver over the runtime's test dialogs.

#include "scenario/scenario.h"
#include "support/test_dialogs.h"

int main(int argc, char** argv) {
  return scenario::main(argc, argv,
                        [](model::HeadlessPlatform& p, const scenario::Options&) {
                          return std::make_unique<testing_dialogs::TestApp>(p);
                        },
                        {});
}
