// The numeric conversions every reader and form field goes through: real and integer text,
// node and distance lines, and the form fields' integer and real rules.
#include <string>

#include "common/convert.h"
#include "common/distance_file.h"
#include "common/node_file.h"
#include "tests/fuzz/fuzz_input.h"
#include "ui/field_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzz::Bytes(data, size));
  (void)suite::Text_To_Float(text);
  (void)suite::Text_To_Int(text);
  (void)suite::Parse_Distance_Line(text);
  suite::NodeFieldError error;
  for (const auto kind : {suite::NodeKind::Demand, suite::NodeKind::ExtraSite})
    (void)suite::Parse_Node_Line(text, kind, 0.25, true, &error);
  const ui::FieldCheck i = ui::Check_Integer_Field(text, -5, 300, 7);
  if (i.outcome == ui::FieldCheck::Outcome::Accepted && (i.value < -5 || i.value > 300))
    __builtin_trap();
  const ui::FieldCheck r = ui::Check_Real_Field(text, 0, 1);
  if (r.outcome == ui::FieldCheck::Outcome::Accepted && (r.value < 0 || r.value > 1))
    __builtin_trap();
  return 0;
}
