# Unit systems, conversion factors and the conversions of a design and its results.
target_sources(fundara_model PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/UnitConversion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/DesignToSI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ResultsFromSI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/DiagramsFromSI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/AxialRecordFromSI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/CostRowUnits.cpp)

fundara_add_tests(fundara_units_tests
  ${CMAKE_CURRENT_LIST_DIR}/tests/UnitConversionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/DesignToSITest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/ResultsFromSITest.cpp)
target_link_libraries(fundara_units_tests PRIVATE fundara_model)
