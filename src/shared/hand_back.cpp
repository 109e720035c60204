/*
 * Gates hand-backs through Program: a shared dialog's values are passed on to a calculator only
 * after a permission test succeeds.
 */
#include "shared/hand_back.h"

#include <utility>

namespace drenmak {

bool askedBy(Program& program, model::Dialog& from, model::Dialog& calculator) {
  return calculator.visible() && program.asked(calculator, from);
}

bool handBackTo(Program& program, model::Dialog& from, model::Dialog& calculator,
                std::vector<model::Application::Handed> values,
                model::Application::AtClose atClose) {
  // Tested before the tie, so a refused calculator is neither bound to `from` nor written.
  if (!program.mayHandBack(from, calculator)) return false;
  program.tie(calculator, from, atClose);
  return program.handBack(from, calculator, std::move(values));
}

void handOnClose(Program& program, model::Dialog& from, model::Dialog& opener,
                 std::vector<model::Application::Handed> values) {
  // A refusal is silent: unlike handBackTo, the caller gets no result to test.
  if (program.handsOver(opener, from))
    program.handOver(from, opener, std::move(values), model::Application::AtClose::Keep);
}

}  // namespace drenmak
