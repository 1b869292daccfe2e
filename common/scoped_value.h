#pragma once
// ScopedValue: sets a variable for the length of a scope and puts its old value back when the
// scope ends, on every exit path. The searches use it for the settings they change while they
// run.
namespace suite {

template <typename T>
class ScopedValue {
 public:
  ScopedValue(T& target, T value) : target_(target), saved_(target) { target_ = value; }
  ~ScopedValue() { target_ = saved_; }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& target_;
  T saved_;
};

}  // namespace suite
