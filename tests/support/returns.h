#pragma once
// Asserting that an action returns: it runs on a worker thread; when it has not returned in
// time the test process cannot continue safely, so it reports and exits.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

namespace test_support {

inline bool returnsWithin(const std::function<void()>& action,
                          std::chrono::seconds limit = std::chrono::seconds(10)) {
  auto task = std::async(std::launch::async, action);
  if (task.wait_for(limit) == std::future_status::timeout) {
    std::fprintf(stderr, "an action did not return within %lld s\n",
                 static_cast<long long>(limit.count()));
    std::fflush(stderr);
    std::_Exit(3);
  }
  task.get();
  return true;
}

}  // namespace test_support
