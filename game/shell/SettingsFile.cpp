#include "game/shell/SettingsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace tw::game {

namespace fs = std::filesystem;

std::string serialiseSettings(const Variables& variables) {
  std::string out;
  for (const auto& [key, value] : variables.entries()) {
    out += key;
    out += '=';
    out += value.textForm();
    out += ',';
  }
  return out;
}

namespace {

std::string_view trimLineBreaks(std::string_view s) {
  while (!s.empty() && (s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

}  // namespace

Variables parseSettings(std::string_view fileText) {
  Variables table = Variables::empty();
  std::size_t start = 0;
  while (start <= fileText.size()) {
    std::size_t comma = fileText.find(',', start);
    std::size_t end = comma == std::string_view::npos ? fileText.size() : comma;
    std::string_view piece = fileText.substr(start, end - start);
    start = end + 1;

    std::size_t eq = piece.find('=');
    if (eq == std::string_view::npos) continue;  // no value: not a pair
    std::string_view key = trimLineBreaks(piece.substr(0, eq));
    std::string_view rest = piece.substr(eq + 1);
    std::string_view value = trimLineBreaks(rest.substr(0, rest.find('=')));
    // An inner line break is garbage, and would break the one-line file when written back.
    if (!Variables::isStorableKey(key) || !Variables::isStorableText(value)) continue;
    table.put(std::string(key), Value(value));
  }
  for (const auto& key : Variables::numericKeys()) {
    const Value* v = table.get(key);
    if (!v) continue;
    if (auto n = readNumber(v->text())) {
      table.put(key, Value(*n));
    } else {
      table.erase(key);
    }
  }
  return table;
}

int countMissingDefaults(const Variables& table) {
  int missing = 0;
  for (const auto& entry : Variables::defaults().entries()) {
    if (!table.has(entry.first)) ++missing;
  }
  return missing;
}

int fillMissingFrom(Variables& table, const Variables& source) {
  int filled = 0;
  for (const auto& entry : Variables::defaults().entries()) {
    if (table.has(entry.first)) continue;
    const Value* v = source.get(entry.first);
    if (v && table.set(entry.first, *v)) ++filled;
  }
  return filled;
}

const char* loadResultName(LoadResult result) {
  switch (result) {
    case LoadResult::Ok:
      return "ok";
    case LoadResult::Missing:
      return "missing";
    case LoadResult::Backup:
      return "backup";
    case LoadResult::Repaired:
      return "repaired";
    case LoadResult::Unreadable:
      return "unreadable";
  }
  return "?";
}

namespace {

struct FileRead {
  enum class Status { Missing, Failed, Read };
  Status status = Status::Missing;
  std::string text;
  bool truncated = false;  ///< longer than the cap: text holds only its start
  std::string error;
};

FileRead readCapped(const fs::path& path) {
  FileRead r;
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (st.type() == fs::file_type::not_found) return r;
  r.status = FileRead::Status::Failed;
  if (ec) {
    r.error = ec.message();
    return r;
  }
  if (st.type() != fs::file_type::regular) {
    r.error = "not a regular file";
    return r;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    r.error = std::strerror(errno);
    return r;
  }
  r.text.resize(SettingsStore::kMaxBytes + 1);
  in.read(r.text.data(), static_cast<std::streamsize>(r.text.size()));
  if (in.bad()) {
    r.error = "read error";
    r.text.clear();
    return r;
  }
  r.text.resize(static_cast<std::size_t>(in.gcount()));
  if (r.text.size() > SettingsStore::kMaxBytes) {
    // The last piece may be cut in the middle of a value: keep whole pairs only.
    r.truncated = true;
    r.text.resize(SettingsStore::kMaxBytes);
    std::size_t lastComma = r.text.rfind(',');
    r.text.resize(lastComma == std::string::npos ? 0 : lastComma + 1);
  }
  r.status = FileRead::Status::Read;
  return r;
}

/// The table a read file holds; nothing when it couldn't be read.
std::optional<Variables> tableOf(const FileRead& r) {
  if (r.status != FileRead::Status::Read) return std::nullopt;
  return parseSettings(r.text);
}

bool writeSynced(const fs::path& path, const std::string& text, std::string& error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = std::strerror(errno);
      ::close(fd);
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

/// Makes the renames durable; a folder that can't be opened is no reason to fail the save.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool isCompleteFile(const fs::path& path) {
  FileRead r = readCapped(path);
  if (r.status != FileRead::Status::Read || r.truncated) return false;
  return countMissingDefaults(parseSettings(r.text)) == 0;
}

void traceRead(LoadResult result, int repaired) {
  tw::trace("settings").str("op", "read").str("result", loadResultName(result)).num("repaired", repaired);
}

}  // namespace

SettingsStore::SettingsStore(fs::path file) : path_(std::move(file)) {}

fs::path SettingsStore::backupPath() const { return fs::path(path_.string() + ".bak"); }

fs::path SettingsStore::tempPath() const { return fs::path(path_.string() + ".tmp"); }

LoadResult SettingsStore::loadData(Variables& variables) {
  const FileRead mainRead = readCapped(path_);
  std::optional<Variables> main = tableOf(mainRead);
  if (main && !mainRead.truncated && countMissingDefaults(*main) == 0) {
    variables = std::move(*main);
    traceRead(LoadResult::Ok, 0);
    return LoadResult::Ok;
  }

  const FileRead backupRead = readCapped(backupPath());
  std::optional<Variables> backup = tableOf(backupRead);
  const std::string name = path_.string();

  if (main) {
    // Cut short, emptied or garbled: keep what it holds, as it is newer than the backup.
    const int lacked = countMissingDefaults(*main);
    const int fromBackup = backup ? fillMissingFrom(*main, *backup) : 0;
    const int fromDefaults = fillMissingFrom(*main, Variables::defaults());
    logLine("settings file " + name +
            (mainRead.truncated ? " is over the size cap, read its start only, and" : "") + " lacked " +
            std::to_string(lacked) + " keys: repaired " + std::to_string(fromBackup) +
            " from the backup and " + std::to_string(fromDefaults) + " from the defaults");
    variables = std::move(*main);
    traceRead(LoadResult::Repaired, lacked);
    return LoadResult::Repaired;
  }

  if (backup) {
    const int fromDefaults = fillMissingFrom(*backup, Variables::defaults());
    logLine("settings file " + name + " " +
            (mainRead.status == FileRead::Status::Missing ? std::string("missing")
                                                          : "unreadable (" + mainRead.error + ")") +
            ": loaded the backup " + backupPath().string() + ", repaired " + std::to_string(fromDefaults) +
            " keys from the defaults");
    variables = std::move(*backup);
    traceRead(LoadResult::Backup, fromDefaults);
    return LoadResult::Backup;
  }

  if (mainRead.status == FileRead::Status::Missing) {
    if (backupRead.status == FileRead::Status::Failed) {
      logLine("settings backup " + backupPath().string() + " unreadable (" + backupRead.error + ")");
    }
    logLine("no file found");
    traceRead(LoadResult::Missing, 0);
    saveGameState(variables);
    return LoadResult::Missing;
  }

  // Not written over here: the table goes on as it is, and the next save replaces the file.
  logLine("settings file " + name + " unreadable (" + mainRead.error +
          ") and no backup: going on without it");
  traceRead(LoadResult::Unreadable, 0);
  return LoadResult::Unreadable;
}

bool SettingsStore::saveGameState(const Variables& variables) {
  const std::string text = serialiseSettings(variables);
  auto fail = [&](const std::string& error) {
    std::error_code ignored;
    fs::remove(tempPath(), ignored);
    logLine("cannot write settings file " + path_.string() + " (" + error + "): progress stays unsaved");
    tw::trace("settings").str("op", "write").str("result", "error");
    return false;
  };

  std::string error;
  if (!writeSynced(tempPath(), text, error)) return fail(error);
  // A broken file stays out of the backup, which then still holds the last good save.
  if (isCompleteFile(path_)) {
    std::error_code ec;
    fs::rename(path_, backupPath(), ec);
    if (ec) logLine("settings backup " + backupPath().string() + " not updated (" + ec.message() + ")");
  }
  std::error_code ec;
  fs::rename(tempPath(), path_, ec);
  if (ec) return fail(ec.message());
  syncFolder(path_.parent_path());
  tw::trace("settings")
      .str("op", "write")
      .str("result", "ok")
      .num("keys", static_cast<double>(variables.size()));
  return true;
}

}  // namespace tw::game
