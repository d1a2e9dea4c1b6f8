#include "menu/help_screens.hpp"

#include <array>

namespace menu {
namespace {

constexpr std::array<std::string_view, 7> kScreen1{
    "1 - Put In Your Activities and Meals",
    "    This allows you to put in what you have eaten during the ",
    "    course of a day to determine calories and vitamins ingested",
    "    and your activities to determine calories used during any",
    "    given day.",
    "    NOTE: You may do several different days at a time as it will",
    "          allow you to change the date.",
};

constexpr std::array<std::string_view, 6> kScreen2{
    "2 - Analyze the Results",
    "    You may analyze what you have done for any given period of time",
    "    by specifying the start and stop dates for the analysis.  You",
    "    may specify what items/actions you want analyzed and get both",
    "    a screen display in graph form and/or a screen/hardcopy of the",
    "    totals and averages",
};

constexpr std::array<std::string_view, 16> kScreen3{
    "3 - Add Foods to the Food Data Files",
    "      NUMOLOG comes with over 500 food items in its data bases.",
    "    While these are enough to start entering your meals, they",
    "    clearly do not include everyone's favorite food.",
    "    This segment allows you to add individual food items to",
    "    the various food files.  You are limited to 99 foods per",
    "    file, but the option of having 99 potential files will",
    "    allow you to have over 9,000 foods available if desired.",
    "    NOTE: You will require the vitamin and calorie data on each",
    "          item you decide to add.",
    "    It will also allow you to move foods from one file to",
    "    another to build your own commonly used files.",
    "      Many foods are combinations of food items (recipes).  For",
    "    ease of use, NUMOLOG allows you to enter your favorite recipes",
    "    and it will calculate the vitamins and calories associated",
    "    with a single serving.",
};

constexpr std::array<std::string_view, 8> kScreen4{
    "4 - Determine Your Daily Requirements",
    "      This segment will use the RDA AND an internal comparison to",
    "    determine your daily requirements for calories and vitamins",
    "      You will provide information on your height, weight, age,",
    "    gender (sex) and activity level.  This information will be",
    "    used to determine YOUR Basil Metabolic Rate (MBR) which is",
    "    required when calculating how many calories you use for",
    "    your activities.",
};

constexpr std::array<std::string_view, 3> kScreen6{
    "6 - Terminate the Program",
    "    This will terminate the program and return you to the system",
    "    (normal computer start-up) level.",
};

constexpr std::array<std::string_view, 2> kScreen7{
    "7 - Help Section",
    " Information on what each section does",
};

constexpr std::array<std::string_view, 15> kScreen8{
    "8 - Utilities Section",
    "",
    "        Set your data files to zero.  This allows you to remove last",
    "     year's data and start fresh",
    "",
    "        Tells the various program segments where the different data",
    "     files are stored.",
    "        YOU tell it where your files on food, people, etc are located,",
    "     and it stores this information in a small file on the disk.",
    "     If you are using the program on floppy disks, you will need to",
    "     save a copy of this small file on each disk.  You do this by",
    "     1) running the Initialize Configuration (Option 4) and then ",
    "     2) putting the other disks in the drive and running (Option 5)",
    "     the option that stores the current configuration on the primary",
    "     drive (i.e. the one you started the program on, normally A:",
};

constexpr std::array<std::string_view, 8> kScreen8AfterPause{
    "        It will also allow you to determine if you want the files to",
    "     be password protected, change the Master Password, change the",
    "     password and file names of any individual in these files, and",
    "     make specific modifications of any days data on any person.",
    "",
    " WARNING!!!  This program can cause the loss of any and/or all your",
    "     data files if improperly used.  I suggest you store it on a",
    "     seperate disk!",
};

const std::array<DescriptionScreen, 7> kScreens{{
    {1, kScreen1, {}, 3},
    {2, kScreen2, {}, 2},
    {3, kScreen3, {}, 2},
    {4, kScreen4, {}, 2},
    {6, kScreen6, {}, 2},
    {7, kScreen7, {}, 2},
    {8, kScreen8, kScreen8AfterPause, 3},
}};

}  // namespace

std::optional<DescriptionScreen> descriptionScreen(int item) {
  for (const DescriptionScreen& screen : kScreens) {
    if (screen.item == item) return screen;
  }
  return std::nullopt;
}

}  // namespace menu
