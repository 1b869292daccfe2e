#pragma once
// QUICK_SORT: the one sort routine of the suite. An index sort whose exact treatment of equal
// keys binds: solvers depend on the permutation it produces, not merely on sortedness.
#include <cstdint>
#include <span>
#include <string>

#include "common/interaction.h"
#include "common/types.h"

namespace suite {

// Keys of one of the seven key types. Each view is indexed by item number: key of item k is
// view[k] (so a view covers at least positions first..last).
struct SortKeys {
  std::span<const std::uint8_t> bytes;   // 'B'
  std::span<const Extended> extendeds;   // 'E'
  std::span<const std::int32_t> ints;    // 'I' and 'L'
  std::span<const double> reals;         // 'R'
  std::span<const std::string> strings;  // 'S' (short strings, compared by character code)
  std::span<const std::uint16_t> words;  // 'W'
};

enum class SortResult { Sorted, UnknownSortType };

inline constexpr const char* kIncorrectSortType =
    "*** FATAL ERROR ... INCORRECT SORT TYPE IN QUICK_SORT ***";

// QUICK_SORT(first, last, keys, letter, index): when last >= first sets index[k] := k for
// k = first..last and orders index[first..last] by ascending key with the variant of `letter`
// (upper or lower case). Nothing happens when last < first.
// Letters B, E, I, L, R, W: quick sort with the pivot the mean of the end keys of each range;
// equal keys do not keep their input order. Letter S: Shell sort of strings by character code
// (callers cut their names to 12 characters when they fill the keys).
// An unknown letter shows kIncorrectSortType (information) and returns UnknownSortType: the
// caller must end the program.
// Needs 0 <= first, last <= 65535, and `index` and the letter's key view covering position
// last; otherwise throws std::out_of_range (a programming error).
SortResult QUICK_SORT(int first, int last, const SortKeys& keys, char letter, std::span<Word> index,
                      Dialogs& dialogs);

// Convenience forms for the common key types (no dialog needed: the letter is fixed).
void Quick_Sort_Extended(int first, int last, std::span<const Extended> keys,
                         std::span<Word> index);
// Quick_Sort_Extended up to position `upto`: index[first..upto] as the full sort leaves them (the
// sort's ranges beyond `upto` are not sorted), index[upto + 1..last] the rest in some order.
void Quick_Sort_Extended_Prefix(int first, int last, int upto, std::span<const Extended> keys,
                                std::span<Word> index);
void Quick_Sort_Ints(int first, int last, std::span<const std::int32_t> keys,
                     std::span<Word> index);
void Shell_Sort_Strings(int first, int last, std::span<const std::string> keys,
                        std::span<Word> index);

}  // namespace suite
