# The application's Qt Quick module "Pelimora": the root view and menus from
# App/, every screen's QML beside its models under Features/<Screen>/, and
# the C++ types QML sees. Built as a library so that the window tests load
# the same module as the `pelimora` executable (App/CMakeLists.txt).
#
# Included from src/, the folder above both App/ and Features/: a module's
# files must lie under the folder that makes it. In the module every QML file
# sits at the top under its own name (qrc:/qt/qml/Pelimora/SearchView.qml),
# so the names must differ across folders.
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Qml Quick QuickControls2)

set(PELIMORA_APP_QML
  App/Main.qml
  App/ContentView.qml
  App/PlaceholderPage.qml
  App/LanguageMenu.qml
  App/CheckForUpdatesView.qml
  App/UpdateAlert.qml)
file(GLOB_RECURSE PELIMORA_SCREEN_QML CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
  ${CMAKE_CURRENT_SOURCE_DIR}/Features/*.qml)
set(_qml_names "")
foreach(qml_file IN LISTS PELIMORA_APP_QML PELIMORA_SCREEN_QML)
  get_filename_component(qml_name ${qml_file} NAME)
  if(qml_name IN_LIST _qml_names)
    message(FATAL_ERROR "Two QML files of the Pelimora module are named ${qml_name}")
  endif()
  list(APPEND _qml_names ${qml_name})
  set_source_files_properties(${qml_file} PROPERTIES QT_RESOURCE_ALIAS ${qml_name})
endforeach()

# Images the screens use, under Features/<Screen>/assets/, reachable as
# qrc:/qt/qml/Pelimora/assets/<file>.
file(GLOB_RECURSE PELIMORA_SCREEN_ASSETS CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
  ${CMAKE_CURRENT_SOURCE_DIR}/Features/*/assets/*)
foreach(asset IN LISTS PELIMORA_SCREEN_ASSETS)
  get_filename_component(asset_name ${asset} NAME)
  set_source_files_properties(${asset} PROPERTIES QT_RESOURCE_ALIAS assets/${asset_name})
endforeach()

# The QML pieces every screen shares.
add_subdirectory(App/Components)

qt_add_library(pelimora_app STATIC)
qt_add_qml_module(pelimora_app
  URI Pelimora
  VERSION 1.0
  RESOURCE_PREFIX /qt/qml
  IMPORT_PATH ${QT_QML_OUTPUT_DIRECTORY} ${PELIMORA_PLUGIN_QML_DIR}
  DEPENDENCIES QtQuick
  QML_FILES ${PELIMORA_APP_QML} ${PELIMORA_SCREEN_QML}
  RESOURCES ${PELIMORA_SCREEN_ASSETS}
  SOURCES
    App/AppComposition.h App/AppComposition.cpp
    App/AppContext.h App/AppContext.cpp
    App/CommandLine.h App/CommandLine.cpp
    App/QmlCoreTypes.h
    App/QuitOnSignal.h App/QuitOnSignal.cpp
    App/Screens.h
    App/ScreenFocusKeeper.h App/ScreenFocusKeeper.cpp
    App/ScreenshotTaker.h App/ScreenshotTaker.cpp
    App/WindowConfigurator.h App/WindowConfigurator.cpp
    App/WindowPlacementKeeper.h App/WindowPlacementKeeper.cpp)
target_include_directories(pelimora_app PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
# The generated type registration names each header by its file name alone.
target_include_directories(pelimora_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/App)
target_link_libraries(pelimora_app PUBLIC
  pelimora_platform pelimora_platformplugin
  pelimora_components pelimora_componentsplugin
  Qt6::Gui Qt6::Qml Qt6::Quick Qt6::QuickControls2)
