#include "tools/xml_tags.hpp"

#include <charconv>
#include <optional>

#include "platform/cp437.hpp"

namespace tools {
namespace {

constexpr char32_t kLargestCodePoint = 0x10FFFF;

bool isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == ':' || c == '.';
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::optional<std::string> entityText(std::string_view entity) {
  if (entity == "quot") {
    return "\"";
  }
  if (entity == "amp") {
    return "&";
  }
  if (entity == "lt") {
    return "<";
  }
  if (entity == "gt") {
    return ">";
  }
  if (entity == "apos") {
    return "'";
  }
  if (entity.size() < 2 || entity[0] != '#') {
    return std::nullopt;
  }
  const bool hex = entity[1] == 'x' || entity[1] == 'X';
  const std::string_view digits = entity.substr(hex ? 2 : 1);
  unsigned long code = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || code == 0 ||
      code > kLargestCodePoint) {
    return std::nullopt;
  }
  return platform::encodeUtf8(static_cast<char32_t>(code));
}

class TagScanner {
 public:
  TagScanner(std::string_view text, ProblemList& problems) : text_(text), problems_(problems) {}

  void run(const std::function<void(const XmlTag&)>& onTag) {
    for (std::size_t open = text_.find('<'); open != std::string_view::npos;
         open = text_.find('<', at_)) {
      at_ = open + 1;
      if (skipSpecial(open)) {
        continue;
      }
      XmlTag tag;
      if (!readTag(open, tag)) {
        return;
      }
      onTag(tag);
    }
  }

 private:
  // Declarations, processing instructions and comments.
  bool skipSpecial(std::size_t open) {
    const std::string_view rest = text_.substr(open);
    const auto skipTo = [&](std::string_view end) {
      const auto found = text_.find(end, open);
      if (found == std::string_view::npos) {
        problem(open, "this is not closed");
        at_ = text_.size();
      } else {
        at_ = found + end.size();
      }
      return true;
    };
    if (rest.substr(0, 4) == "<!--") {
      return skipTo("-->");
    }
    if (rest.substr(0, 2) == "<?") {
      return skipTo("?>");
    }
    if (rest.substr(0, 2) == "<!") {
      return skipTo(">");
    }
    return false;
  }

  bool readTag(std::size_t open, XmlTag& tag) {
    tag.offset = open;
    if (at_ < text_.size() && text_[at_] == '/') {
      tag.closing = true;
      ++at_;
    }
    tag.name = readName();
    if (tag.name.empty()) {
      return problem(open, "a tag without a name");
    }
    for (;;) {
      skipBlanks();
      if (at_ >= text_.size()) {
        return problem(open, "the tag <" + tag.name + "> is not closed");
      }
      if (text_[at_] == '>') {
        ++at_;
        return true;
      }
      if (text_.substr(at_, 2) == "/>") {
        tag.selfClosing = true;
        at_ += 2;
        return true;
      }
      XmlAttribute attribute;
      if (!readAttribute(attribute)) {
        return false;
      }
      tag.attributes.push_back(std::move(attribute));
    }
  }

  bool readAttribute(XmlAttribute& attribute) {
    attribute.offset = at_;
    attribute.name = readName();
    if (attribute.name.empty()) {
      return problem(at_, "an attribute without a name");
    }
    skipBlanks();
    if (at_ >= text_.size() || text_[at_] != '=') {
      return problem(attribute.offset, "the attribute " + attribute.name + " has no value");
    }
    ++at_;
    skipBlanks();
    if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) {
      return problem(attribute.offset, "the value of " + attribute.name + " is not in quotes");
    }
    const char quote = text_[at_++];
    const std::size_t end = text_.find(quote, at_);
    if (end == std::string_view::npos) {
      return problem(attribute.offset, "the value of " + attribute.name + " is not closed");
    }
    const auto value = decoded(text_.substr(at_, end - at_), at_);
    if (!value) {
      return false;
    }
    attribute.value = *value;
    at_ = end + 1;
    return true;
  }

  std::optional<std::string> decoded(std::string_view raw, std::size_t offset) {
    std::string value;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '&') {
        value += raw[i];
        continue;
      }
      const std::size_t semicolon = raw.find(';', i);
      const auto text = semicolon == std::string_view::npos
                            ? std::nullopt
                            : entityText(raw.substr(i + 1, semicolon - i - 1));
      if (!text) {
        problem(offset + i, "an entity that is not known");
        return std::nullopt;
      }
      value += *text;
      i = semicolon;
    }
    return value;
  }

  std::string readName() {
    const std::size_t begin = at_;
    while (at_ < text_.size() && isNameCharacter(text_[at_])) {
      ++at_;
    }
    return std::string(text_.substr(begin, at_ - begin));
  }

  void skipBlanks() {
    while (at_ < text_.size() && isBlank(text_[at_])) {
      ++at_;
    }
  }

  bool problem(std::size_t offset, const std::string& message) {
    const TextPlace place = placeOf(text_, offset);
    problems_.at(place.line, place.column, "", message);
    at_ = text_.size();
    return false;
  }

  std::string_view text_;
  ProblemList& problems_;
  std::size_t at_ = 0;
};

}  // namespace

const XmlAttribute* XmlTag::attribute(std::string_view attributeName) const {
  for (const XmlAttribute& candidate : attributes) {
    if (candidate.name == attributeName) {
      return &candidate;
    }
  }
  return nullptr;
}

TextPlace placeOf(std::string_view text, std::size_t offset) {
  TextPlace place;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++place.line;
      place.column = 1;
    } else {
      ++place.column;
    }
  }
  return place;
}

void scanXmlTags(std::string_view text, ProblemList& problems,
                 const std::function<void(const XmlTag&)>& onTag) {
  TagScanner(text, problems).run(onTag);
}

}  // namespace tools
