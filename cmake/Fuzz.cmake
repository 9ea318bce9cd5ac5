# The fuzzers, one program for each tests/fuzz/*Fuzzer.cpp; see docs/fuzzing.md.

if(FUZZ)
  file(GLOB fuzzers CONFIGURE_DEPENDS tests/fuzz/*Fuzzer.cpp)
  foreach(source ${fuzzers})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_include_directories(${name} PRIVATE tests tools)
    target_link_libraries(${name} PRIVATE platform game player PkgConfig::BACKENDS)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
