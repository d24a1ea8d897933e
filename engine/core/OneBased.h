#pragma once
// A fixed-size table indexed from 1 as the engine's routines count: items 1..N, and slot 0,
// which stays free unless a table says otherwise. The index is an int, checked against the
// table's bounds in debug and sanitizer builds.

#include <array>
#include <cassert>

namespace velto::engine {

template <typename T, int N>
struct OneBased {
  static_assert(N >= 1);
  std::array<T, N + 1> items{};

  constexpr T& operator[](int index) {
    assert(index >= 0 && index <= N);
    return items[static_cast<std::size_t>(index)];
  }
  constexpr const T& operator[](int index) const {
    assert(index >= 0 && index <= N);
    return items[static_cast<std::size_t>(index)];
  }
  constexpr void fill(const T& value) { items.fill(value); }
  static constexpr int last() { return N; }
  friend constexpr bool operator==(const OneBased&, const OneBased&) = default;
};

}  // namespace velto::engine
