#include "platform/terminal/capabilities.hpp"

#include <algorithm>

namespace platform::terminal {
namespace {

constexpr int kSixelAttribute = 4;  // DA1 parameter of a terminal that draws sixels
constexpr const char* kQueryKittyKeyboard = "\x1b[?u";
// A 1 x 1 RGB image that is only checked, never shown (a=q).
constexpr const char* kQueryKittyGraphics = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
constexpr const char* kQueryCellSize = "\x1b[16t";
constexpr const char* kQueryPrimaryAttributes = "\x1b[c";

constexpr std::string_view kDumbTerminal = "dumb";

bool answeredForKitty(const StartupReplies& replies) {
  return replies.kittyGraphicsOk == true;
}

bool answeredForSixel(const StartupReplies& replies) {
  if (!replies.primaryAttributes || replies.primaryAttributes->size() < 2) {
    return false;
  }
  const auto& attributes = *replies.primaryAttributes;
  // The first parameter is the terminal class; the features follow.
  return std::find(attributes.begin() + 1, attributes.end(), kSixelAttribute) != attributes.end();
}

// The setting chooses among what the terminal answered for: a terminal (or
// a multiplexer in between, such as tmux without sixel support) that does
// not draw the chosen kind of image would show blank pages, so the pages
// are shown as text there.
GraphicsMethod chosenGraphics(GraphicsMethod setting, const StartupReplies& replies) {
  switch (setting) {
    case GraphicsMethod::Auto:
      if (answeredForKitty(replies)) {
        return GraphicsMethod::Kitty;
      }
      return answeredForSixel(replies) ? GraphicsMethod::Sixel : GraphicsMethod::Text;
    case GraphicsMethod::Sixel:
      return answeredForSixel(replies) ? GraphicsMethod::Sixel : GraphicsMethod::Text;
    case GraphicsMethod::Kitty:
      return answeredForKitty(replies) ? GraphicsMethod::Kitty : GraphicsMethod::Text;
    case GraphicsMethod::Text:
      break;
  }
  return GraphicsMethod::Text;
}

}  // namespace

void StartupReplies::take(const TerminalReply& reply) {
  switch (reply.kind) {
    case TerminalReply::Kind::PrimaryAttributes:
      primaryAttributes = reply.values;
      break;
    case TerminalReply::Kind::KittyKeyboardFlags:
      kittyKeyboardFlags = reply.values.empty() ? 0 : reply.values[0];
      break;
    case TerminalReply::Kind::KittyGraphics:
      kittyGraphicsOk = reply.ok;
      break;
    case TerminalReply::Kind::CellSize:
      cellSize = reply.values;
      break;
    case TerminalReply::Kind::CursorPosition:
      break;
  }
}

bool announcesTrueColor(std::string_view colorTerm) {
  return colorTerm == "truecolor" || colorTerm == "24bit";
}

bool isLinuxConsole(std::string_view term) {
  return term == "linux";
}

bool positionsCursor(std::string_view term, std::optional<bool> cursorAddress) {
  if (term == kDumbTerminal) {
    return false;
  }
  return cursorAddress.value_or(true);
}

Capabilities computeCapabilities(const TerminalEnvironment& environment,
                                 const StartupReplies& replies, const WindowMetrics& window) {
  Capabilities capabilities;
  capabilities.trueColor = announcesTrueColor(environment.colorTerm);
  capabilities.linuxConsole = isLinuxConsole(environment.term);
  capabilities.kittyKeyboard = replies.kittyKeyboardFlags.has_value();
  capabilities.graphics = chosenGraphics(environment.graphicsSetting, replies);

  if (replies.cellSize && replies.cellSize->size() == 2 && (*replies.cellSize)[0] > 0 &&
      (*replies.cellSize)[1] > 0) {
    capabilities.cellHeight_px = (*replies.cellSize)[0];
    capabilities.cellWidth_px = (*replies.cellSize)[1];
  } else if (window.width_px > 0 && window.height_px > 0 && window.columns > 0 && window.rows > 0) {
    capabilities.cellWidth_px = window.width_px / window.columns;
    capabilities.cellHeight_px = window.height_px / window.rows;
  }
  if (capabilities.cellWidth_px <= 0 || capabilities.cellHeight_px <= 0) {
    capabilities.cellWidth_px = kDefaultCellWidth_px;
    capabilities.cellHeight_px = kDefaultCellHeight_px;
  }
  return capabilities;
}

std::string startupQuery(const TerminalEnvironment& environment) {
  std::string query = kQueryKittyKeyboard;
  if (!isLinuxConsole(environment.term)) {
    if (environment.graphicsSetting == GraphicsMethod::Auto ||
        environment.graphicsSetting == GraphicsMethod::Kitty) {
      query += kQueryKittyGraphics;
    }
    query += kQueryCellSize;
  }
  query += kQueryPrimaryAttributes;
  return query;
}

}  // namespace platform::terminal
