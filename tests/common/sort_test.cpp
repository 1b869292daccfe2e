#include "common/quick_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/random.h"
#include "common/recording.h"

namespace suite {
namespace {

// Keys of every numeric type built from the same values; position 0 is unused (items 1..n).
struct AllKeys {
  std::vector<std::uint8_t> bytes;
  std::vector<Extended> extendeds;
  std::vector<std::int32_t> ints;
  std::vector<double> reals;
  std::vector<std::string> strings;
  std::vector<std::uint16_t> words;

  explicit AllKeys(const std::vector<int>& values) {
    bytes.push_back(0);
    extendeds.push_back(0);
    ints.push_back(0);
    reals.push_back(0);
    strings.emplace_back();
    words.push_back(0);
    for (int v : values) {
      bytes.push_back(static_cast<std::uint8_t>(v));
      extendeds.push_back(v);
      ints.push_back(v);
      reals.push_back(v);
      strings.push_back(std::to_string(v));
      words.push_back(static_cast<std::uint16_t>(v));
    }
  }
  SortKeys View() const { return {bytes, extendeds, ints, reals, strings, words}; }
};

// Sorts items 1..n and returns index[1..n].
std::vector<int> Sort_Order(const std::vector<int>& values, char letter) {
  AllKeys keys(values);
  std::vector<Word> index(values.size() + 1, 0);
  RecordingDialogs dialogs;
  const int n = static_cast<int>(values.size());
  EXPECT_EQ(QUICK_SORT(1, n, keys.View(), letter, index, dialogs), SortResult::Sorted);
  EXPECT_TRUE(dialogs.log.empty());
  return std::vector<int>(index.begin() + 1, index.end());
}

TEST(QuickSort, ExactPermutationsByKeyType) {
  // The pivot is the mean of the end keys in the key's own arithmetic: a real mean for E and R,
  // an integer mean truncated toward zero for I and L, a shifted sum for W and B. Equal keys
  // stop both scans and are swapped, so their input order is not kept.
  struct Case {
    std::vector<int> keys;
    const char* letters;
    std::vector<int> order;
  };
  const std::vector<Case> cases = {
      {{7}, "BEILRW", {1}},
      {{3, 1, 2}, "BEILRW", {2, 3, 1}},
      {{5, 5, 5}, "BEILRW", {3, 2, 1}},
      {{2, 1, 2, 1}, "ER", {2, 4, 1, 3}},
      {{2, 1, 2, 1}, "BILW", {4, 2, 1, 3}},
      {{-1, -1, -2}, "ER", {3, 1, 2}},
      {{-1, -1, -2}, "IL", {3, 2, 1}},  // (-3) / 2 truncates to -1, not -2
      {{0, -1, 0, -1}, "IL", {2, 4, 3, 1}},
      {{4, 0, 4, 2, 0, 2, 4}, "BEILRW", {2, 5, 4, 6, 7, 1, 3}},
  };
  for (std::size_t n = 0; n < cases.size(); ++n) {
    for (const char* l = cases[n].letters; *l; ++l) {
      EXPECT_EQ(Sort_Order(cases[n].keys, *l), cases[n].order) << "case " << n << " letter " << *l;
    }
  }
}

TEST(QuickSort, LetterCaseAndUnknownLetter) {
  const std::vector<int> values = {2, 1, 2, 1};
  for (char l : std::string("beilrsw")) {
    EXPECT_EQ(Sort_Order(values, l), Sort_Order(values, static_cast<char>(l - 'a' + 'A'))) << l;
  }

  AllKeys keys(values);
  std::vector<Word> index(5, 0);
  RecordingDialogs dialogs;
  EXPECT_EQ(QUICK_SORT(1, 4, keys.View(), 'X', index, dialogs), SortResult::UnknownSortType);
  ASSERT_EQ(dialogs.log.size(), 1u);
  EXPECT_EQ(dialogs.log[0],
            (LoggedMessage{MessageKind::Information,
                           "*** FATAL ERROR ... INCORRECT SORT TYPE IN QUICK_SORT ***"}));
}

TEST(QuickSort, EmptyRangeLeavesIndexAlone) {
  AllKeys keys({3, 1, 2});
  std::vector<Word> index = {9, 9, 9, 9};
  RecordingDialogs dialogs;
  for (char l : std::string("BEILRSW")) {
    EXPECT_EQ(QUICK_SORT(3, 2, keys.View(), l, index, dialogs), SortResult::Sorted);
  }
  Quick_Sort_Extended(2, 1, keys.extendeds, index);
  EXPECT_EQ(index, (std::vector<Word>{9, 9, 9, 9}));
  EXPECT_TRUE(dialogs.log.empty());
}

// Checks that index[first..last] is a permutation of first..last in ascending key order and
// that positions outside the range were not touched.
template <typename Key>
void Expect_Sorted_Permutation(const std::vector<Key>& keys, const std::vector<Word>& index,
                               int first, int last, Word untouched) {
  std::vector<int> items;
  for (int p = first; p <= last; ++p) items.push_back(index[p]);
  for (int p = first + 1; p <= last; ++p) EXPECT_FALSE(keys[index[p]] < keys[index[p - 1]]) << p;
  std::sort(items.begin(), items.end());
  for (int p = first; p <= last; ++p) EXPECT_EQ(items[p - first], p);
  for (int p = 0; p < static_cast<int>(index.size()); ++p) {
    if (p < first || p > last) {
      EXPECT_EQ(index[p], untouched) << p;
    }
  }
}

TEST(QuickSort, RandomKeysOfEveryTypeComeOutSorted) {
  Random rng;
  rng.seed = 12345;
  for (int round = 0; round < 40; ++round) {
    const int n = 1 + static_cast<int>(rng.Below(300));
    const int first = static_cast<int>(rng.Below(3));  // 0, 1 or 2
    const int last = first + n - 1;
    // Few distinct values in half of the rounds, so that ties are everywhere.
    const std::uint32_t spread = round % 2 ? 5 : 60000;
    std::vector<int> values(static_cast<std::size_t>(last) + 2);
    for (auto& v : values) v = static_cast<int>(rng.Below(spread)) - (round % 4 < 2 ? 0 : 2);
    AllKeys keys(values);  // item k has key values[k - 1]; position 0 is filler
    for (char l : std::string("BEILRSW")) {
      std::vector<Word> index(values.size() + 3, 7777);
      RecordingDialogs dialogs;
      ASSERT_EQ(QUICK_SORT(first, last, keys.View(), l, index, dialogs), SortResult::Sorted);
      SCOPED_TRACE(std::string("letter ") + l + " round " + std::to_string(round));
      switch (l) {
        case 'B':
          Expect_Sorted_Permutation(keys.bytes, index, first, last, 7777);
          break;
        case 'E':
          Expect_Sorted_Permutation(keys.extendeds, index, first, last, 7777);
          break;
        case 'I':
        case 'L':
          Expect_Sorted_Permutation(keys.ints, index, first, last, 7777);
          break;
        case 'R':
          Expect_Sorted_Permutation(keys.reals, index, first, last, 7777);
          break;
        case 'S':
          Expect_Sorted_Permutation(keys.strings, index, first, last, 7777);
          break;
        case 'W':
          Expect_Sorted_Permutation(keys.words, index, first, last, 7777);
          break;
      }
    }
  }
}

TEST(QuickSort, ExtremeKeysStayInsideTheRange) {
  // The mean of two huge keys must not overflow: the pivot would lie beyond every key and the
  // scans would leave the range.
  const std::vector<Extended> big_e = {0, LDBL_MAX, 1, LDBL_MAX, -LDBL_MAX, LDBL_MAX};
  const std::vector<std::int32_t> big_i = {0, INT32_MAX, 1, INT32_MAX, INT32_MIN, INT32_MAX};
  const std::vector<std::int32_t> small_i = {0, INT32_MIN, -1, INT32_MIN, INT32_MAX, INT32_MIN};
  std::vector<Word> index(6, 0);
  Quick_Sort_Extended(1, 5, big_e, index);
  Expect_Sorted_Permutation(big_e, index, 1, 5, 0);
  Quick_Sort_Ints(1, 5, big_i, index);
  Expect_Sorted_Permutation(big_i, index, 1, 5, 0);
  Quick_Sort_Ints(1, 5, small_i, index);
  Expect_Sorted_Permutation(small_i, index, 1, 5, 0);

  const std::vector<double> big_r = {0, DBL_MAX, 1, DBL_MAX, -DBL_MAX, DBL_MAX};
  const std::vector<std::uint16_t> big_w = {0, 65535, 1, 65535, 0, 65535};
  const std::vector<std::uint8_t> big_b = {0, 255, 1, 255, 0, 255};
  SortKeys keys;
  keys.reals = big_r;
  keys.words = big_w;
  keys.bytes = big_b;
  RecordingDialogs dialogs;
  ASSERT_EQ(QUICK_SORT(1, 5, keys, 'R', index, dialogs), SortResult::Sorted);
  Expect_Sorted_Permutation(big_r, index, 1, 5, 0);
  ASSERT_EQ(QUICK_SORT(1, 5, keys, 'W', index, dialogs), SortResult::Sorted);
  Expect_Sorted_Permutation(big_w, index, 1, 5, 0);
  ASSERT_EQ(QUICK_SORT(1, 5, keys, 'B', index, dialogs), SortResult::Sorted);
  Expect_Sorted_Permutation(big_b, index, 1, 5, 0);
}

TEST(QuickSort, ShortArraysAreProgrammingErrors) {
  const std::vector<Extended> keys = {0, 3, 1, 2};
  std::vector<Word> index(3, 0);  // positions 0..2 only
  EXPECT_THROW(Quick_Sort_Extended(1, 3, keys, index), std::out_of_range);
  std::vector<Word> long_index(10, 0);
  EXPECT_THROW(Quick_Sort_Extended(1, 4, keys, long_index), std::out_of_range);
  RecordingDialogs dialogs;
  EXPECT_THROW(QUICK_SORT(1, 3, SortKeys{}, 'W', long_index, dialogs), std::out_of_range);
}

TEST(ShellSort, OrdersStringsByCharacterCode) {
  // Item k has key keys[k]; a prefix sorts before the longer string; bytes compare unsigned.
  struct Case {
    int first;
    std::vector<std::string> keys;  // position 0 included
    std::vector<int> order;         // index[first..last]
  };
  const std::vector<Case> cases = {
      {1, {"", "B", "AB", "A"}, {3, 2, 1}},
      {1, {"", "b", "a", "b", "a"}, {2, 4, 1, 3}},
      {1, {"", "z", "\xE9t\xE9", "Z", "a"}, {3, 4, 1, 2}},
      {1, {"", "ONLY"}, {1}},
      {3, {"x", "x", "x", "D", "C", "B", "A", "E"}, {6, 5, 4, 3, 7}},
      {0, {"B", "A"}, {1, 0}},
      {0, {"C", "B", "A", "A"}, {2, 3, 1, 0}},
  };
  for (const auto& c : cases) {
    const int last = static_cast<int>(c.keys.size()) - 1;
    std::vector<Word> index(c.keys.size(), 0);
    Shell_Sort_Strings(c.first, last, c.keys, index);
    EXPECT_EQ(std::vector<int>(index.begin() + c.first, index.end()), c.order)
        << "first " << c.first << " key " << c.keys[static_cast<std::size_t>(c.first)];
  }
}

}  // namespace
}  // namespace suite
