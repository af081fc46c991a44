#include "platform/sdl/preloader.h"

#include <SDL.h>

namespace platform {

Preloader::Preloader(int threads) {
  // SDL works out what the processor can do the first time that it is asked, and two threads that ask at once can
  // leave it sure that the processor can do nothing. It then has no way to convert a sound's samples, and takes every
  // sound that needs converting for one that it cannot read. Asked here, it knows before our threads start.
  SDL_SIMDGetAlignment();
  for (int thread = 0; thread < threads; ++thread) {
    threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
}

Preloader::~Preloader() {
  // All at once, rather than each as it is joined.
  for (std::jthread& thread : threads_) thread.request_stop();
}

void Preloader::enqueue(std::function<void()> job) {
  const std::scoped_lock lock(mutex_);
  jobs_.push_back(std::move(job));
  wake_.notify_one();
}

void Preloader::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    const std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace platform
