# The settings store, the registry store, the template folders, creation of
# objects by identifier, and the user's defaults of design parameters and bar
# tables. QtCore only; the file dialog on screen is a separate small target.
add_library(fundara_settings STATIC
  ${CMAKE_CURRENT_LIST_DIR}/src/SettingsFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/SettingsStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/StoredNumber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/Registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ProgramPlaces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/Installation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/FileDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/TemplateFolders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ObjectFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ComponentClasses.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/SizeTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/DesignParameterDefaults.cpp)
target_link_libraries(fundara_settings PUBLIC fundara_model PRIVATE KV_ShaftInterface Qt6::Core)

add_library(fundara_settings_dialog STATIC ${CMAKE_CURRENT_LIST_DIR}/src/QtFileChooser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/DesktopFile.cpp)
target_link_libraries(fundara_settings_dialog PUBLIC fundara_settings PRIVATE Qt6::Widgets)

fundara_add_tests(fundara_settings_tests
  ${CMAKE_CURRENT_LIST_DIR}/tests/SettingsTestFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/SettingsStoreTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/RegistryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/TemplateFoldersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/ObjectFactoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/ComponentClassesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/SizeTablesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/DesignParameterDefaultsTest.cpp)
target_link_libraries(fundara_settings_tests PRIVATE fundara_settings KV_ShaftInterface Qt6::Core)
