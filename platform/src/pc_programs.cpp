// Programs on the Pc: RUN, END and the stop on an untrapped error.
#include <string>

#include "pc_state.hpp"
#include "platform/dos_error.hpp"
#include "platform/pc.hpp"
#include "platform/unwind.hpp"
#include "program_lookup.hpp"

namespace platform {

void Pc::run(std::string_view programName) {
  for (;;) {
    state_->service();
    if (std::optional<std::filesystem::path> executable = findProgram(programName)) {
      state_->channels.closeAll();
      state_->present(false);
      throw ProgramStart{std::string(programName), std::move(*executable)};
    }
    if (!state_->errors.retryAfter(dos_error::kFileNotFound)) return;
  }
}

void Pc::end(int exitCode) {
  state_->channels.closeAll();
  state_->present(false);
  throw ProgramEnd{exitCode};
}

void Pc::stopWithError(int errorCode) {
  TextScreen& text = state_->text;
  if (text.column() != 1) text.newLine();
  text.print("Error " + std::to_string(errorCode) + ": " + std::string(dos_error::text(errorCode)));
  text.newLine();
  end(1);
}

std::optional<std::filesystem::path> Pc::findProgram(std::string_view programFile) const {
  return lookUpProgram(state_->paths, state_->settings, programFile);
}

}  // namespace platform
