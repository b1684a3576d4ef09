#pragma once
// FIELDS(a, b, c) inside a record declares its stored fields once, in declaration order: a
// Fields(f) member that calls f(name, field) for each. The JSON codec (platform/Json.h) maps a
// record to an object with those keys in that order; a record's header needs only this.
#include <type_traits>

#define SS_EXPAND(x) x
#define SS_F1(a) f(#a, a);
#define SS_F2(a, ...) SS_F1(a) SS_EXPAND(SS_F1(__VA_ARGS__))
#define SS_F3(a, ...) SS_F1(a) SS_EXPAND(SS_F2(__VA_ARGS__))
#define SS_F4(a, ...) SS_F1(a) SS_EXPAND(SS_F3(__VA_ARGS__))
#define SS_F5(a, ...) SS_F1(a) SS_EXPAND(SS_F4(__VA_ARGS__))
#define SS_F6(a, ...) SS_F1(a) SS_EXPAND(SS_F5(__VA_ARGS__))
#define SS_F7(a, ...) SS_F1(a) SS_EXPAND(SS_F6(__VA_ARGS__))
#define SS_F8(a, ...) SS_F1(a) SS_EXPAND(SS_F7(__VA_ARGS__))
#define SS_F9(a, ...) SS_F1(a) SS_EXPAND(SS_F8(__VA_ARGS__))
#define SS_F10(a, ...) SS_F1(a) SS_EXPAND(SS_F9(__VA_ARGS__))
#define SS_F11(a, ...) SS_F1(a) SS_EXPAND(SS_F10(__VA_ARGS__))
#define SS_F12(a, ...) SS_F1(a) SS_EXPAND(SS_F11(__VA_ARGS__))
#define SS_F13(a, ...) SS_F1(a) SS_EXPAND(SS_F12(__VA_ARGS__))
#define SS_F14(a, ...) SS_F1(a) SS_EXPAND(SS_F13(__VA_ARGS__))
#define SS_F15(a, ...) SS_F1(a) SS_EXPAND(SS_F14(__VA_ARGS__))
#define SS_F16(a, ...) SS_F1(a) SS_EXPAND(SS_F15(__VA_ARGS__))
#define SS_F17(a, ...) SS_F1(a) SS_EXPAND(SS_F16(__VA_ARGS__))
#define SS_F18(a, ...) SS_F1(a) SS_EXPAND(SS_F17(__VA_ARGS__))
#define SS_F19(a, ...) SS_F1(a) SS_EXPAND(SS_F18(__VA_ARGS__))
#define SS_F20(a, ...) SS_F1(a) SS_EXPAND(SS_F19(__VA_ARGS__))
#define SS_F21(a, ...) SS_F1(a) SS_EXPAND(SS_F20(__VA_ARGS__))
#define SS_F22(a, ...) SS_F1(a) SS_EXPAND(SS_F21(__VA_ARGS__))
#define SS_F23(a, ...) SS_F1(a) SS_EXPAND(SS_F22(__VA_ARGS__))
#define SS_F24(a, ...) SS_F1(a) SS_EXPAND(SS_F23(__VA_ARGS__))
#define SS_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, _22, \
                _23, _24, N, ...)                                                                                    \
  N
#define SS_FOR_EACH(...)                                                                                            \
  SS_EXPAND(SS_PICK(__VA_ARGS__, SS_F24, SS_F23, SS_F22, SS_F21, SS_F20, SS_F19, SS_F18, SS_F17, SS_F16, SS_F15,    \
                    SS_F14, SS_F13, SS_F12, SS_F11, SS_F10, SS_F9, SS_F8, SS_F7, SS_F6, SS_F5, SS_F4, SS_F3, SS_F2, \
                    SS_F1)(__VA_ARGS__))

// Inside a record: FIELDS(a, b, c) declares the JSON fields in declaration order.
#define FIELDS(...)                                                                           \
  template <class F>                                                                          \
  void Fields(F&& f) {                                                                        \
    SS_FOR_EACH(__VA_ARGS__)                                                                  \
  }                                                                                           \
  template <class F>                                                                          \
  void Fields(F&& f) const {                                                                  \
    const_cast<std::remove_const_t<std::remove_pointer_t<decltype(this)>>*>(this)->Fields(f); \
  }
