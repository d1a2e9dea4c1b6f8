#include "requirements/screen_parts.hpp"

#include <string>

#include "common/text_colours.hpp"

namespace requirements {
namespace {
namespace colour = common::colour;
constexpr std::size_t kRowBlanks = 79;
}  // namespace

bool askYesNo(common::CommonModule& common, int row, std::string_view question) {
  platform::Pc& pc = common.pc;
  blankRow(pc, row);
  pc.print(question);
  pc.color(colour::kGreen, colour::kBlack);
  pc.print("? <Y/N>");
  pc.color(colour::kWhite, colour::kBlack);
  common.waitForYesNo();
  return common.yesNoAnswer == "Y";
}

void showRefusal(common::CommonModule& common, std::string_view refusal) {
  common.pc.color(colour::kWhite, colour::kBlack);
  common.showStatus(refusal);
  common.pc.beep();
}

void blankRow(platform::Pc& pc, int row) {
  pc.color(colour::kWhite, colour::kBlack);
  pc.locate(row, 1);
  pc.print(std::string(kRowBlanks, ' '));
  pc.locate(row, 1);
}

void clearStatus(common::CommonModule& common) {
  common.pc.color(colour::kWhite, colour::kBlack);
  common.showStatus("");
}

}  // namespace requirements
