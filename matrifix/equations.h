#pragma once
// The distance equations of the equation form: the twelve values A..L with their ranges and
// display formats, the coverage and scale fields, and applying the equations to the matrix.
#include <optional>
#include <string>

#include "common/distance_transform.h"
#include "common/interaction.h"
#include "common/text_file.h"
#include "matrifix/matrix_state.h"

namespace matrifix {

// One of the twelve values: field k (0..11, letters A..L) is part k % 3 (constant,
// coefficient, exponent) of equation row k / 3.
enum class EquationPart { Constant, Coefficient, Exponent };
struct EquationField {
  char letter;
  int row;
  EquationPart part;
  double low;
  double high;
};
inline constexpr int kEquationFields = 12;
// The field table: constants and coefficients 0 .. 1000000000, exponents -10 .. 10.
const EquationField& Equation_Field(int field);
double& Equation_Value(suite::EquationTable& table, int field);
double Equation_Value(const suite::EquationTable& table, int field);
// "Invalid Parameter Value.  Must have low <= X <= high" (two decimals) when `value` is outside
// the field's range; nothing when it fits.
std::optional<std::string> Equation_Range_Error(int field, double value);
// Field `field` := value when it fits the field's range; otherwise the range message with the
// field's letter ("... (B)") and the field keeps its value.
std::optional<std::string> Set_Equation_Field(suite::EquationTable& table, int field, double value);
// The redisplayed text: constants and coefficients with thousands separators and 3 decimals,
// exponents with 6 decimals.
std::string Equation_Text(int field, double value);

inline constexpr Int32 kScaleDistanceLow = 0;
inline constexpr Int32 kScaleDistanceHigh = 1000000000;
inline constexpr Int32 kCoverageDefault = 10;
// The scale distance as the form shows it (2 decimals).
std::string Scale_Distance_Text(Int32 scale_distance);

// "&Reset All Values": constants 0, coefficients 1, exponents 1; the equations are enabled.
void Reset_All_Values(MatrixState& s);
// Showing the equation form: scaling asked for, equations disabled, every value at its
// default, the scale distance 10000. The coverage distance keeps its value.
void Equation_Form_Show(MatrixState& s);

// Leaving the coverage field with `text` (not empty): a text that is no integer gives 10, and
// when the value written back differs from the text, a beep and the conversion warning; an
// integer beyond 32 bits shows "Error converting data." and keeps the value. The equations are
// enabled either way. Returns the text the field shows.
std::string Enter_Coverage_Distance(MatrixState& s, const std::string& text,
                                    suite::Dialogs& dialogs);

// Step 2 to 5 of applying the equations: every cell transformed by its equation row, the
// scaling reports shown (information), then scaled and rounded half to even. A matrix the
// equations cannot transform (a negative cell) is left as it was after a warning; false then.
bool Transform_Matrix(MatrixState& s, suite::Dialogs& dialogs);

enum class ApplyOutcome {
  NotModified,       // no file name and the user did not want the new distances
  Refused,           // the matrix could not be transformed and is unchanged
  ModifiedNotSaved,  // transformed, no file name
  Written,           // transformed and written
  WriteFailed,       // transformed, the write failed (any old file intact)
};

// "&Quit and Save Changes" of the equation form: the save question, the question about
// computing without a file, the transformation and the write with its report.
ApplyOutcome Apply_Equations(MatrixState& s, suite::Dialogs& dialogs,
                             const suite::WriteFaults* faults = nullptr);

}  // namespace matrifix
