# GCC 12 at -O2 reports -Wrestrict inside std::string's copy when a literal
# is put in front of a temporary string ("a" + s) or a one-character literal
# is assigned: a false positive of that compiler (GCC bug 105329). It is
# silenced only in the files where it fires and only for GCC 12, so the
# warning keeps guarding the rest of the code.
set(WT_RESTRICT_OFF "$<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_GREATER_EQUAL:$<CXX_COMPILER_VERSION>,12>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>")

function(wt_restrict_false_positive)
  foreach(file IN LISTS ARGN)
    get_filename_component(dir ${CMAKE_SOURCE_DIR}/${file} DIRECTORY)
    set_property(SOURCE ${CMAKE_SOURCE_DIR}/${file} DIRECTORY ${dir}
                 APPEND PROPERTY COMPILE_OPTIONS ${WT_RESTRICT_OFF})
  endforeach()
endfunction()

wt_restrict_false_positive(
  src/garage/shop_manager.cpp
  src/level/game_design_commands.cpp
  src/platform/core/needed_refs.cpp)
if(WT_BUILD_TESTS)
  wt_restrict_false_positive(
    tests/garage/showroom_test.cpp
    tests/platform/prefs/prefs_kill_test.cpp
    tests/platform/render/ui_batch_test.cpp
    tests/platform/vehicle/vehicle_dashboard_test.cpp)
endif()
