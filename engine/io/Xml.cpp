#include "engine/io/Xml.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/TextFile.h"

namespace tw {

namespace {

std::string trimmed(const std::string& s) {
  const char* ws = " \t\r\n";
  const size_t a = s.find_first_not_of(ws);
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(ws) - a + 1);
}

struct Copier {
  const XmlLimits& limits;
  size_t elements = 0;
  bool deepDropped = false, manyDropped = false, longCut = false;
  size_t broken = 0;  // values that held bytes of no character

  // Whatever the document's encoding, pugixml hands out UTF-8; a UTF-8 document's own bytes are not
  // checked by it, so what is no UTF-8 is replaced here, before anything measures or draws it.
  std::string clean(std::string_view raw) {
    bool replaced = false;
    std::string out = utf8::sanitized(raw, &replaced);
    if (replaced) ++broken;
    return out;
  }

  // Iterative, so no document's nesting can run the stack out.
  void copy(const pugi::xml_node& from, XmlElement& to) {
    struct Frame {
      pugi::xml_node node;
      XmlElement* element;
      size_t depth;
    };
    std::vector<Frame> stack{{from, &to, 1}};
    while (!stack.empty()) {
      Frame f = stack.back();
      stack.pop_back();
      f.element->name = clean(f.node.name());
      std::string value;
      for (pugi::xml_node c = f.node.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
          if (value.size() < limits.maxValue) value += c.value();
        } else if (c.type() == pugi::node_element) {
          if (f.depth >= limits.maxDepth) {
            deepDropped = true;
          } else if (elements >= limits.maxElements) {
            manyDropped = true;
          } else {
            ++elements;
            f.element->children.emplace_back();
          }
        }
      }
      value = clean(value);
      if (value.size() > limits.maxValue) {
        value.resize(utf8::floorBoundary(value, limits.maxValue));  // never inside a character
        longCut = true;
      }
      f.element->value = trimmed(value);
      // Children are pushed after the vector is complete, so the pointers stay valid.
      size_t k = 0;
      for (pugi::xml_node c = f.node.first_child(); c && k < f.element->children.size(); c = c.next_sibling())
        if (c.type() == pugi::node_element) stack.push_back({c, &f.element->children[k++], f.depth + 1});
    }
  }
};

}  // namespace

std::shared_ptr<const XmlElement> parseXml(const std::string& text, std::string& error,
                                           const XmlLimits& limits) {
  error.clear();
  if (text.size() > limits.maxBytes) {
    error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
    return nullptr;
  }
  pugi::xml_document doc;
  // Default parsing minus nothing risky: pugixml never reads a DTD, so entities beyond the five named
  // ones and character references stay as they are written. The encoding comes from the byte-order mark
  // or the declaration (UTF-8, UTF-16, UTF-32, ISO-8859-1), UTF-8 when neither says.
  pugi::xml_parse_result r =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
  if (!r) {
    error = std::string(r.description()) + " at byte " + std::to_string(r.offset);
    return nullptr;
  }
  pugi::xml_node root = doc.document_element();
  if (!root) {
    error = "no root element";
    return nullptr;
  }
  auto out = std::make_shared<XmlElement>();
  Copier c{limits};
  c.copy(root, *out);
  if (c.deepDropped)
    logLine("XML: elements nested deeper than " + std::to_string(limits.maxDepth) + " left out");
  if (c.manyDropped) logLine("XML: elements past " + std::to_string(limits.maxElements) + " left out");
  if (c.longCut) logLine("XML: text values cut at " + std::to_string(limits.maxValue) + " bytes");
  if (c.broken)
    logLine("XML: " + std::to_string(c.broken) +
            " names or values held bytes that are no UTF-8 (replaced by U+FFFD)");
  return out;
}

std::shared_ptr<const XmlElement> readXmlFile(const std::string& path, std::string& error,
                                              const XmlLimits& limits) {
  std::string text;
  if (!readTextFile(path, limits.maxBytes, text, error)) return nullptr;
  auto root = parseXml(text, error, limits);
  if (!root) error = path + ": " + error;
  return root;
}

}  // namespace tw
