// The kitty graphics protocol: transmit a PNG image and place it, and
// delete images, with every answer from the terminal suppressed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform::terminal {

std::string base64(std::span<const std::uint8_t> bytes);

// Base64 of the image in chunks of at most this many characters, one
// escape sequence each.
inline constexpr std::size_t kKittyChunkSize = 4096;

// Transmits `png` (f=100) as image `imageId` and places it at the cursor,
// scaled over `columns` x `rows` cells, without moving the cursor.
std::string kittyTransmitAndPlace(std::string_view png, std::uint32_t imageId, int columns,
                                  int rows);
// Deletes image `imageId`, its placements and its data.
std::string kittyDelete(std::uint32_t imageId);

}  // namespace platform::terminal
