// nm2-data requirements compute: the daily requirements computed from a
// person's height, weight, age, sex and activity level, printed, and with
// --write put into the person's data file as the requirements section puts
// them (the RDA record 371 and its inputs, record 368).
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

#include "common/item_labels.hpp"
#include "formats/requirement_inputs_record.hpp"
#include "nutrition/activity_factors.hpp"
#include "nutrition/input_ranges.hpp"
#include "nutrition/requirement_basis.hpp"
#include "nutrition/requirement_records.hpp"
#include "tools/body_measures.hpp"
#include "tools/commands.hpp"
#include "tools/person_access.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {
namespace person_data = formats::person_data;
using nutrition::WeightUnit;

constexpr std::string_view kHelp =
    R"(usage: nm2-data requirements compute --sex F|M --age N --height 180cm|71in
         --weight 80kg|176lb --activity LEVEL [--pregnant|--lactating]
         [--method mifflin|harris] [--write DIR PERSON [--force]]
Computes a person's daily requirements and prints one line per item: its
label as the reports show it, its value as a requirement record holds it (a
whole number, halves rounded to even; weights in the unit of --weight), and
where the value comes from.

  --sex F|M            female or male
  --age N              whole years, 19 to 100: the adult ages the resting
                       metabolic rate equations are used for
  --height H           a number and its unit, 180cm or 71in (decimals allowed:
                       70.5in), from 140 to 220 cm (55.2 to 86.6 in)
  --weight W           80kg or 176lb, from 35 to 250 kg (77.2 to 551.1 lb)
  --activity LEVEL     one of these; the calorie needs are the resting
                       metabolic rate times its factor:
)";

constexpr std::string_view kHelpEnd =
    R"(  --pregnant           the reference intakes of pregnancy (women to 50 years)
  --lactating          the reference intakes of lactation (women to 50 years)
  --method M           the resting metabolic rate by mifflin (Mifflin-St Jeor,
                       the default) or harris (Harris-Benedict as revised by
                       Roza and Shizgal)
  --write DIR PERSON   also write the values into the data file of PERSON as
                       the requirements section does: the RDA requirements,
                       with the weights in the installation's unit, and what
                       they were computed from. The manual requirements stay
                       as they are. PERSON and the password are as for import.
  --force              replace RDA requirements that are already set

docs/requirements.md names every equation, table and guideline used.

exit status: 0 computed (and written), 1 an error in the files (nothing
written), 2 a wrong command line or a value outside the ranges above.
)";

std::string help() {
  std::string text(kHelp);
  constexpr std::size_t kKeywordWidth = 14;
  constexpr int kFactorWidth = 7;
  for (const auto& level : nutrition::kActivityLevels) {
    std::ostringstream line;
    line << "    " << std::left << std::setw(kKeywordWidth) << level.keyword << "x "
         << std::setw(kFactorWidth) << level.factor << level.description << '\n';
    text += line.str();
  }
  return text + std::string(kHelpEnd);
}

// What the command line asks for, checked.
struct Request {
  nutrition::RequirementInputs inputs;
  nutrition::HeightUnit heightUnit = nutrition::HeightUnit::Centimetres;
  WeightUnit weightUnit = WeightUnit::Kilograms;
};

std::string required(const Arguments& args, std::string_view name) {
  const auto value = args.value(name);
  if (!value) {
    throw UsageError("--" + std::string(name) + " is needed");
  }
  return *value;
}

nutrition::Sex sexValue(std::string_view text) {
  if (equalsIgnoringCase(text, "F") || equalsIgnoringCase(text, "female")) {
    return nutrition::Sex::Female;
  }
  if (equalsIgnoringCase(text, "M") || equalsIgnoringCase(text, "male")) {
    return nutrition::Sex::Male;
  }
  throw UsageError("--sex " + inQuotes(text) + ": give F or M");
}

int ageValue(std::string_view text) {
  constexpr long long kMostYears = 1000;
  const auto age = parseWholeNumber(text);
  if (!age || *age < 0 || *age > kMostYears) {
    throw UsageError("--age " + inQuotes(text) + ": give the age in whole years");
  }
  return static_cast<int>(*age);
}

nutrition::ActivityLevel activityValue(std::string_view text) {
  std::string keywords;
  for (const auto& level : nutrition::kActivityLevels) {
    if (equalsIgnoringCase(text, level.keyword)) {
      return level.level;
    }
    keywords += (keywords.empty() ? "" : ", ") + std::string(level.keyword);
  }
  throw UsageError("--activity " + inQuotes(text) + ": give one of " + keywords);
}

nutrition::RmrMethod methodValue(std::string_view text) {
  if (equalsIgnoringCase(text, "mifflin")) {
    return nutrition::RmrMethod::MifflinStJeor;
  }
  if (equalsIgnoringCase(text, "harris")) {
    return nutrition::RmrMethod::HarrisBenedict;
  }
  throw UsageError("--method " + inQuotes(text) + ": give mifflin or harris");
}

nutrition::LifeStage lifeStageValue(const Arguments& args) {
  if (args.has("pregnant") && args.has("lactating")) {
    throw UsageError("give --pregnant or --lactating, not both");
  }
  if (args.has("pregnant")) {
    return nutrition::LifeStage::Pregnant;
  }
  if (args.has("lactating")) {
    return nutrition::LifeStage::Lactating;
  }
  return nutrition::LifeStage::None;
}

