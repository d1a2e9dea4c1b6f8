// Item 2: the daily requirements computed from the person's inputs, shown,
// and on confirmation written as the RDA record with its inputs; then the
// copy into the manual record offered.
#include <array>
#include <string>

#include "common/text_colours.hpp"
#include "nutrition/daily_requirements.hpp"
#include "requirements/computed_screen.hpp"
#include "requirements/inputs_form.hpp"
#include "requirements/nm2_req.hpp"
#include "requirements/screen_parts.hpp"

namespace requirements {
namespace person_data = formats::person_data;

namespace {
constexpr int kLastMonth = 12;
// DATE$ is "mm-dd-yyyy".
constexpr std::size_t kMonthAt = 0;
constexpr std::size_t kDayAt = 3;
constexpr std::size_t kYearAt = 6;
constexpr std::size_t kTwoDigits = 2;
constexpr std::size_t kFourDigits = 4;
}  // namespace

void Nm2Req::computeRequirements() {
  if (!readRequirements()) {
    return;
  }
  const auto stored = nutrition::storedInputsOf(requirements.inputs);
  InputsForm form(common, installation, "Daily requirements of " + personName(),
                  lastComputationNote(stored), FormValues::of(stored));
  // N at the question goes back to the form, with the values as typed.
  for (;;) {
    const auto inputs = form.run();
    if (!inputs) {
      return;
    }
    const auto computed = nutrition::computeDailyRequirements(*inputs);
    const person_data::FieldRecord rda =
        nutrition::requirementRecord(computed, installation.weight, requirements.rda);
    showComputedRequirements(common, "Daily requirements computed for " + personName(),
                             inputsSummary(*inputs, installation), rda, installation);
    if (!askYesNo(common, kComputedQuestionRow, "Write these as your RDA requirements")) {
      continue;
    }

    const std::array<RecordChange, 2> changes{
        {{person_data::kRdaRecord, rda.encode()},
         {person_data::kRequirementInputsRecord,
          nutrition::inputsRecord(*inputs, today()).encode()}}};
    if (!writeRecords(changes)) {
      return;
    }
    statusMessage = "RDA requirements written into " + dataFileName();
    offerManualCopy(rda);
    return;
  }
}

void Nm2Req::offerManualCopy(const person_data::FieldRecord& rda) {
  clearStatus(common);
  common.showStatus(statusMessage);
  blankRow(pc, kComputedNoteRow);
  if (!holdsItems(requirements.manual)) {
    pc.print("Your Manual requirements are not set yet.");
  }
  if (askYesNo(common, kComputedQuestionRow,
               "Copy them into your Manual requirements, to change them there")) {
    editManualRequirements(rda, "A copy of the RDA requirements: change what you want");
  }
}

std::string Nm2Req::lastComputationNote(
    const std::optional<nutrition::StoredInputs>& stored) const {
  if (!stored) {
    return "Not computed before: type each value, then press F10";
  }
  const std::string date = computationDateText(stored->computedOn);
  if (date.empty()) {
    return "Computed before from the values below";
  }
  return "Computed on" + date + " from the values below";
}

std::string Nm2Req::computationDateText(const nutrition::ComputationDay& day) const {
  if (day.month < 1 || day.month > kLastMonth || day.day < 1 || day.year < 1) {
    return {};
  }
  return " " + std::to_string(day.day) + " " + common.monthName[day.month] + " " +
         std::to_string(day.year);
}

nutrition::ComputationDay Nm2Req::today() {
  const std::string date = pc.date();
  const auto part = [&date](std::size_t at, std::size_t length) {
    return std::stoi(date.substr(at, length));
  };
  return {part(kYearAt, kFourDigits), part(kMonthAt, kTwoDigits), part(kDayAt, kTwoDigits)};
}

}  // namespace requirements
