// Item 6, 2: a person's name changed, in a table of the two name fields.
#include <vector>

#include "common/field_table.hpp"
#include "common/write_errors.hpp"
#include "formats/record_bytes.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {
namespace {
constexpr std::size_t kNameWidth = 25;
constexpr int kValueColumn = 18;
constexpr int kQuestionRow = 10;
}  // namespace

void Nm2Cnf::renamePerson() {
  const std::optional<ChosenPerson> chosen = choosePerson("Select the person to rename");
  if (!chosen || !mayChangePerson(chosen->person)) return;

  itemScreen("CHANGE THE NAME OF A PERSON");
  std::vector<common::TableField> fields{
      {.label = "First name",
       .row = 5,
       .valueColumn = kValueColumn,
       .width = static_cast<int>(kNameWidth),
       .value = formats::trimRight(chosen->person.name1)},
      {.label = "Second name",
       .row = 7,
       .valueColumn = kValueColumn,
       .width = static_cast<int>(kNameWidth),
       .mayBeBlank = true,
       .value = formats::trimRight(chosen->person.name2)},
  };
  const auto check = [](std::size_t, std::string& typed) {
    return personNameProblem(typed, kNameWidth);
  };
  if (common::editFieldTable(common, fields, check) == common::TableEnd::Left) return;
  formats::personnel::PersonRecord renamed = chosen->person;
  renamed.name1 = fields[0].value;
  renamed.name2 = fields[1].value;
  if (!askYesNo(kQuestionRow, "Call " + fullNameOf(chosen->person) + " " + fullNameOf(renamed) +
                                  " from now on?")) {
    return;
  }

  const bool written = writeUnderLock([&] {
    std::optional<PersonnelImage> people = readPersonnelImage();
    if (!people || !samePerson(*people, chosen->record, chosen->person)) return false;
    people->setPerson(chosen->record, renamed);
    return pc.writeFile(personnelPath(), people->encode());
  });
  if (written) menuMessage = fullNameOf(chosen->person) + " is " + fullNameOf(renamed) + " now";
}

}  // namespace utilities