// Throws UsageError for a missing or malformed option and for a value the
// computation refuses, with the range in the unit it was given in.
Request requestOf(const Arguments& args) {
  Request request;
  nutrition::RequirementInputs& inputs = request.inputs;
  inputs.sex = sexValue(required(args, "sex"));
  inputs.age_years = ageValue(required(args, "age"));
  const HeightValue height = heightValue(required(args, "height"), "--height");
  const WeightValue weight = weightValue(required(args, "weight"), "--weight");
  inputs.height_cm = height.height_cm;
  inputs.weight_kg = weight.weight_kg;
  request.heightUnit = height.unit;
  request.weightUnit = weight.unit;
  inputs.activity = activityValue(required(args, "activity"));
  inputs.lifeStage = lifeStageValue(args);
  inputs.method = methodValue(args.value("method").value_or("mifflin"));
  if (auto refusal = nutrition::refusalOf(inputs, request.heightUnit, request.weightUnit)) {
    throw UsageError(*refusal);
  }
  return request;
}

std::int16_t recordValue(std::int64_t milli) {
  return formats::recordValueOfMilli(milli).value;
}

void printRequirements(std::ostream& out, const nutrition::DailyRequirements& requirements,
                       WeightUnit weightUnit) {
  constexpr int kLabelWidth = 28;
  constexpr int kValueWidth = 6;
  const auto amounts = nutrition::slotAmounts(requirements, weightUnit);
  for (int k = 1; k <= nutrition::slot::kCount; ++k) {
    std::string basis = nutrition::basisText(requirements, k);
    if (k == nutrition::slot::kCurrentWeight || k == nutrition::slot::kIdealWeight) {
      basis.insert(0, std::string(nutrition::unitText(weightUnit)) + ", ");
    }
    out << std::left << std::setw(kLabelWidth) << common::kItemLabels[std::size_t(k - 1)]
        << std::right << std::setw(kValueWidth) << recordValue(amounts[std::size_t(k)]) << "  "
        << basis << '\n';
  }
}

bool holdsItems(const person_data::FieldRecord& record) {
  for (int k = 1; k <= person_data::kItemCount; ++k) {
    if (record.field[std::size_t(k)] != 0) {
      return true;
    }
  }
  return false;
}

struct WrittenRequirements {
  std::string dataDosPath;
  WeightUnit weightUnit;
  person_data::FieldRecord rda;
  bool manualIsZero;
};

// The read-modify-write of the person's data file: records 371 and 368
// replaced, every other byte kept, the file written whole under a
// temporary name and renamed, under the installation lock.
WrittenRequirements writeRequirements(const std::string& directory, std::string_view person,
                                      ToolEnvironment& env,
                                      const nutrition::DailyRequirements& requirements,
                                      bool replace) {
  PersonAccess access(directory, person, env);
  access.lockForChange(env.err);
  // Requirements belong to no year, but nothing goes into a damaged file.
  claimDataYear(access.data.image, access.dataDosPath(), std::nullopt);
  formats::RecordFile& image = access.data.image;
  const auto rdaBefore = person_data::FieldRecord::decode(image.record(person_data::kRdaRecord));
  const auto inputsBefore = person_data::RequirementInputsRecord::decode(
      image.record(person_data::kRequirementInputsRecord));
  if ((holdsItems(rdaBefore) || !inputsBefore.isBlank()) && !replace) {
    throw DataError("the RDA requirements of " + access.dataDosPath() +
                    " are already set (--force replaces them)");
  }
  WrittenRequirements written;
  written.dataDosPath = access.dataDosPath();
  written.weightUnit = access.config.person.settings().weight;
  written.rda = nutrition::requirementRecord(requirements, written.weightUnit, rdaBefore);
  const nutrition::ComputationDay today{env.today.year, env.today.month, env.today.day};
  image.put(person_data::kRdaRecord, written.rda.encode());
  image.put(person_data::kRequirementInputsRecord,
            nutrition::inputsRecord(requirements.inputs, today).encode());
  access.writeData(env.writeFaults);
  written.manualIsZero =
      !holdsItems(person_data::FieldRecord::decode(image.record(person_data::kManualRecord)));
  return written;
}

void reportWritten(const WrittenRequirements& written, WeightUnit givenUnit, ToolEnvironment& env) {
  env.out << "wrote the RDA requirements and what they were computed from into "
          << written.dataDosPath << '\n';
  if (written.weightUnit != givenUnit) {
    env.out << "the weights are written in " << nutrition::unitText(written.weightUnit)
            << ", the installation's unit: Current Weight "
            << written.rda.field[nutrition::slot::kCurrentWeight] << ", Ideal Weight "
            << written.rda.field[nutrition::slot::kIdealWeight] << '\n';
  }
  if (written.manualIsZero) {
    env.err << "note: the person's manual requirements are all 0, so the reports' Manual "
               "column shows zeros until they are set ('nm2-data requirements DIR PERSON "
               "FILE.csv', or the requirements section, which offers the computed values)\n";
  }
}

int runCompute(const Arguments& args, ToolEnvironment& env) {
  const auto directory = args.value("write");
  if (directory) {
    args.expectPositionals({"PERSON"});
  } else {
    args.expectPositionals({});
    if (args.has("force")) {
      throw UsageError("--force goes with --write");
    }
  }
  const Request request = requestOf(args);
  const auto requirements = nutrition::computeDailyRequirements(request.inputs);
  printRequirements(env.out, requirements, request.weightUnit);
  if (directory) {
    const auto written =
        writeRequirements(*directory, args.positionals()[0], env, requirements, args.has("force"));
    reportWritten(written, request.weightUnit, env);
  }
  return kExitOk;
}

}  // namespace

const Command& requirementsComputeCommand() {
  static const std::string text = help();
  static const Command command{"requirements compute",
                               "compute a person's daily requirements (and --write them)",
                               text,
                               {{"sex", "age", "height", "weight", "activity", "method", "write"},
                                {"pregnant", "lactating", "force"}},
                               runCompute};
  return command;
}

}  // namespace tools
