/*
 * Runs HTTP downloads on one curl multi handle that moves only when poll() is called. request()
 * opens a locked part file and adds an easy handle, or records a refusal. In poll(), curl feeds
 * bodies through onBody(), finish() settles each ended transfer's file, and the callbacks run
 * last. transfers_ owns every unfinished Transfer while curl keeps raw pointers to it, so its easy
 * handle must be gone before the Transfer is destroyed.
 */
#include "engine/io/Download.h"

#include <curl/curl.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/OpenUrl.h"

namespace tw {

namespace {
// Who asked: its callback runs only while the lifetime current at the request lives.
struct Caller : Cancellable {
  // Only sets a flag: the transfer itself runs on, and poll() reads the flag just before it would
  // call back.
  void cancelNow() override { gone = true; }
  Owner owner;
  bool gone = false;
};
}  // namespace

struct Downloads::Transfer {
  int id = 0;
  std::string url, file, part;
  Callback callback;
  std::shared_ptr<Caller> caller = std::make_shared<Caller>();
  DownloadLimits limits;
  DownloadCheck check;
  CURL* easy = nullptr;
  std::FILE* out = nullptr;
  std::size_t bytes = 0;
  bool tooLarge = false, writeFailed = false;
  std::string refused;  // set when the transfer never started
  // curl writes its message here while the easy handle lives. It can stay empty, and poll() then
  // takes curl's general text for the code.
  char error[CURL_ERROR_SIZE] = {};
};

namespace {

// Returning less than n makes curl end the transfer with a write error, so the flags keep the real
// cause for poll(). With a limit of 1048576, 1048000 bytes held and 1000 more arriving, the sum
// 1049000 is over and none of that chunk is written.
size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Downloads::Transfer*>(user);
  const size_t n = size * count;
  // Counted here: a server that sends no length is not held by CURLOPT_MAXFILESIZE.
  if (t->bytes + n > t->limits.maxBytes) {
    t->tooLarge = true;
    return 0;
  }
  if (std::fwrite(data, 1, n, t->out) != n) {
    t->writeFailed = true;
    return 0;
  }
  t->bytes += n;
  return n;
}

// A new file under PATH that is never a link someone left there, locked for as long as it is open.
std::FILE* openFresh(const std::string& path) {
  // The first attempt may meet a leftover and unlink it; the second then creates the file.
  for (int attempt = 0; attempt < 2; ++attempt) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX | LOCK_NB);
      // The stream takes over the descriptor, so the fclose() in finish() also gives up the lock.
      return ::fdopen(fd, "wb");
    }
    if (errno != EEXIST) return nullptr;
    ::unlink(path.c_str());  // left by a run that ended mid-download
  }
  return nullptr;
}

// Removes FILE's parts ("FILE.partN") that no transfer holds: a run killed mid-download leaves them.
void removeStaleParts(const std::string& file) {
  const size_t slash = file.rfind('/');
  // "pics/a.png" gives the folder "pics" and the prefix "a.png.part"; "/a.png" gives "/", and a
  // bare "a.png" gives ".".
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
  const std::string prefix = file.substr(slash == std::string::npos ? 0 : slash + 1) + ".part";
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  int removed = 0;
  while (dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    // At least one digit and nothing else may follow the prefix: "a.png.part12" matches,
    // "a.png.part" and "a.png.part1x" don't.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        !std::all_of(name.begin() + prefix.size(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    // O_NONBLOCK keeps the open from waiting on a pipe that bears such a name.
    const int fd = ::openat(::dirfd(d), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    // The lock attempt tells live parts from dead ones. flock belongs to each separate open, so a
    // part held by this same process is refused too.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::unlinkat(::dirfd(d), name.c_str(), 0) == 0)
      ++removed;
    ::close(fd);
  }
  ::closedir(d);
  if (removed > 0) logLine("removed " + std::to_string(removed) + " unfinished download(s) of " + file);
}

}  // namespace

Downloads& Downloads::get() {
  static Downloads downloads;
  return downloads;
}

Downloads::Downloads() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

// The transfers go first, since their easy handles must leave the multi handle before it is
// cleaned up.
Downloads::~Downloads() {
  cancelAll();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
  curl_global_cleanup();
}

