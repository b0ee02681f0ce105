# The statistics are defined in 80-bit x87 extended precision: tie cases such
# as 75 × 0.14 = 10.5 come out differently in double precision. Where long
# double is that format (x86 with GCC or Clang) the calculation may use it
# directly; everywhere else it uses the program's own extended arithmetic
# (numeric/ExtendedFloat.h), which gives the same bits.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
  #include <cfloat>
  static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, \"not x87 extended\");
  int main() { return 0; }" VEXLO_HAS_X87_LONG_DOUBLE)
if(VEXLO_HAS_X87_LONG_DOUBLE)
  set(default_extended NATIVE)  # the faster of the two (bench_extended compares them)
else()
  set(default_extended PORTABLE)
endif()
set(VEXLO_EXTENDED ${default_extended} CACHE STRING
  "Extended arithmetic of the calculation: NATIVE (x87 long double) or PORTABLE")
set_property(CACHE VEXLO_EXTENDED PROPERTY STRINGS NATIVE PORTABLE)
if(NOT VEXLO_EXTENDED MATCHES "^(NATIVE|PORTABLE)$")
  message(FATAL_ERROR "VEXLO_EXTENDED must be NATIVE or PORTABLE, not ${VEXLO_EXTENDED}")
endif()
if(VEXLO_EXTENDED STREQUAL "NATIVE" AND NOT VEXLO_HAS_X87_LONG_DOUBLE)
  message(FATAL_ERROR
    "VEXLO_EXTENDED=NATIVE needs long double to be the 80-bit x87 extended format "
    "(x86 and x86-64 with GCC or Clang); use VEXLO_EXTENDED=PORTABLE here.")
endif()
message(STATUS "Extended arithmetic: ${VEXLO_EXTENDED}")
