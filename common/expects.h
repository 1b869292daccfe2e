#pragma once
// SUITE_EXPECTS(cond, "what"): a documented precondition of an engine entry point. A caller that
// breaks it has a programming error: std::logic_error in every build (release builds too), with
// the condition's description and where it was checked. Not for the user's mistakes, which are
// answered with a status and a message.
#include <stdexcept>
#include <string>

namespace suite {

[[noreturn]] inline void Expects_Failed(const char* what, const char* file, int line) {
  throw std::logic_error(std::string("precondition failed: ") + what + " (" + file + ":" +
                         std::to_string(line) + ")");
}

}  // namespace suite

#define SUITE_EXPECTS(cond, what) \
  ((cond) ? static_cast<void>(0) : ::suite::Expects_Failed(what, __FILE__, __LINE__))
