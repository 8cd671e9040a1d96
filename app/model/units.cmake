# Unit systems, conversion factors and the conversions of a design and its results.
target_sources(fundara_model PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/UnitConversion.cpp)

fundara_add_tests(fundara_units_tests
  ${CMAKE_CURRENT_LIST_DIR}/tests/UnitConversionTest.cpp)
target_link_libraries(fundara_units_tests PRIVATE fundara_model)
