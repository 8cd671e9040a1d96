# The design records, the project-wide records and their operations.
target_sources(fundara_model PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/AnalysisResets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/BarCircle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/CageLengthRule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/CombinationText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/DesignList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/NodeShears.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/NumberFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ShaftBody.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ShaftQuantities.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/SketchTakeOff.cpp)

fundara_add_tests(fundara_records_tests
  ${CMAKE_CURRENT_LIST_DIR}/tests/AnalysisResetsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/CageLengthRuleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/CombinationTextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/DesignFailuresTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/DesignListTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/NodeShearsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/NumberFormatTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/ShaftBodyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/ShaftQuantitiesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/SketchTakeOffTest.cpp)
target_link_libraries(fundara_records_tests PRIVATE fundara_model)
# The node shears are checked on solutions of the lateral analysis's own test shafts.
target_include_directories(fundara_records_tests PRIVATE ${PROJECT_SOURCE_DIR}/libs/calc/stiffness/tests)
