#include "platform/terminal/graphics_presenter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/png_writer.hpp"
#include "platform/terminal/kitty_encoder.hpp"

namespace platform::terminal {
namespace {

constexpr char kClear[] = "\x1b[0m\x1b[2J";

struct Page {
  explicit Page(int mode) {
    graphics.setMode(mode);
    text.setLayout(mode == 1 ? 40 : 80, 25);
    text.setObserver(&graphics);
  }
  Frame frame() const { return Frame{text, graphics}; }
  GraphicsScreen graphics;
  TextScreen text;
};

GraphicsTarget target(GraphicsMethod method, int rows = 30) {
  return GraphicsTarget{method, 10, 20, 100, rows, false};
}

int count(const std::string& haystack, const std::string& needle) {
  int n = 0;
  for (std::size_t at = haystack.find(needle); at != std::string::npos;
       at = haystack.find(needle, at + 1)) {
    ++n;
  }
  return n;
}

// The raster attributes ("width;height) of every sixel image in the bytes,
// with the cursor position written before it.
std::vector<std::string> sixelImages(const std::string& bytes) {
  std::vector<std::string> images;
  for (std::size_t at = bytes.find("\x1bP"); at != std::string::npos;
       at = bytes.find("\x1bP", at + 1)) {
    const std::size_t place = bytes.rfind("\x1b[", at);
    const std::size_t raster = bytes.find("\"1;1;", at);
    const std::size_t end = bytes.find('#', raster);
    images.push_back(bytes.substr(place, at - place) + bytes.substr(raster + 5, end - raster - 5));
  }
  return images;
}

TEST(GraphicsPresenter, NothingIsSentInTheTextModeOrWhenNothingChanged) {
  for (GraphicsMethod method :
       {GraphicsMethod::Sixel, GraphicsMethod::Kitty, GraphicsMethod::Text, GraphicsMethod::Auto}) {
    GraphicsPresenter presenter;
    Page page(2);
    GraphicsScreen textMode;
    EXPECT_EQ(presenter.present(Frame{page.text, textMode}, target(method)), "");
    EXPECT_EQ(presenter.present(page.frame(), target(method)).rfind(kClear, 0), 0u)
        << "the first page clears the screen first";
    EXPECT_EQ(presenter.present(page.frame(), target(method)), "");
    presenter.invalidate();
    EXPECT_EQ(presenter.present(page.frame(), target(method)).rfind(kClear, 0), 0u)
        << "after invalidate the page is drawn in full";
  }
}

TEST(GraphicsPresenter, TextMethodSendsOnlyTheChangedCells) {
  GraphicsPresenter presenter;
  Page page(2);
  page.text.locate(24, 40);
  page.text.print("JAN");
  const std::string first = presenter.present(page.frame(), target(GraphicsMethod::Text));
  EXPECT_NE(first.find("JAN"), std::string::npos);
  page.graphics.setPixel(0, 0, 1);
  EXPECT_EQ(presenter.present(page.frame(), target(GraphicsMethod::Text)),
            "\x1b[1;1H\x1b[0;97;40m\xE2\xA0\x81");
  page.text.locate(5, 5);  // only the cursor moved
  EXPECT_EQ(presenter.present(page.frame(), target(GraphicsMethod::Text)), "");
}

TEST(GraphicsPresenter, SixelFillsEightyByTwentyFiveCellsAndResendsOnlyChangedRows) {
  GraphicsPresenter presenter;
  Page page(2);
  page.graphics.line({0, 0}, {639, 199}, 1);
  const std::string first = presenter.present(page.frame(), target(GraphicsMethod::Sixel));
  EXPECT_EQ(sixelImages(first), (std::vector<std::string>{"\x1b[1;1H800;500"}));

  page.graphics.setPixel(5, 33, 1);   // text row 5
  page.graphics.setPixel(5, 41, 1);   // text row 6
  page.graphics.setPixel(5, 199, 1);  // text row 25
  EXPECT_EQ(sixelImages(presenter.present(page.frame(), target(GraphicsMethod::Sixel))),
            (std::vector<std::string>{"\x1b[5;1H800;40", "\x1b[25;1H800;20"}));
}

TEST(GraphicsPresenter, SixelKeepsOffTheLastRowOfATwentyFiveRowTerminal) {
  GraphicsPresenter presenter;
  Page page(1);
  page.graphics.line({0, 199}, {319, 199}, 2);
  const std::string first = presenter.present(page.frame(), target(GraphicsMethod::Sixel, 25));
  EXPECT_EQ(sixelImages(first), (std::vector<std::string>{"\x1b[1;1H800;480"}));
  EXPECT_NE(first.find("\x1b[25;1H\x1b[0;95;40m\xE2\xA3\x80"), std::string::npos)
      << "the bottom row as braille dots in magenta";
  page.graphics.setPixel(0, 196, 3);
  const std::string next = presenter.present(page.frame(), target(GraphicsMethod::Sixel, 25));
  EXPECT_TRUE(sixelImages(next).empty());
  EXPECT_EQ(next.rfind("\x1b[25;1H", 0), 0u);
}

TEST(GraphicsPresenter, KittyPlacesTheNewPageBeforeDeletingTheOldOne) {
  GraphicsPresenter presenter;
  Page page(2);
  page.graphics.line({10, 10}, {600, 150}, 1);
  const std::string first = presenter.present(page.frame(), target(GraphicsMethod::Kitty));
  EXPECT_EQ(first.rfind(std::string(kClear) + "\x1b[1;1H", 0), 0u);
  const std::string png = encodePng(page.graphics);
  EXPECT_NE(first.find(kittyTransmitAndPlace(png, 7301, 80, 25)), std::string::npos)
      << "the page as PNG, over 80 x 25 cells";
  EXPECT_EQ(count(first, "a=d"), 0);

  page.text.locate(3, 3);  // a cursor move alone does not resend the image
  EXPECT_EQ(presenter.present(page.frame(), target(GraphicsMethod::Kitty)), "");

  page.graphics.setPixel(1, 1, 1);
  const std::string next = presenter.present(page.frame(), target(GraphicsMethod::Kitty));
  EXPECT_EQ(next.rfind("\x1b[1;1H\x1b_Ga=T,f=100,i=7302,", 0), 0u) << "no clear between pages";
  EXPECT_EQ(next.substr(next.size() - kittyDelete(7301).size()), kittyDelete(7301));

  EXPECT_EQ(presenter.leave(), kittyDelete(7302) + kClear);
  EXPECT_EQ(presenter.leave(), "") << "nothing left to remove";
}

TEST(GraphicsPresenter, ChangingTheMethodRemovesTheKittyImage) {
  GraphicsPresenter presenter;
  Page page(2);
  presenter.present(page.frame(), target(GraphicsMethod::Kitty));
  const std::string asText = presenter.present(page.frame(), target(GraphicsMethod::Text));
  EXPECT_EQ(asText.rfind(kittyDelete(7301) + kClear, 0), 0u);
  EXPECT_EQ(presenter.leave(), kClear);
}

TEST(GraphicsPresenter, AResizedTerminalGetsTheWholePageAgain) {
  GraphicsPresenter presenter;
  Page page(2);
  presenter.present(page.frame(), target(GraphicsMethod::Sixel));
  GraphicsTarget larger = target(GraphicsMethod::Sixel);
  larger.cellWidth_px = 12;
  larger.cellHeight_px = 24;
  EXPECT_EQ(sixelImages(presenter.present(page.frame(), larger)),
            (std::vector<std::string>{"\x1b[1;1H960;600"}));
}

}  // namespace
}  // namespace platform::terminal
