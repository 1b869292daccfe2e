#pragma once
// The closing messages of a run, shared by the run form's dispatcher and the tradeoff runs.

namespace locavant {

inline constexpr const char* kExecutionCompleted = "Execution Completed Satisfactorily";
inline constexpr const char* kFatalError = "Fatal Error in execution of algorithm.";
inline constexpr const char* kStoppedByUser = "Program Stopped at User Request";

}  // namespace locavant
