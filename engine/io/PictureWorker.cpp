/*
 * Decodes pictures on one background thread, started by the first ask(). A job goes from queue_ to
 * current_ while it is worked on, then into results_, where take() collects it. The mutex guards
 * all of this and is released during the decoding itself, so callers don't wait for a picture to
 * finish. order_ mirrors the keys of results_ by age, and the two must change together.
 */
#include "engine/io/PictureWorker.h"

#include <algorithm>
#include <chrono>

#include "engine/io/PictureCheck.h"
#include "engine/io/TextFile.h"

namespace tw {

namespace {
constexpr std::size_t kMaxFileBytes = 8u << 20;  // a picture download's own cap
}

PictureWorker& PictureWorker::get() {
  static PictureWorker worker;
  return worker;
}

PictureWorker::~PictureWorker() {
  {
    // Setting the flag under the lock keeps the thread from missing the wake-up between testing
    // its condition and going to sleep.
    std::lock_guard<std::mutex> lock(m_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void PictureWorker::ask(const Job& job) {
  {
    std::lock_guard<std::mutex> lock(m_);
    // current_ keeps its last job after the work is done, so it counts only while busy_ is set.
    if (results_.count(job) || (busy_ && current_ == job)) return;
    if (std::find(queue_.begin(), queue_.end(), job) != queue_.end()) return;
    queue_.push_back(job);
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

std::unique_ptr<PictureWorker::Result> PictureWorker::take(const Job& job) {
  std::lock_guard<std::mutex> lock(m_);
  auto it = results_.find(job);
  if (it == results_.end()) return nullptr;
  auto result = std::move(it->second);
  results_.erase(it);
  // A key left behind here would later push out a newer result of the same job too early.
  order_.erase(std::remove(order_.begin(), order_.end(), job), order_.end());
  return result;
}

bool PictureWorker::wait(const Job& job, double ms) {
  std::unique_lock<std::mutex> lock(m_);
  // A job never asked for, or held back, uses up the whole time and gives false.
  return done_.wait_for(lock, std::chrono::duration<double, std::milli>(ms),
                        [&] { return results_.count(job) > 0; });
}

std::size_t PictureWorker::pending() const {
  std::lock_guard<std::mutex> lock(m_);
  return queue_.size() + (busy_ ? 1 : 0);
}

void PictureWorker::hold(bool held) {
  {
    std::lock_guard<std::mutex> lock(m_);
    held_ = held;
  }
  wake_.notify_all();
}

DecodeLimits PictureWorker::limits() const {
  std::lock_guard<std::mutex> lock(m_);
  return limits_;
}

void PictureWorker::setLimits(const DecodeLimits& limits) {
  std::lock_guard<std::mutex> lock(m_);
  limits_ = limits;
}

PictureWorker::Result PictureWorker::decode(const Job& job) {
  Result r;
  std::string bytes;
  if (!readTextFile(job.path, kMaxFileBytes, bytes, r.why)) return r;
  // limits() takes the mutex, which isn't recursive, so decode() must be called without it.
  DecodeLimits l = limits();
  // Lets the destructor cut a running decode short instead of waiting it out.
  l.stop = &stop_;
  // The same check as before the download was kept: whatever replaced the file since is looked at again.
  if (!checkPictureBytes(bytes, r.why, l.maxSide) ||
      !decodePicture(bytes, job.maxW, job.maxH, r.picture, r.why, l))
    return r;
  r.ok = true;
  return r;
}

void PictureWorker::run() {
  std::unique_lock<std::mutex> lock(m_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || (!held_ && !queue_.empty()); });
    if (stop_) return;
    current_ = queue_.front();
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    // Only this thread writes current_, so reading it unlocked is no race.
    auto result = std::make_unique<Result>(decode(current_));
    lock.lock();
    busy_ = false;
    results_[current_] = std::move(result);
    order_.push_back(current_);
    // A job whose result is dropped here counts as unknown again, and ask() will queue it anew.
    while (order_.size() > kMaxKept) {
      results_.erase(order_.front());
      order_.pop_front();
    }
    // Waiters may each want a different job, so all of them must look.
    done_.notify_all();
  }
}

}  // namespace tw
