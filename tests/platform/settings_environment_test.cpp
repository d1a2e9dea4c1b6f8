#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings.hpp"

namespace platform {
namespace {

// Sets environment variables for one test and puts the old values back.
class Environment {
 public:
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }
  void set(const std::string& name, const char* value) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) {
      ::setenv(name.c_str(), value, 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Settings, ParseGraphicsMethod) {
  EXPECT_EQ(parseGraphicsMethod("sixel"), GraphicsMethod::Sixel);
  EXPECT_EQ(parseGraphicsMethod("KITTY"), GraphicsMethod::Kitty);
  EXPECT_EQ(parseGraphicsMethod("text"), GraphicsMethod::Text);
  EXPECT_EQ(parseGraphicsMethod("auto"), GraphicsMethod::Auto);
  EXPECT_EQ(parseGraphicsMethod("braille"), GraphicsMethod::Auto);
  EXPECT_EQ(parseGraphicsMethod(""), GraphicsMethod::Auto);
}

TEST(Settings, FromEnvironment) {
  Environment environment;
  environment.set("NUMOLOG_DRIVE_A", "/srv/floppy");
  environment.set("NUMOLOG_DRIVE_B", "disks/b");
  environment.set("NUMOLOG_DRIVE_C", "");
  environment.set("NUMOLOG_PRINTER", "|lpr -P office");
  environment.set("NUMOLOG_GRAPHICS", "kitty");
  environment.set("COLORTERM", "truecolor");

  const Settings settings = Settings::fromEnvironment("numo");
  const std::filesystem::path cwd = std::filesystem::current_path();
  EXPECT_EQ(settings.startDirectory, cwd);
  EXPECT_EQ(settings.drives[0], std::filesystem::path("/srv/floppy"));
  EXPECT_EQ(settings.drives[1], cwd / "disks/b") << "relative to the start directory";
  EXPECT_FALSE(settings.drives[2].has_value()) << "an empty value leaves the drive unset";
  EXPECT_EQ(settings.printer, std::optional<std::string>("|lpr -P office"));
  EXPECT_EQ(settings.graphics, GraphicsMethod::Kitty);
  EXPECT_TRUE(settings.trueColor);
  EXPECT_FALSE(settings.programDirectory.empty());
  EXPECT_TRUE(std::filesystem::exists(settings.programDirectory / "platform_tests"));
}

TEST(Settings, FromEnvironmentDefaults) {
  Environment environment;
  environment.set("NUMOLOG_PRINTER", nullptr);
  environment.set("NUMOLOG_GRAPHICS", nullptr);
  environment.set("NUMOLOG_DRIVE_A", nullptr);
  environment.set("COLORTERM", "xterm");
  const Settings settings = Settings::fromEnvironment("numo");
  EXPECT_FALSE(settings.printer.has_value());
  EXPECT_FALSE(settings.drives[0].has_value());
  EXPECT_EQ(settings.graphics, GraphicsMethod::Auto);
  EXPECT_FALSE(settings.unknownGraphicsSetting.has_value());
  EXPECT_FALSE(settings.trueColor);
}

TEST(Settings, AnUnknownGraphicsValueIsKeptToBeNamed) {
  Environment environment;
  for (const char* known : {"auto", "Sixel", "TEXT"}) {
    environment.set("NUMOLOG_GRAPHICS", known);
    EXPECT_FALSE(Settings::fromEnvironment("numo").unknownGraphicsSetting.has_value()) << known;
  }
  environment.set("NUMOLOG_GRAPHICS", "sixels");
  const Settings settings = Settings::fromEnvironment("numo");
  EXPECT_EQ(settings.graphics, GraphicsMethod::Auto);
  EXPECT_EQ(settings.unknownGraphicsSetting, std::optional<std::string>("sixels"));
}

}  // namespace
}  // namespace platform
