/*
 * Twelve equation fields are described by a compile-time table that gives each its letter,
 * equation row, part and allowed range. Equation_Value turns a field index into a reference into
 * the equation table, and the range check, the setter and the display text all read the same table
 * entry. The state helpers set the defaults and flags the equation form relies on, and
 * Enter_Coverage_Distance turns typed text into the coverage distance. Apply_Equations first asks
 * for a file name, then transforms the matrix, and only after a transformation that went through
 * does it write the file or mark the matrix unsaved.
 */
#include "matrifix/equations.h"

#include <array>
#include <limits>

#include "common/convert.h"
#include "common/format.h"
#include "matrifix/matrix_file.h"

namespace matrifix {

namespace {

// Upper bound for constants and coefficients, whose lower bound is 0; exponents use the ±10 pair
// below.
constexpr double kValueHigh = 1000000000.0;
constexpr double kExponentLow = -10.0;
constexpr double kExponentHigh = 10.0;

// The order Constant, Coefficient, Exponent must stay 0, 1, 2, because k % 3 is cast straight to
// the enum. For example, k = 5 gives letter 'F', row 1, part Exponent and range -10..10, while k =
// 3 gives 'D', row 1, Constant and range 0..1000000000.
constexpr std::array<EquationField, kEquationFields> kFields = [] {
  std::array<EquationField, kEquationFields> f{};
  for (int k = 0; k < kEquationFields; ++k) {
    const auto part = static_cast<EquationPart>(k % 3);
    const bool exponent = part == EquationPart::Exponent;
    f[k] = {static_cast<char>('A' + k), k / 3, part, exponent ? kExponentLow : 0.0,
            exponent ? kExponentHigh : kValueHigh};
  }
  return f;
}();

constexpr const char* kConvertWarning =
    "Specified value did not convert correctly... Warning\rDefault value used and shown";

// True for an optional sign followed by digits only.
bool Integer_Syntax(std::string_view t) {
  // A lone sign is stripped to nothing and refused by the empty check. "+12" passes, while "1.5"
  // fails at the '.'.
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.remove_prefix(1);
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

const EquationField& Equation_Field(int field) {
  // std::array::at throws std::out_of_range for an index outside 0..11.
  return kFields.at(field);
}

namespace {

// One template serves both overloads: with a const table, auto& deduces a const reference, which
// the const overload then copies.
template <typename Table>
auto& Value_Of(Table& table, int field) {
  auto& e = table.at(Equation_Field(field).row);
  // Exponent breaks out to the final return, so every path through the switch returns a reference.
  switch (Equation_Field(field).part) {
    case EquationPart::Constant:
      return e.constant;
    case EquationPart::Coefficient:
      return e.coefficient;
    case EquationPart::Exponent:
      break;
  }
  return e.exponent;
}

}  // namespace

double& Equation_Value(suite::EquationTable& table, int field) {
  return Value_Of(table, field);
}

double Equation_Value(const suite::EquationTable& table, int field) {
  return Value_Of(table, field);
}

std::optional<std::string> Equation_Range_Error(int field, double value) {
  const EquationField& f = Equation_Field(field);
  // A NaN fails both comparisons and therefore gets the message.
  if (value >= f.low && value <= f.high) return std::nullopt;
  return "Invalid Parameter Value.  Must have " + suite::Format_Fixed(f.low, 18, 2) +
         " <= X <= " + suite::Format_Fixed(f.high, 18, 2);
}

std::optional<std::string> Set_Equation_Field(suite::EquationTable& table, int field,
                                              double value) {
  if (const auto range = Equation_Range_Error(field, value))
    return *range + " (" + Equation_Field(field).letter + ")";
  Equation_Value(table, field) = value;
  return std::nullopt;
}

std::string Equation_Text(int field, double value) {
  // Exponents use fixed six decimals; constants and coefficients go through Format_Number with
  // three decimals.
  if (Equation_Field(field).part == EquationPart::Exponent)
    return suite::Format_Fixed(value, 18, 6);
  return suite::Format_Number(value, 18, 3);
}

std::string Scale_Distance_Text(Int32 scale_distance) {
  return suite::Format_Fixed(scale_distance, 18, 2);
}

void Reset_All_Values(MatrixState& s) {
  // The same triple Equation_Form_Show uses, but here the equations are enabled, so Reset unlocks
  // the fields without a coverage entry.
  s.EQUATIONS.fill(suite::DistanceEquation{0, 1, 1});
  s.EQUATIONS_ENABLED = true;
}

// The equations stay disabled until a coverage distance is entered, and COVERAGE_DISTANCE itself
// is not touched.
void Equation_Form_Show(MatrixState& s) {
  s.SCALE_DISTANCES = true;
  s.EQUATIONS.fill(suite::DistanceEquation{0, 1, 1});
  s.EQUATIONS_ENABLED = false;
  s.SCALE_DISTANCE = kDefaultScaleDistance;
}

std::string Enter_Coverage_Distance(MatrixState& s, const std::string& text,
                                    suite::Dialogs& dialogs) {
  // Enabled before any parsing, so even a refused entry unlocks the equation fields.
  s.EQUATIONS_ENABLED = true;
  const bool integer = Integer_Syntax(text);
  // Text without integer syntax is never parsed; v stays empty, and kCoverageDefault is used
  // below.
  const auto v = integer ? suite::Text_To_Int(text) : std::nullopt;
  const long long value = v.value_or(0);
  // Integer syntax whose conversion fails or falls outside Int32, such as "99999999999", keeps the
  // old value and returns its text.
  if (integer && (!v.has_value() || value < std::numeric_limits<Int32>::min() ||
                  value > std::numeric_limits<Int32>::max())) {
    dialogs.Information("Error converting data.");
    return std::to_string(s.COVERAGE_DISTANCE);
  }
  // Example: "abc" gives 10. Because "10" differs from "abc", the beep and warning follow.
  s.COVERAGE_DISTANCE = v.has_value() ? static_cast<Int32>(value) : kCoverageDefault;
  const std::string written = std::to_string(s.COVERAGE_DISTANCE);
  // An exact text comparison, so "+5" or "007" also warn, since they are written back as "5" and
  // "7".
  if (written != text) {
    dialogs.Beep();
    dialogs.Warning(kConvertWarning);
  }
  return written;
}

bool Transform_Matrix(MatrixState& s, suite::Dialogs& dialogs) {
  const suite::DistanceTransform t{s.COVERAGE_DISTANCE, s.EQUATIONS, s.SCALE_DISTANCE,
                                   s.SCALE_DISTANCES};
  // The transform gets the current coverage distance, equations, scale distance and scaling flag
  // as one bundle.
  const suite::DistanceTransformResult r =
      suite::Transform_Distances(Matrix_Rows(s), s.Numbnodes, t);
  if (!r.applied) {
    // The refusal text comes from the transform, and the caller reports Refused.
    dialogs.Warning(r.refusal);
    return false;
  }
  for (const std::string& m : r.messages) dialogs.Information(m);
  return true;
}

ApplyOutcome Apply_Equations(MatrixState& s, suite::Dialogs& dialogs,
                             const suite::WriteFaults* faults) {
  // An empty name means no file will be written.
  const std::string name = Ask_Matrix_File_Name(s, dialogs);
  if (name.empty() &&
      !dialogs.Ask_Yes_No(suite::MessageKind::Warning,
                          "No file name specified, so new distances will not be stored\rDo you "
                          "want to compute the new distances anyway?")) {
    dialogs.Warning("<<< Distance matrix not modified and not saved ... WARNING >>>");
    return ApplyOutcome::NotModified;
  }
  // The transform runs before any write, so the file gets the new distances; a refusal skips both
  // the write and the unsaved marking.
  if (!Transform_Matrix(s, dialogs)) return ApplyOutcome::Refused;
  if (name.empty()) {
    dialogs.Warning("<<< Distance matrix modified, but not saved ... WARNING >>>");
    // Marks the matrix as holding changes that no file has.
    s.MATRIX_SAVED = false;
    return ApplyOutcome::ModifiedNotSaved;
  }
  // The write helper's result picks between the two outcomes.
  return Write_And_Report(s, name, dialogs, faults) ? ApplyOutcome::Written
                                                    : ApplyOutcome::WriteFailed;
}

}  // namespace matrifix
