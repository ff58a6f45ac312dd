// SPDX-FileCopyrightText: 2026 csedit developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The per-test time limit: armed when a test starts, disarmed when it ends.
#include "support/watchdog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// Generous for a compile or two on a busy two-core machine, far below the
// test runner's own limit.
constexpr std::chrono::seconds kDefaultLimit{60};

std::chrono::seconds Limit() {
  const char* text = std::getenv("CSEDIT_TEST_LIMIT_SECONDS");
  int seconds = text != nullptr ? std::atoi(text) : 0;
  return seconds > 0 ? std::chrono::seconds(seconds) : kDefaultLimit;
}

// Lives until the process ends (never destroyed, so its thread never sees
// it go away).
class Watchdog {
 public:
  Watchdog() : thread_([this] { Watch(); }) { thread_.detach(); }

  void Arm(const ::testing::TestInfo& test) {
    std::lock_guard<std::mutex> lock(mutex_);
    name_ = std::string(test.test_suite_name()) + "." + test.name();
    waitingFor_.clear();
    deadline_ = Clock::now() + Limit();
    armed_ = true;
    changed_.notify_all();
  }
  void Disarm() {
    std::lock_guard<std::mutex> lock(mutex_);
    armed_ = false;
    changed_.notify_all();
  }

  std::string SetWaiting(std::string what) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::swap(what, waitingFor_);
    return what;
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      if (!armed_) {
        changed_.wait(lock);
      } else if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ &&
                 Clock::now() >= deadline_) {
        std::fprintf(stderr, "\n[ WATCHDOG ] %s did not end within %lld s; it was waiting for: %s\n",
                     name_.c_str(), static_cast<long long>(Limit().count()),
                     waitingFor_.empty() ? "(nothing named)" : waitingFor_.c_str());
        std::fflush(stderr);
        ::_exit(3);
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::string name_;
  std::string waitingFor_;
  Clock::time_point deadline_;
  bool armed_ = false;
  std::thread thread_;
};

// Google Test owns its listeners and deletes them at exit; this one only
// passes the news on.
class Listener : public ::testing::EmptyTestEventListener {
 public:
  explicit Listener(Watchdog& watchdog) : watchdog_(watchdog) {}
  void OnTestStart(const ::testing::TestInfo& test) override { watchdog_.Arm(test); }
  void OnTestEnd(const ::testing::TestInfo&) override { watchdog_.Disarm(); }

 private:
  Watchdog& watchdog_;
};

Watchdog* TheWatchdog() {
  static Watchdog* watchdog = [] {
    auto* created = new Watchdog;
    ::testing::UnitTest::GetInstance()->listeners().Append(new Listener(*created));
    return created;
  }();
  return watchdog;
}

// Installed before main runs, in every test program that links this file.
const bool kInstalled = (TheWatchdog(), true);

}  // namespace

Waiting::Waiting(std::string what) : previous_(TheWatchdog()->SetWaiting(std::move(what))) {}
Waiting::~Waiting() { TheWatchdog()->SetWaiting(std::move(previous_)); }

}  // namespace testsupport
