# The statistics are defined in 80-bit x87 extended precision: tie cases such
# as 75 × 0.14 = 10.5 come out differently in double precision. Refuse to
# build where long double is anything else.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
  #include <cfloat>
  static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, \"not x87 extended\");
  int main() { return 0; }" VEXLO_HAS_X87_LONG_DOUBLE)
if(NOT VEXLO_HAS_X87_LONG_DOUBLE)
  message(FATAL_ERROR
    "vexlo-sim needs long double to be the 80-bit x87 extended format "
    "(64-bit significand), as on x86 and x86-64 with GCC or Clang. "
    "This compiler/target has a different long double, so the statistics "
    "would not match the game's figures.")
endif()
