// The tags of a simple XML text, in order, with their attributes and their
// places: enough for the database's food files, which are elements with
// attributes and no text. Declarations, comments and text between the tags
// are passed over; entities (&quot; &amp; &lt; &gt; &apos; &#N; &#xH;) are
// turned into their characters (UTF-8).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/problems.hpp"

namespace tools {

struct XmlAttribute {
  std::string name;
  std::string value;
  std::size_t offset = 0;  // of the attribute's name in the text
};

struct XmlTag {
  std::string name;
  bool closing = false;      // </food>
  bool selfClosing = false;  // <measure ... />
  std::vector<XmlAttribute> attributes;
  std::size_t offset = 0;  // of the "<"

  const XmlAttribute* attribute(std::string_view attributeName) const;
};

// The 1-based line and column of a byte offset.
struct TextPlace {
  int line = 1;
  int column = 1;
};
TextPlace placeOf(std::string_view text, std::size_t offset);

// Calls `onTag` for every tag; problems (a tag that is not closed, an
// attribute without a quoted value, an unknown entity) are noted with their
// line and column, and the scan ends at the first of them.
void scanXmlTags(std::string_view text, ProblemList& problems,
                 const std::function<void(const XmlTag&)>& onTag);

}  // namespace tools
