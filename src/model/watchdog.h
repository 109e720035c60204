#pragma once
// Guards a single-threaded run against a handler that never returns: while armed, a second
// thread waits for the deadline and then calls `onTimeout` (which reports and ends the process;
// nothing else can stop a handler that does not return).

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace model {

class Watchdog {
 public:
  Watchdog(int seconds, std::function<void()> onTimeout)
      : seconds_(seconds), onTimeout_(std::move(onTimeout)), thread_([this] { loop(); }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(m_);
      stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void begin() {
    std::lock_guard lock(m_);
    deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds_);
    armed_ = true;
    cv_.notify_all();
  }
  void end() {
    std::lock_guard lock(m_);
    armed_ = false;
  }
  int seconds() const { return seconds_; }

 private:
  void loop() {
    std::unique_lock lock(m_);
    while (!stop_) {
      if (!armed_) {
        cv_.wait(lock);
        continue;
      }
      if (cv_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ &&
          std::chrono::steady_clock::now() >= deadline_)
        onTimeout_();
    }
  }
  int seconds_;
  std::function<void()> onTimeout_;
  std::mutex m_;
  std::condition_variable cv_;
  bool stop_ = false, armed_ = false;
  std::chrono::steady_clock::time_point deadline_;
  std::thread thread_;
};

}  // namespace model
