/*
 * Fills the integer inputs from their texts by walking a table whose rows pair a text member with
 * an input member and up to two bounds. ReadParameters treats the rows alike, so a new field is a
 * new row, not a new branch. Row order matters: it decides which inputs are already stored when a
 * conversion throws or a message is shown.
 */
#include "parameter_input.h"

#include <cstdint>
#include <optional>

#include "int_conversion.h"
#include "translatable.h"

namespace tolmek {

namespace {

struct Bound {
  std::int32_t limit;
  // Untranslated text, handed to the sink as it stands.
  const char* message;
};

struct Field {
  // Pointers to members, so one constant table serves whichever texts and state a call passes.
  std::string ParameterTexts::*text;
  std::int32_t PrismInputs::*variable;
  std::optional<Bound> lower;  // values below the limit become the limit
  std::optional<Bound> upper;  // values above the limit become the limit
};

// In reading order. The bounds themselves are accepted, whatever the messages say.
// The messages are translated under kCorrectionsContext.
const Field kFields[] = {
    {&ParameterTexts::angleStep, &PrismInputs::AngleStep,
     Bound{1, TOLMEK_TRANSLATE_NOOP("tolmek::ReadParameters",
                                    "Uhol otacania musi byt vetcsi ako 0, uhol bol nastaveny na 1")},
     Bound{360, TOLMEK_TRANSLATE_NOOP("tolmek::ReadParameters",
                                      "Uhol otacania musi byt mensi ako 361, uhol bol nastaveny na 360")}},
    {&ParameterTexts::tickInterval, &PrismInputs::TickInterval,
     Bound{10, TOLMEK_TRANSLATE_NOOP("tolmek::ReadParameters",
                                     "Rychlost otacania musi byt vetcsia ako 10, rychlost bola nastavena na 10")},
     std::nullopt},
    {&ParameterTexts::radius, &PrismInputs::Radius,
     Bound{20, TOLMEK_TRANSLATE_NOOP("tolmek::ReadParameters",
                                     "Polomer musi byt vetcsi ako 20, polomer je nastaveny na 20")}, std::nullopt},
    {&ParameterTexts::sideCount, &PrismInputs::SideCount,
     Bound{4, TOLMEK_TRANSLATE_NOOP("tolmek::ReadParameters",
                                    "Pocet stran Tolmeka musi byt vetcsi ako 4, pocet stran Tomleka je nastaveny na 4")},
     std::nullopt},
    {&ParameterTexts::height, &PrismInputs::PrismHeight,
     Bound{150, TOLMEK_TRANSLATE_NOOP("tolmek::ReadParameters",
                                      "Vyska musi byt vetcsia ako 150, vyska je nastaveny na 150")}, std::nullopt},
};

}  // namespace

void ReadParameters(const ParameterTexts& texts, PrismInputs& state, const CorrectionSink& showMessage) {
  for (const Field& field : kFields) {
    std::int32_t& variable = state.*field.variable;
    // The conversion runs before the assignment, so a throw leaves this input unwritten.
    variable = ParseInt32(texts.*field.text);
    // An empty bound skips its test. One correction per field at most: an angle step of 0 becomes
    // 1, 400 becomes 360, and 360 passes without a message.
    if (field.lower && variable < field.lower->limit) {
      variable = field.lower->limit;
      showMessage(field.lower->message);
    } else if (field.upper && variable > field.upper->limit) {
      variable = field.upper->limit;
      showMessage(field.upper->message);
    }
  }
}

}  // namespace tolmek
