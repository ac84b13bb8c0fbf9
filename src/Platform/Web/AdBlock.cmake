# pelimora_adblock_web: the ad-block enforcement in the web engine (request
# interceptor and element-hiding script), a static library of its own so that
# whatever hosts the web engine links it. Its files are listed here; the
# platform library, which includes this file, leaves them out of its own.
find_package(Qt6 6.4 REQUIRED COMPONENTS WebEngineCore)

add_library(pelimora_adblock_web STATIC
  ${CMAKE_CURRENT_LIST_DIR}/AdBlockInterceptor.h
  ${CMAKE_CURRENT_LIST_DIR}/AdBlockInterceptor.cpp)
set_target_properties(pelimora_adblock_web PROPERTIES AUTOMOC ON)
target_include_directories(pelimora_adblock_web PUBLIC ${CMAKE_SOURCE_DIR}/src)
# The registrable-domain lookup (libpsl) comes with the core library.
target_link_libraries(pelimora_adblock_web PUBLIC pelimora_core Qt6::WebEngineCore)
# The element-hiding page script lives beside the other page scripts.
qt_add_resources(pelimora_adblock_web pelimora_adblock_scripts
  PREFIX /pelimora/adblock
  BASE ${CMAKE_CURRENT_LIST_DIR}/Engine/scripts
  FILES ${CMAKE_CURRENT_LIST_DIR}/Engine/scripts/ElementHiding.js)
