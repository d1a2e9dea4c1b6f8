// Tables counted from 1, as the programs count months, weekdays, items and
// records: OneBasedArray holds entries 1 to N, with no slot 0 to leave
// unused or to fill by mistake, and OneBasedSpan is a view of such a
// table. Every access is checked: an index outside 1..N is a fault of the
// program, and it stops with std::out_of_range rather than reading or
// writing next to the table.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace common {

namespace one_based_detail {
[[noreturn]] inline void outOfRange(long long index, std::size_t last) {
  throw std::out_of_range("index " + std::to_string(index) + " outside 1.." + std::to_string(last));
}

// The position in the underlying storage of entry `index` of a table of
// `last` entries.
template <std::integral Index>
constexpr std::size_t slotOf(Index index, std::size_t last) {
  const auto wide = static_cast<long long>(index);
  if (wide < 1 || static_cast<unsigned long long>(wide) > last) outOfRange(wide, last);
  return static_cast<std::size_t>(wide - 1);
}
}  // namespace one_based_detail

template <typename T, std::size_t N>
class OneBasedArray {
  static_assert(N > 0, "a table holds at least one entry");

 public:
  using value_type = T;

  constexpr OneBasedArray() = default;
  // The entries 1 to N from a list of N values, converted.
  template <typename U>
  constexpr explicit OneBasedArray(const std::array<U, N>& values) {
    std::copy(values.begin(), values.end(), entries_.begin());
  }

  static constexpr std::size_t size() { return N; }

  template <std::integral Index>
  constexpr T& operator[](Index index) {
    return entries_[one_based_detail::slotOf(index, N)];
  }
  template <std::integral Index>
  constexpr const T& operator[](Index index) const {
    return entries_[one_based_detail::slotOf(index, N)];
  }

  constexpr void fill(const T& value) { entries_.fill(value); }

  // Entries 1 to N in order.
  constexpr auto begin() { return entries_.begin(); }
  constexpr auto end() { return entries_.end(); }
  constexpr auto begin() const { return entries_.begin(); }
  constexpr auto end() const { return entries_.end(); }

  // The entries as a plain span: entry n is element n - 1.
  constexpr std::span<T, N> entries() { return entries_; }
  constexpr std::span<const T, N> entries() const { return entries_; }

  friend constexpr bool operator==(const OneBasedArray&, const OneBasedArray&) = default;

 private:
  std::array<T, N> entries_{};
};

template <typename T>
class OneBasedSpan {
 public:
  constexpr OneBasedSpan() = default;
  // A view of `entries`: element 0 is entry 1.
  constexpr explicit OneBasedSpan(std::span<T> entries) : entries_(entries) {}
  template <std::size_t N>
  constexpr OneBasedSpan(OneBasedArray<std::remove_const_t<T>, N>& table)  // NOLINT: a view
      : entries_(table.entries()) {}
  template <std::size_t N>
  requires std::is_const_v<T>
  constexpr OneBasedSpan(const OneBasedArray<std::remove_const_t<T>, N>& table)  // NOLINT: a view
      : entries_(table.entries()) {}

  constexpr std::size_t size() const { return entries_.size(); }

  template <std::integral Index>
  constexpr T& operator[](Index index) const {
    return entries_[one_based_detail::slotOf(index, entries_.size())];
  }

  constexpr auto begin() const { return entries_.begin(); }
  constexpr auto end() const { return entries_.end(); }

 private:
  std::span<T> entries_;
};

}  // namespace common
