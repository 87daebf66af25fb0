#pragma once
// Reading the five typed parameters: convert, store, correct, report.

#include <functional>
#include <string>

#include "prism_state.h"

namespace tolmek {

// The texts of the five fields, as typed.
struct ParameterTexts {
  std::string angleStep = "1";
  std::string tickInterval = "10";
  std::string radius = "50";
  std::string sideCount = "4";
  std::string height = "150";
};

// Where each correction's message goes: the window shows it in a box.
using CorrectionSink = std::function<void(const std::string& message)>;

// The context the messages are marked for translation under: the window
// looks each one up there by its text.
inline constexpr const char* kCorrectionsContext = "tolmek::ReadParameters";

// Reads the fields in the order angle step, tick interval, radius, side count,
// height. Each value is converted and stored; an out-of-range value is then
// replaced by its bound and showMessage is called with its message before the
// next field is read (so whatever runs while a message is shown sees only
// corrected values). A text that is not a number throws ConversionError: the
// fields read before it keep their new values, it and the later ones their old.
void ReadParameters(const ParameterTexts& texts, PrismInputs& state, const CorrectionSink& showMessage);

}  // namespace tolmek
