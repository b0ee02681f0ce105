# A first `make run` compiles every file of the program with no cache to help,
# and most of that time went into two things no one uses there:
# - full debug information: RelWithDebInfo keeps line tables (-g1), which is
#   what a backtrace, a sanitizer report or a profile needs; the sanitizer
#   build is a Debug build and keeps everything a debugger wants;
# - the standard and Qt headers that nearly every file reads, which each
#   library now parses once instead of once per file.
target_compile_options(vexlo_defaults INTERFACE $<$<CONFIG:RelWithDebInfo>:-g1>)

# vexlo_precompile_headers(target [WIDGETS]): WIDGETS for the libraries that
# draw; the others must not see a Qt header they do not include themselves.
function(vexlo_precompile_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "" "")
  set(headers <algorithm> <array> <cstdint> <functional> <memory> <optional>
    <string> <string_view> <vector>)
  if(arg_WIDGETS)
    list(APPEND headers <QString> <QWidget>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
