#include "engine/audio/SoundDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/MixerDevice.h"

namespace tw {

SoundDecoder::SoundDecoder(std::shared_ptr<MixerDevice> device) : device_(std::move(device)) {
  thread_ = std::thread([this] { run(); });
}

SoundDecoder::~SoundDecoder() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_one();
  thread_.join();
}

std::shared_ptr<SoundDecoder::Job> SoundDecoder::decode(const std::string& path) {
  auto job = std::make_shared<Job>();
  job->path = path;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(job);
  }
  wake_.notify_one();
  return job;
}

Mix_Chunk* SoundDecoder::drop(Job& job) {
  // One exchange of the state decides who frees the chunk: the decoder, if it is not done yet.
  int queued = Job::kQueued;
  if (job.state.compare_exchange_strong(queued, Job::kDropped)) return nullptr;
  return job.state == Job::kDone ? job.chunk : nullptr;
}

void SoundDecoder::run() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) break;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    if (job->state != Job::kQueued) continue;
    std::string why;
    Mix_Chunk* chunk = device_->loadChunk(job->path, &why);
    job->chunk = chunk;
    job->why = std::move(why);
    int queued = Job::kQueued;
    if (!job->state.compare_exchange_strong(queued, Job::kDone) && chunk) {
      job->chunk = nullptr;  // dropped while it was being decoded: nobody will take it
      Mix_FreeChunk(chunk);
    }
  }
  SDL_TLSCleanup();  // SDL frees its per-thread state (the error text) only for threads it made itself
}

}  // namespace tw
