#include "shared/hand_back.h"

#include <utility>

namespace drenmak {

bool handBackTo(Program& program, model::Dialog& from, model::Dialog& calculator,
                std::vector<model::Application::Handed> values) {
  program.tie(calculator, from, model::Application::AtClose::Close);
  return program.handBack(from, calculator, std::move(values));
}

void handOnClose(Program& program, model::Dialog& from, model::Dialog& opener,
                 std::vector<model::Application::Handed> values) {
  if (program.handsOver(opener, from))
    program.handOver(from, opener, std::move(values), model::Application::AtClose::Keep);
}

bool handBackToAsker(Program& program, model::Dialog& from, model::Dialog& calculator,
                     std::vector<model::Application::Handed> values) {
  if (!program.mayHandBack(from, calculator)) return false;
  return handBackTo(program, from, calculator, std::move(values));
}

}  // namespace drenmak
