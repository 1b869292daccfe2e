#include "common/quick_sort.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <concepts>
#include <stdexcept>
#include <utility>

namespace suite {
namespace {

// The pivot of a range: the mean of its end keys, computed the way each key type does it.
// Extended and real keys (each in its own precision):
template <std::floating_point Real>
Real Mean(Real a, Real b) {
  Real m = (a + b) / 2;
  // Two huge keys of one sign overflow the sum; the halves cannot, and the pivot must stay
  // between the end keys or the scans run off the range.
  if (std::isinf(m) && std::isfinite(a) && std::isfinite(b)) m = a / 2 + b / 2;
  return m;
}
// Integer keys: summed in 64 bits so that large keys do not wrap; division truncates toward
// zero.
std::int32_t Mean(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>((static_cast<std::int64_t>(a) + b) / 2);
}
// Byte and word keys: summed as unsigned and halved by a shift.
template <std::unsigned_integral Small>
Small Mean(Small a, Small b) {
  static_assert(sizeof(Small) < sizeof(unsigned), "the sum of two keys must not wrap");
  return static_cast<Small>((static_cast<unsigned>(a) + b) >> 1);
}

// Partition lo..hi around the mean of its end keys with strict scans (keys equal to the pivot
// stop both scans and are swapped), then sort lo..j and i..hi in that order. A range that starts
// past `upto` is left as it is: no position up to `upto` depends on it.
template <typename Key>
void Quick_Range(int lo, int hi, std::span<const Key> keys, std::span<Word> index,
                 int upto = INT_MAX) {
  const Key x = Mean(keys[index[lo]], keys[index[hi]]);
  int i = lo;
  int j = hi;
  do {
    while (keys[index[i]] < x) ++i;
    while (keys[index[j]] > x) --j;
    if (j >= i) {
      std::swap(index[i], index[j]);
      ++i;
      --j;
    }
  } while (j >= i);
  if (lo < j) Quick_Range(lo, j, keys, index, upto);
  if (i < hi && i <= upto) Quick_Range(i, hi, keys, index, upto);
}

void Shell_Range(int first, int last, std::span<const std::string> keys, std::span<Word> index) {
  for (int gap = (last - first + 1) / 2; gap > 0; gap /= 2) {
    // The outer loop runs i from gap + 1 whatever first is: for first >= 1 the passes with
    // i < first + gap find j < first and do nothing, so starting at first + gap is the same
    // and also sorts a range that starts at position 0.
    for (int i = first + gap; i <= last; ++i) {
      for (int j = i - gap; j >= first; j -= gap) {
        if (keys[index[j]] > keys[index[j + gap]]) {
          std::swap(index[j], index[j + gap]);
        } else {
          break;
        }
      }
    }
  }
}

// The start of every index sort: false (nothing to do) for an empty range; otherwise the range
// checked against the arrays and index[k] := k for k = first..last.
bool Start_Index(int first, int last, std::size_t key_count, std::span<Word> index) {
  if (last < first) return false;
  if (first < 0 || last > 0xFFFF) throw std::out_of_range("QUICK_SORT: range outside 0..65535");
  const auto need = static_cast<std::size_t>(last) + 1;
  if (index.size() < need) throw std::out_of_range("QUICK_SORT: index array too short");
  if (key_count < need) throw std::out_of_range("QUICK_SORT: key array too short");
  for (int k = first; k <= last; ++k) index[k] = static_cast<Word>(k);
  return true;
}

template <typename Key>
void Quick_Sort_Typed(int first, int last, std::span<const Key> keys, std::span<Word> index) {
  if (Start_Index(first, last, keys.size(), index)) Quick_Range(first, last, keys, index);
}

}  // namespace

SortResult QUICK_SORT(int first, int last, const SortKeys& keys, char letter, std::span<Word> index,
                      Dialogs& dialogs) {
  if (last < first) return SortResult::Sorted;
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'B':
      Quick_Sort_Typed(first, last, keys.bytes, index);
      return SortResult::Sorted;
    case 'E':
      Quick_Sort_Typed(first, last, keys.extendeds, index);
      return SortResult::Sorted;
    case 'I':
    case 'L':
      Quick_Sort_Typed(first, last, keys.ints, index);
      return SortResult::Sorted;
    case 'R':
      Quick_Sort_Typed(first, last, keys.reals, index);
      return SortResult::Sorted;
    case 'S':
      Shell_Sort_Strings(first, last, keys.strings, index);
      return SortResult::Sorted;
    case 'W':
      Quick_Sort_Typed(first, last, keys.words, index);
      return SortResult::Sorted;
    default:
      dialogs.Information(kIncorrectSortType);
      return SortResult::UnknownSortType;
  }
}

void Quick_Sort_Extended(int first, int last, std::span<const Extended> keys,
                         std::span<Word> index) {
  Quick_Sort_Typed(first, last, keys, index);
}

void Quick_Sort_Extended_Prefix(int first, int last, int upto, std::span<const Extended> keys,
                                std::span<Word> index) {
  if (Start_Index(first, last, keys.size(), index)) Quick_Range(first, last, keys, index, upto);
}

void Quick_Sort_Ints(int first, int last, std::span<const std::int32_t> keys,
                     std::span<Word> index) {
  Quick_Sort_Typed(first, last, keys, index);
}

void Shell_Sort_Strings(int first, int last, std::span<const std::string> keys,
                        std::span<Word> index) {
  if (Start_Index(first, last, keys.size(), index)) Shell_Range(first, last, keys, index);
}

}  // namespace suite
