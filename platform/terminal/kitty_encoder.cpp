#include "platform/terminal/kitty_encoder.hpp"

namespace platform::terminal {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kStart[] = "\x1b_G";
constexpr char kEnd[] = "\x1b\\";

}  // namespace

std::string base64(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned group =
        (unsigned{bytes[i]} << 16) | (unsigned{bytes[i + 1]} << 8) | bytes[i + 2];
    for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[(group >> shift) & 0x3F];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    unsigned group = unsigned{bytes[i]} << 16;
    if (rest == 2) group |= unsigned{bytes[i + 1]} << 8;
    out += kAlphabet[(group >> 18) & 0x3F];
    out += kAlphabet[(group >> 12) & 0x3F];
    out += rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=';
    out += '=';
  }
  return out;
}

std::string kittyTransmitAndPlace(std::string_view png, std::uint32_t imageId, int columns,
                                  int rows) {
  const std::string data = base64({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
  std::string out;
  std::size_t at = 0;
  do {
    const std::size_t length = std::min(kKittyChunkSize, data.size() - at);
    const bool more = at + length < data.size();
    out += kStart;
    if (at == 0) {
      out += "a=T,f=100,i=" + std::to_string(imageId) + ",c=" + std::to_string(columns) +
             ",r=" + std::to_string(rows) + ",C=1,q=2,";
    }
    out += more ? "m=1;" : "m=0;";
    out.append(data, at, length);
    out += kEnd;
    at += length;
  } while (at < data.size());
  return out;
}

std::string kittyDelete(std::uint32_t imageId) {
  return std::string(kStart) + "a=d,d=I,i=" + std::to_string(imageId) + ",q=2" + kEnd;
}

}  // namespace platform::terminal
