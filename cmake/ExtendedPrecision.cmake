# The arc engine computes in the x87 80-bit extended format, which GCC and
# clang give as long double on x86-64 alone: elsewhere the points would differ.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([=[
  #include <limits>
  static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::is_iec559);
  int main() { return 0; }
]=] KELVANE_HAS_X87_LONG_DOUBLE)
if(NOT KELVANE_HAS_X87_LONG_DOUBLE)
  message(FATAL_ERROR "Kelvane needs long double to be the 80-bit extended format of x86-64 "
                      "(a 64-bit significand); this compiler and target do not have it.")
endif()
