# Import and export of the design interface file: plain C++ over the project,
# the interface library and the run's input checks. The main window connects
# them to the File menu, handing in its file dialog and its own steps.
add_library(fundara_interface_exchange STATIC
  ${CMAKE_CURRENT_LIST_DIR}/src/InterfaceExport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/InterfaceImport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/InterfaceImportMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/InterfaceUnits.cpp)
target_include_directories(fundara_interface_exchange PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(fundara_interface_exchange PUBLIC fundara_project fundara_run fundara_settings KV_ShaftInterface)

fundara_add_tests(fundara_interface_exchange_tests
  ${CMAKE_CURRENT_LIST_DIR}/tests/InterfaceExchangeTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/InterfaceImportTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/InterfaceExportTest.cpp
  ${PROJECT_SOURCE_DIR}/app/settings/tests/SettingsTestFolder.cpp
  ${PROJECT_SOURCE_DIR}/app/run/tests/RunTestSupport.cpp)
target_include_directories(fundara_interface_exchange_tests PRIVATE
  ${PROJECT_SOURCE_DIR}/app/settings/tests ${PROJECT_SOURCE_DIR}/app/model/tests ${PROJECT_SOURCE_DIR}/app/run/tests
  ${PROJECT_SOURCE_DIR}/app/project/tests)
target_link_libraries(fundara_interface_exchange_tests PRIVATE fundara_interface_exchange Qt6::Core)
