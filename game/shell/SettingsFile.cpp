#include "game/shell/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "game/shell/SettingsDisk.h"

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
    // Unclosed, the last piece may be a value cut short ("17" of "1700"): never a pair.
    if (comma == std::string_view::npos) break;
    std::string_view piece = fileText.substr(start, comma - start);
    start = comma + 1;

    std::size_t eq = piece.find('=');
    if (eq == std::string_view::npos) continue;  // no value: not a pair
    std::string_view key = trimLineBreaks(piece.substr(0, eq));
    std::string_view rest = piece.substr(eq + 1);
    std::string_view value = trimLineBreaks(rest.substr(0, rest.find('=')));
    // An inner line break or a NUL is garbage, and would break the file when written back.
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

std::optional<std::string_view> settingsDamage(std::string_view fileText) {
  if (fileText.find('\0') != std::string_view::npos) return "holds NUL bytes";
  const std::size_t lastComma = fileText.rfind(',');
  std::string_view tail = fileText.substr(lastComma == std::string_view::npos ? 0 : lastComma + 1);
  if (!trimLineBreaks(tail).empty()) return "is cut inside its last piece";
  return std::nullopt;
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

void traceRead(LoadResult result, int repaired) {
  tw::trace("settings").str("op", "read").str("result", loadResultName(result)).num("repaired", repaired);
}

/// Why a read file is not a whole save; nothing when it is one.
std::optional<std::string> damageOf(const FileRead& r) {
  if (r.truncated) {
    return "is over the size cap (read its first " + std::to_string(SettingsStore::kMaxBytes) + " bytes)";
  }
  if (auto d = settingsDamage(r.text)) return std::string(*d);
  return std::nullopt;
}

bool isWholeSave(const FileRead& r) {
  return r.status == FileRead::Status::Read && !damageOf(r) &&
         countMissingDefaults(parseSettings(r.text)) == 0;
}

}  // namespace

SettingsStore::SettingsStore(fs::path file) : path_(std::move(file)) {}

fs::path SettingsStore::backupPath() const { return fs::path(path_.string() + ".bak"); }

fs::path SettingsStore::tempPath() const { return fs::path(path_.string() + ".tmp"); }

fs::path SettingsStore::asidePath(const fs::path& file) const {
  const std::string base = file.string() + ".unreadable";
  fs::path candidate = base;
  // However many there are: each may be a file the player wants back. Only a name that is there moves
  // on; one that can't be looked at ends the search, and keeping aside then fails with the reason.
  struct stat st {};
  for (long long n = 1; ::lstat(candidate.c_str(), &st) == 0; ++n) {
    candidate = base + "." + std::to_string(n);
  }
  return candidate;
}

LoadResult SettingsStore::loadData(Variables& variables) {
  const FileRead mainRead = readCapped(path_, kMaxBytes);
  const std::string name = path_.string();
  if (mainRead.status == FileRead::Status::Missing) {
    // Removed on purpose or never there: saves never leave the file missing, so the backup is old.
    logLine("no file found");
    traceRead(LoadResult::Missing, 0);
    saveGameState(variables);
    return LoadResult::Missing;
  }

  std::optional<Variables> main;
  std::optional<std::string> damage;
  int lacked = 0;
  if (mainRead.status == FileRead::Status::Read) {
    main = parseSettings(mainRead.text);
    damage = damageOf(mainRead);
    lacked = countMissingDefaults(*main);
    if (!damage && lacked == 0) {
      variables = std::move(*main);
      traceRead(LoadResult::Ok, 0);
      return LoadResult::Ok;
    }
  }

  const FileRead backupRead = readCapped(backupPath(), kMaxBytes);
  const std::string backupTrouble =
      backupRead.status == FileRead::Status::Failed
          ? "the backup " + backupPath().string() + " couldn't be read either (" + backupRead.error + ")"
          : std::string();
  if (main) {
    // What it does hold is newer than the backup; the rest comes from the backup.
    const int fromBackup = backupRead.status == FileRead::Status::Read
                               ? fillMissingFrom(*main, parseSettings(backupRead.text))
                               : 0;
    const int fromDefaults = fillMissingFrom(*main, Variables::defaults());
    logLine("settings file " + name + (damage ? " " + *damage + " and" : "") + " lacked " +
            std::to_string(lacked) + " keys: repaired " + std::to_string(fromBackup) +
            " from the backup and " + std::to_string(fromDefaults) + " from the defaults" +
            (backupTrouble.empty() ? "" : "; " + backupTrouble));
    variables = std::move(*main);
    traceRead(LoadResult::Repaired, lacked);
    return LoadResult::Repaired;
  }

  const std::string unreadable = "settings file " + name + " couldn't be read (" + mainRead.error + ")";
  if (backupRead.status == FileRead::Status::Read) {
    Variables backup = parseSettings(backupRead.text);
    const int fromDefaults = fillMissingFrom(backup, Variables::defaults());
    logLine(unreadable + ": loaded the backup " + backupPath().string() + ", repaired " +
            std::to_string(fromDefaults) + " keys from the defaults; the next save keeps it aside");
    variables = std::move(backup);
    traceRead(LoadResult::Backup, fromDefaults);
    return LoadResult::Backup;
  }
  // The table goes on as it is; the next save keeps the file aside before writing a new one.
  logLine(unreadable + " and " + (backupTrouble.empty() ? std::string("there is no backup") : backupTrouble) +
          ": going on without them; the next save keeps it aside");
  traceRead(LoadResult::Unreadable, 0);
  return LoadResult::Unreadable;
}

