# One place for the warning flags and the sanitizer switch; every target of
# the project calls vexlo_target_defaults().
add_library(vexlo_defaults INTERFACE)
target_compile_options(vexlo_defaults INTERFACE -Wall -Wextra -Wpedantic
  $<$<BOOL:${VEXLO_WERROR}>:-Werror>)
target_compile_features(vexlo_defaults INTERFACE cxx_std_20)
target_include_directories(vexlo_defaults INTERFACE ${PROJECT_SOURCE_DIR})
# Qt's lower-case keywords are macros: `slots` would empty the model's
# Build::slots in any file that includes a Qt header first. Q_SIGNALS,
# Q_SLOTS and Q_EMIT say the same without taking ordinary names.
target_compile_definitions(vexlo_defaults INTERFACE QT_NO_KEYWORDS)
if(VEXLO_SANITIZE)
  target_compile_options(vexlo_defaults INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(vexlo_defaults INTERFACE -fsanitize=address,undefined)
endif()

function(vexlo_target_defaults target)
  target_link_libraries(${target} PRIVATE vexlo_defaults)
  get_target_property(type ${target} TYPE)
  if(VEXLO_SANITIZE AND type STREQUAL "EXECUTABLE")
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp)
  endif()
endfunction()
