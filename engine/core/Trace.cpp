/*
 * Builds each trace line as text in an Event and writes it when that Event is destroyed. The
 * constructor opens the JSON object with time and name, the chained calls append fields, and the
 * destructor closes it and hands it to Trace::write, which feeds the file and the sink. With
 * tracing off the Event holds a null trace and every step does nothing.
 */
#include "engine/core/Trace.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace tw {

namespace {
std::string formatNumber(double v) {
  char buf[64];
  // Whole numbers below 1e15 print in full, without exponent or fraction: 1234567 stays 1234567,
  // where %.6g would give 1.23457e+06.
  if (std::isfinite(v) && std::floor(v) == v && std::fabs(v) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", v);
  } else if (std::isfinite(v)) {
    std::snprintf(buf, sizeof buf, "%.6g", v);
  } else {
    // JSON has no NaN or infinity.
    return "null";
  }
  return buf;
}
}  // namespace

Trace& Trace::get() {
  static Trace t;
  return t;
}

bool Trace::openFile(const std::string& path) {
  // The old file is closed first, so a failed open leaves no file being written.
  close();
  file_ = std::fopen(path.c_str(), "w");
  path_ = path;
  return file_ != nullptr;
}

void Trace::setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
void Trace::setClock(std::function<double()> nowMs) { clock_ = std::move(nowMs); }

void Trace::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void Trace::write(const std::string& line) {
  if (file_) {
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    // Flushing each line gets it out of the buffer even if the run dies later, and shows a failed
    // write at once. close() then clears file_, so the failure is logged once, while the sink goes
    // on getting lines.
    if (std::fflush(file_) != 0) {
      logLine("the trace can't be written to " + path_ + " (" + std::strerror(errno) + "): it stops there");
      close();
    }
  }
  if (sink_) sink_(line);
}

std::string Trace::quote(const std::string& s) {
  // Texts are UTF-8: characters go out as themselves, so the line reads as the text did; only what
  // JSON forbids is escaped, and a byte that starts no character becomes U+FFFD.
  std::string out = "\"";
  out.reserve(s.size() + 2);
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      // A length of 0 means no character starts here: one byte is replaced and skipped, and the
      // scan resumes at the next.
      const std::size_t n = utf8::sequenceAt(s, i);
      out.append(n ? std::string_view(s).substr(i, n) : utf8::kReplacement);
      i += n ? n : 1;
      continue;
    }
    ++i;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

Trace::Event::Event(Trace* trace, const char* ev) : trace_(trace) {
  if (!trace_) return;
  double t = trace_->clock_ ? trace_->clock_() : 0.0;
  // The object stays open for more fields. At time 1000.4, an event "tap" with num("x", 12.5) ends
  // up as {"t":1000,"ev":"tap","x":12.5}.
  line_ = "{\"t\":" + formatNumber(std::round(t)) + ",\"ev\":" + quote(ev);
}

Trace::Event::Event(Event&& other) noexcept : trace_(other.trace_), line_(std::move(other.line_)) {
  // The moved-from event must not write, or the line would come out twice.
  other.trace_ = nullptr;
}

Trace::Event::~Event() {
  if (trace_) trace_->write(line_ + "}");
}

Trace::Event& Trace::Event::str(const char* key, const std::string& value) {
  // Keys go out as they are, without quote(), so they must need no escaping.
  if (trace_) line_ += std::string(",\"") + key + "\":" + quote(value);
  return *this;
}

Trace::Event& Trace::Event::num(const char* key, double value) {
  if (trace_) line_ += std::string(",\"") + key + "\":" + formatNumber(value);
  return *this;
}

Trace::Event& Trace::Event::boolean(const char* key, bool value) {
  if (trace_) line_ += std::string(",\"") + key + "\":" + (value ? "true" : "false");
  return *this;
}

Trace::Event& Trace::Event::strs(const char* key, const std::vector<std::string>& values) {
  if (!trace_) return *this;
  line_ += std::string(",\"") + key + "\":[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) line_ += ',';
    line_ += quote(values[i]);
  }
  line_ += "]";
  return *this;
}

}  // namespace tw
