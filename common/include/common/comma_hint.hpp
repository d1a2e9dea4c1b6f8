// The number field's answer to a comma, set for one amount field: while a
// CommaHintOn lives, a comma typed into a number field of the module is
// answered on its row (kDecimalPointHint); the setting before comes back
// when it ends.
//
//   const common::CommaHintOn hint(module, 24);
//   module.inputField(typed, 9, 0, 1, numberError, "", false);
#pragma once

#include "common/common_module.hpp"
#include "common/text_colours.hpp"

namespace common {

class CommaHintOn {
 public:
  CommaHintOn(CommonModule& common, int row,
              colour::ColourPair fieldColours = {colour::kWhite, colour::kBlack})
      : common_(common), before_(common.fieldCommaHint) {
    common.fieldCommaHint = {row, fieldColours.foreground, fieldColours.background};
  }
  ~CommaHintOn() { common_.fieldCommaHint = before_; }
  CommaHintOn(const CommaHintOn&) = delete;
  CommaHintOn& operator=(const CommaHintOn&) = delete;

 private:
  CommonModule& common_;
  FieldCommaHint before_;
};

}  // namespace common
