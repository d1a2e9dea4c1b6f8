#include "tools/demo_data.hpp"

#include "formats/person_data_file.hpp"
#include "tools/installation_files.hpp"

namespace tools {
namespace {
namespace person_data = formats::person_data;

void putItems(formats::RecordFile& image, int n, const ItemValues& values) {
  person_data::FieldRecord record;
  for (int field = 1; field <= kItemCount; ++field) record.field[field] = values[field];
  image.put(static_cast<std::size_t>(n), record.encode());
}

}  // namespace

const std::array<DemoPerson, 2>& demoPersons() {
  static const std::array<DemoPerson, 2> persons{{
      {"ALEX",
       "SAMPLE",
       "ALEX",
       "DEMO",
       1987,
       192,
       178,
       2350,
       2900,
       1500,
       &officeRoutine(),
       {0,    2500, 1850, 192,  178,  70, 80, 25, 30, 20, 300, 320, 1000,
        1000, 12,   3500, 2400, 5000, 2,  2,  20, 90, 30, 400, 400},
       {0,   2700, 1850, 192,  175,  56, 90, 30, 33, 27, 300, 300, 800,
        800, 10,   3500, 2400, 5000, 1,  2,  19, 60, 25, 350, 400}},
      {"KIM",
       "EXAMPLE",
       "KIM",
       "",
       2024,
       138,
       141,
       1850,
       2150,
       1000,
       &homeRoutine(),
       {0,    1900, 1400, 138,  135,  55, 60, 20, 22, 18, 300, 250, 1200,
        1000, 18,   3000, 2000, 4000, 1,  1,  14, 75, 25, 310, 400},
       {0,   2000, 1400, 138,  130,  46, 65, 22, 24, 20, 300, 260, 800,
        800, 18,   3500, 2400, 4000, 1,  1,  13, 60, 25, 280, 400}},
  }};
  return persons;
}

formats::RecordFile demoPersonData(const DemoPerson& person, int year,
                                   const std::vector<person_data::FieldRecord>& days) {
  formats::RecordFile image = newPersonDataImage(year);
  for (std::size_t n = 0; n < days.size(); ++n) image.put(n + 1, days[n].encode());
  putItems(image, person_data::kManualRecord, person.manual);
  putItems(image, person_data::kRdaRecord, person.rda);
  return image;
}

}  // namespace tools
