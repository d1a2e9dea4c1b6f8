// Files on the Pc: the error trap, the record channels and FILES.
#include <string>

#include "directory_listing.hpp"
#include "pc_state.hpp"
#include "platform/dos_error.hpp"
#include "platform/pc.hpp"
#include "program_lookup.hpp"

namespace platform {
namespace {

bool hasWildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

}  // namespace

void Pc::onError(ErrorTrap trap) {
  state_->errors.install(std::move(trap));
}
void Pc::onErrorOff() {
  state_->errors.remove();
}
bool Pc::errorTrapSet() const {
  return state_->errors.installed();
}

bool Pc::open(int channel, std::string_view dosPath, int recordLength) {
  State& state = *state_;
  for (;;) {
    state.service();
    int error = 0;
    if (channel < RecordChannels::kFirstChannel || channel > RecordChannels::kLastChannel) {
      error = dos_error::kBadFileNumber;
    } else if (state.channels.isOpen(channel)) {
      error = dos_error::kFileAlreadyOpen;
    } else if (dosPath.empty() || hasWildcard(dosPath)) {
      error = dos_error::kBadFileName;
    } else if (isProgramFileName(dosPath)) {
      const std::optional<std::filesystem::path> program = findProgram(dosPath);
      error =
          program ? state.channels.open(channel, *program, recordLength) : dos_error::kFileNotFound;
    } else {
      const ResolvedPath resolved = state.paths.resolve(dosPath);
      if (resolved.error != 0) {
        error = resolved.error;
      } else if (!resolved.exists) {
        error = dos_error::kFileNotFound;
      } else {
        error = state.channels.open(channel, resolved.path, recordLength);
      }
    }
    if (error == 0) return true;
    if (!state.errors.retryAfter(error)) return false;
  }
}

void Pc::close(int channel) {
  state_->service();
  state_->channels.close(channel);
}

void Pc::closeAll() {
  state_->service();
  state_->channels.closeAll();
}

std::span<const std::uint8_t> Pc::getRecord(int channel, long recordNumber) {
  State& state = *state_;
  for (;;) {
    state.service();
    const int error = state.channels.read(channel, recordNumber);
    if (error == 0) return state.channels.record(channel);
    state.channels.clearRecord(channel);
    if (!state.errors.retryAfter(error)) return state.channels.record(channel);
  }
}

bool Pc::files(std::string_view dosDirectory) {
  State& state = *state_;
  for (;;) {
    state.service();
    const DirectoryListing listing = readDirectoryListing(state.paths, dosDirectory);
    if (listing.error == 0) {
      for (const ListedEntry& entry : listing.entries) print(listingItem(entry));
      if (state.text.column() != 1) state.text.newLine();
      printLine(std::to_string(listing.freeBytes) + " Bytes free");
      return true;
    }
    if (!state.errors.retryAfter(listing.error)) return false;
  }
}

}  // namespace platform
