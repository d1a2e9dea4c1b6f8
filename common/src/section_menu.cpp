// The numbered menu of a section: drawn anew on every pass, a choice read
// by hot key or by the highlight and Enter.
#include "common/section_menu.hpp"

#include <stdexcept>
#include <string>

#include "common/key_codes.hpp"
#include "common/personnel.hpp"
#include "common/text_colours.hpp"
#include "formats/version.hpp"
#include "platform/number_form.hpp"

namespace common {
namespace {

constexpr int kTextMode = 0;
constexpr int kTitleRow = 1;
constexpr int kTitleColumn = 15;
constexpr int kHotKeyColumn = 3;
constexpr std::size_t kStatusWidth = 79;  // never column 80: nothing scrolls
constexpr std::string_view kHeading = "What do you want to do?";
constexpr std::string_view kProductName = "NUMOLOG ";

// The item number in its standard form (" 1 "), overprinted in green.
std::string hotKeyText(int item) {
  return platform::numberText(static_cast<float>(item));
}

}  // namespace

SectionMenu::SectionMenu(CommonModule& module, std::string_view sectionName,
                         std::span<const std::string_view> items)
    : common(module), pc(module.pc), sectionName_(sectionName), items_(items) {
  if (items_.empty() || items_.size() > static_cast<std::size_t>(kSectionMaxItems)) {
    throw std::invalid_argument("a section menu has one to nine items");
  }
}

void SectionMenu::draw() {
  drawFrame();
  drawItems();
}

void SectionMenu::draw(PersonLine person) {
  drawFrame();
  drawPerson(person);
  drawItems();
}

void SectionMenu::drawFrame() {
  pc.screenMode(kTextMode);
  trapOn(pc, KeyTrap::F2);
  for (const KeyTrap trap : kCursorKeyTraps) {
    trapOn(pc, trap);
  }
  menuCursor = 0;
  pc.color(colour::kWhite, colour::kBlack);
  pc.cls();

  showTitleLine(common);
  pc.color(colour::kWhite, colour::kBlue);
  pc.locate(kSectionNameRow, kTitleColumn);
  pc.print(sectionName_);
  pc.color(colour::kWhite, colour::kBlack);
}

void SectionMenu::drawPerson(PersonLine person) {
  pc.locate(kSectionPersonRow, 1);
  pc.print(" You are now working file on ");
  if (person.name1 == kNoOneSelected) {
    pc.color(colour::kRed, colour::kBlack);
  } else {
    pc.color(colour::kBlack, colour::kWhite);
  }
  pc.print(person.name1);
  pc.print(" ");
  pc.print(person.name2);
  pc.color(colour::kWhite, colour::kBlack);
}

void SectionMenu::drawItems() {
  // The heading and the item texts, then their digits overprinted in
  // green: the hot keys.
  pc.locate(kSectionHeadingRow, 1);
  pc.print(kHeading);
  for (int n = 1; n <= itemCount(); ++n) {
    pc.locate(sectionItemRow(n), 1);
    pc.print(items_[static_cast<std::size_t>(n - 1)]);
  }
  pc.color(colour::kGreen, colour::kBlack);
  for (int n = 1; n <= itemCount(); ++n) {
    pc.locate(sectionItemRow(n), kHotKeyColumn);
    pc.print(hotKeyText(n));
  }

  // The highlight on item 1.
  menuCursor = 1;
  moveHighlight();

  // The legend, the keyboard hints and the status line.
  pc.locate(kSectionLegendRow, 1);
  pc.color(colour::kGreen, colour::kBlack);
  pc.print("GREEN");
  pc.color(colour::kWhite, colour::kBlack);
  pc.print(" indicates a HOT KEY. No Return required");
  common.showKeyboardHints(kSectionHintRows);
  pc.color(colour::kWhite, colour::kBlack);
  if (!statusMessage.empty()) {
    common.showStatus(std::string_view(statusMessage).substr(0, kStatusWidth));
    statusMessage.clear();
  }
}

int SectionMenu::readChoice() {
  menuKey.clear();
  while (menuKey.empty()) {
    menuKey = pc.inkey();
    if (common.verticalStep != 0) {
      moveHighlight();
    }
    if (key::isKey(menuKey, key::kCtrlC)) {
      pc.color(colour::kWhite, colour::kBlack);
      pc.cls();
      pc.end();
    }
    if (common.lastTrappedKey == TrappedKey::F2) {
      // F2 has switched the arrow pad already; the menu shows the new hints.
      common.lastTrappedKey = TrappedKey::None;
      return 0;
    }
    common.lastTrappedKey = TrappedKey::None;
    if (key::isKey(menuKey, key::kEnter)) {
      menuKey = " " + std::to_string(menuCursor);
    }
  }
  menuChoice = static_cast<int>(platform::leadingNumber(menuKey));
  if (menuChoice < 1 || menuChoice > itemCount()) {
    menuChoice = 0;
  }
  return menuChoice;
}

void SectionMenu::moveHighlight() {
  // Only the item text is reprinted, so what stands after it on the row
  // keeps its own colours.
  const auto text = [this](int item) { return items_[static_cast<std::size_t>(item - 1)]; };
  pc.color(colour::kWhite, colour::kBlack);
  pc.locate(sectionItemRow(menuCursor), 1);
  pc.print(text(menuCursor));
  pc.color(colour::kGreen, colour::kBlack);
  pc.locate(sectionItemRow(menuCursor), kHotKeyColumn);
  pc.print(hotKeyText(menuCursor));

  menuCursor += common.verticalStep;
  if (menuCursor > itemCount()) {
    menuCursor = 1;
  }
  if (menuCursor < 1) {
    menuCursor = itemCount();
  }
  common.verticalStep = 0;

  pc.color(colour::kRed, colour::kBrown);
  pc.locate(sectionItemRow(menuCursor), 1);
  pc.print(text(menuCursor));
  pc.color(colour::kWhite, colour::kBlack);
}

void showTitleLine(CommonModule& common) {
  platform::Pc& pc = common.pc;
  const std::string_view version =
      common.versionText.empty() ? formats::kVersionText : std::string_view(common.versionText);
  pc.locate(kTitleRow, kTitleColumn);
  pc.color(colour::kWhite, colour::kBlue);
  pc.print(std::string(kProductName) + std::string(version));
  pc.color(colour::kWhite, colour::kBlack);
}

}  // namespace common
