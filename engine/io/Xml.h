#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tw {

/// An element of an XML document as the feeds are read: its name, its child elements in document order
/// and its text value. Everything in it came from outside and is untrusted text.
struct XmlElement {
  std::string name;
  /// The element's own text and CDATA, joined, with surrounding white space trimmed.
  std::string value;
  std::vector<XmlElement> children;

  /// Child N, counted from 1, or null.
  const XmlElement* child(std::size_t n) const {
    return n >= 1 && n <= children.size() ? &children[n - 1] : nullptr;
  }
  /// The value of child N, or "" when there is none.
  std::string childValue(std::size_t n) const {
    const XmlElement* c = child(n);
    return c ? c->value : std::string();
  }
};

/// Limits of what is read from a document; what lies beyond them is left out (and logged).
struct XmlLimits {
  static constexpr std::size_t kMaxBytes = 1u << 20;
  std::size_t maxBytes = kMaxBytes;  ///< a larger file is not read at all
  std::size_t maxDepth = 32;         ///< elements nested deeper are dropped
  std::size_t maxElements = 100000;  ///< elements past this many are dropped
  std::size_t maxValue = 64u << 10;  ///< a longer text value is cut
};

/// Parses TEXT into its root element; null with a reason in ERROR when it is no well-formed document
/// with a root element. A DOCTYPE is skipped and its entities are never expanded.
std::shared_ptr<const XmlElement> parseXml(const std::string& text, std::string& error,
                                           const XmlLimits& limits = {});

/// Reads the regular file at PATH and parses it as parseXml does.
std::shared_ptr<const XmlElement> readXmlFile(const std::string& path, std::string& error,
                                              const XmlLimits& limits = {});

}  // namespace tw