void SettingsStore::keepBackup(const std::string& currentText) {
  const fs::path backup = backupPath();
  std::string error;
  const FileRead old = readCapped(backup, kMaxBytes);
  if (old.status == FileRead::Status::Failed) {
    const fs::path aside = asidePath(backup);
    if (!keepAside(backup, aside, error)) {
      logLine("settings backup " + backup.string() + " couldn't be read (" + old.error +
              ") nor kept aside (" + error + "): not updated");
      return;
    }
    logLine("settings backup " + backup.string() + " couldn't be read (" + old.error + "): kept it as " +
            aside.string());
  }
  // Linked under a name of its own, then renamed: a run killed in between still has its old backup
  // (a leftover of that name goes first).
  const fs::path fresh = backup.string() + ".new";
  ::unlink(fresh.c_str());
  if (::link(path_.c_str(), fresh.c_str()) == 0) {
    if (::rename(fresh.c_str(), backup.c_str()) == 0) {
      ::unlink(fresh.c_str());  // still there when the backup already was this very file
      return;
    }
    logLine("settings backup " + backup.string() + " not updated (" + std::strerror(errno) + ")");
    ::unlink(fresh.c_str());
    return;
  }
  // A file system without hard links: a copy of the same text does as well.
  std::optional<fs::path> copy = writeNewFile(backup, currentText, error);
  if (copy && *copy != backup && ::rename(copy->c_str(), backup.c_str()) != 0) {
    error = std::strerror(errno);
    ::unlink(copy->c_str());
    copy.reset();
  }
  if (!copy) logLine("settings backup " + backup.string() + " not updated (" + error + ")");
}

bool SettingsStore::saveGameState(const Variables& variables) {
  std::string text = serialiseSettings(variables);
  std::size_t keys = variables.size();
  if (text.size() > kMaxBytes) {
    // Read back, the file would be cut short: the game's own keys always fit, strangers give way.
    Variables own = Variables::empty();
    keys = static_cast<std::size_t>(fillMissingFrom(own, variables));
    text = serialiseSettings(own);
    logLine("settings table is over the size cap: wrote its " + std::to_string(keys) +
            " game keys and dropped " + std::to_string(variables.size() - keys) + " others");
  }
  std::optional<fs::path> temp;
  auto fail = [&](const std::string& error) {
    if (temp) ::unlink(temp->c_str());
    logLine("cannot write settings file " + path_.string() + " (" + error + "): progress stays unsaved");
    tw::trace("settings").str("op", "write").str("result", "error");
    return false;
  };

  std::string error;
  temp = writeNewFile(tempPath(), text, error);
  if (!temp) return fail(error);
  const FileRead current = readCapped(path_, kMaxBytes);
  if (current.status == FileRead::Status::Failed) {
    // Never written over unread: it may hold every level of the player.
    const fs::path aside = asidePath(path_);
    if (!keepAside(path_, aside, error)) {
      return fail("the file there couldn't be read (" + current.error + ") nor kept aside: " + error);
    }
    logLine("settings file " + path_.string() + " couldn't be read (" + current.error + "): kept it as " +
            aside.string());
  } else if (isWholeSave(current)) {
    keepBackup(current.text);
  }
  // A damaged file is simply replaced: the backup still holds the last whole save.
  if (::rename(temp->c_str(), path_.c_str()) != 0) return fail(std::strerror(errno));
  syncFolder(path_.parent_path());
  tw::trace("settings").str("op", "write").str("result", "ok").num("keys", static_cast<double>(keys));
  return true;
}

}  // namespace tw::game
