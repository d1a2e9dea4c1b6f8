#include "analysis/secret_text.hpp"

namespace analysis {

void SecretText::wipe() noexcept {
  // The whole buffer, also what lies past the current end; written through
  // a volatile pointer so that the stores are not dropped as dead.
  text.resize(text.capacity());
  volatile char* bytes = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = '\0';
  text.clear();
}

}  // namespace analysis
