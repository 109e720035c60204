#include "samples.h"

namespace soundness {
namespace {

AddSamples add{
    {.dialog = "Form44", .button = "Command1", .fields = {{"Text7", "30"}}},
};

}  // namespace
}  // namespace soundness