int Downloads::request(const std::string& url, const std::string& file, Callback callback,
                       DownloadLimits limits, DownloadCheck check) {
  auto t = std::make_unique<Transfer>();
  t->id = nextId_++;
  t->url = url;
  t->file = file;
  // The id keeps two requests for the same file in this run apart: ids 7 and 8 write to ".part7"
  // and ".part8".
  t->part = file + ".part" + std::to_string(t->id);
  t->callback = std::move(callback);
  t->limits = limits;
  t->check = std::move(check);
  t->caller->owner = Owner::now();
  // With no lifetime to join, nothing sets the flag and the callback isn't skipped.
  if (auto life = t->caller->owner.lock()) life->join(t->caller);
  trace("download").str("op", "request").str("url", url).str("file", file);
  removeStaleParts(file);
  if (!isWebAddress(url)) {
    t->refused = "not an http or https address";
  } else if (!(t->out = openFresh(t->part))) {
    t->refused = "can't write " + t->part + ": " + std::strerror(errno);
  } else {
    CURL* e = curl_easy_init();
    t->easy = e;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // Together with the next option: under 1 byte a second for 10 seconds ends the transfer, well
    // before the default total limit of 20 seconds.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, 10L);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // The loopback feed of development must not wander off to a proxy from the environment.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Tumblewick");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    // This pointer leads poll() from curl's completion message back to the Transfer. It stays
    // valid when transfers_ grows, as the vector moves only the unique_ptr.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
  }
  const int id = t->id;
  transfers_.push_back(std::move(t));
  return id;
}

bool Downloads::finish(Transfer& t, bool ok, std::string& reason, bool quiet) {
  if (t.easy) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }
  // The part stays open, and so locked, until it has its place.
  if (ok && t.out && (std::fflush(t.out) != 0 || std::ferror(t.out))) {
    ok = false;
    reason = "can't write " + t.part;
  }
  // The part was flushed above, so a check that opens it by name sees the whole body.
  if (ok && t.check && !t.check(t.part, reason)) ok = false;
  // Part and destination share a folder, so the rename replaces the old file in one step.
  if (ok && std::rename(t.part.c_str(), t.file.c_str()) != 0) {
    ok = false;
    reason = "can't rename into " + t.file;
  }
  if (ok) ++versions_[t.file];
  if (t.out) std::fclose(t.out);
  t.out = nullptr;
  if (!ok) std::remove(t.part.c_str());
  if (!ok && !quiet) logLine("download of " + t.url + " failed: " + reason);
  return ok;
}

void Downloads::poll() {
  // A poll() called from within this one, say by a check, returns at once. The count is back to
  // zero before the callbacks run.
  if (transfers_.empty() || polling_) return;
  ++polling_;
  CURLM* m = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(m, &running);
  // Ended transfers move here so that callbacks run after the walk over transfers_, and may
  // themselves call request() or cancelAll().
  std::vector<std::pair<std::unique_ptr<Transfer>, DownloadEvent>> done;
  auto take = [&](Transfer* t, DownloadEvent ev) {
    for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
      if (it->get() != t) continue;
      done.emplace_back(std::move(*it), std::move(ev));
      transfers_.erase(it);
      return;
    }
  };
  for (size_t i = 0; i < transfers_.size();) {
    // A refused address is reported here like any other, so callers always hear back later than they asked.
    Transfer* t = transfers_[i].get();
    if (t->easy || t->refused.empty()) {
      ++i;
      continue;
    }
    DownloadEvent ev{t->url, t->file, true, 0, t->refused};
    finish(*t, false, ev.reason);
    // i stays put, because the erase brings the next transfer to this index.
    take(t, std::move(ev));
  }
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    if (!t) continue;
    DownloadEvent ev{t->url, t->file, true, 0, ""};
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &ev.status);
    // Read before finish(), as removing the easy handle makes msg invalid.
    const CURLcode rc = msg->data.result;
    // The flags come before rc, since a stop in onBody() also shows up as a curl error.
    if (t->tooLarge)
      ev.reason = "larger than " + std::to_string(t->limits.maxBytes) + " bytes";
    else if (t->writeFailed)
      ev.reason = "can't write " + t->part;
    else if (rc != CURLE_OK)
      ev.reason = t->error[0] ? t->error : curl_easy_strerror(rc);
    else if (ev.status < 200 || ev.status > 299)
      ev.reason = "HTTP status " + std::to_string(ev.status);
    // An empty reason means success so far; finish() can still fill it in when the flush, the
    // check or the rename fails.
    ev.isError = !finish(*t, ev.reason.empty(), ev.reason);
    take(t, std::move(ev));
  }
  --polling_;
  for (auto& [t, ev] : done) {
    trace("download").str("op", "complete").str("url", ev.url).boolean("isError", ev.isError);
    // Tested for each callback in turn, as an earlier one in this loop may have ended the
    // lifetime.
    if (t->caller->gone) continue;
    Lifetime::Use owner(t->caller->owner.lock());
    if (t->callback) t->callback(ev);
  }
}

void Downloads::cancelAll() {
  for (auto& t : transfers_) {
    std::string reason = "cancelled";
    finish(*t, false, reason, true);
  }
  transfers_.clear();
}

std::size_t Downloads::pending() const { return transfers_.size(); }

// Counts go by the exact path text given to request(), so "a.png" and "./a.png" count apart; 0
// means never replaced.
unsigned Downloads::version(const std::string& file) const {
  auto it = versions_.find(file);
  return it == versions_.end() ? 0 : it->second;
}

}  // namespace tw
