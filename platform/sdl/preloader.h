#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// A result that is worked out once, by whichever thread asks for it first.
template <class Result>
class Lazy {
 public:
  explicit Lazy(std::function<Result()> work) : work_(std::move(work)) {}

  Result& get() {
    std::call_once(once_, [this] { result_ = work_(); });
    return result_;
  }

 private:
  std::function<Result()> work_;
  std::once_flag once_;
  Result result_{};
};

/// Decodes files on threads of its own, so that they are ready by the time the game wants them.
class Preloader {
 public:
  explicit Preloader(int threads = 1);
  Preloader(const Preloader&) = delete;
  Preloader& operator=(const Preloader&) = delete;
  /// Leaves what is still queued.
  ~Preloader();

  /// Skipped if nobody holds the result any more when its turn comes.
  template <class Result>
  void add(const std::shared_ptr<Lazy<Result>>& lazy) {
    enqueue([wanted = std::weak_ptr(lazy)] {
      if (const auto held = wanted.lock()) held->get();
    });
  }

 private:
  void enqueue(std::function<void()> job);
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::jthread> threads_;  ///< last, so that they are stopped before what they work with goes
};

}  // namespace platform
