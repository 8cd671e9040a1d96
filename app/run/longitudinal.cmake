# Longitudinal reinforcement of the shaft section: the Eurocode special
# factors, the design and check of the bars against the column capacity of
# every factored combination.
target_sources(fundara_run PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/longitudinal/EurocodeDesignFactors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/longitudinal/BarTables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/longitudinal/SectionCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/longitudinal/LongitudinalMessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/longitudinal/UltCapacityArrays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/longitudinal/LongitudinalRebar.cpp)
target_link_libraries(fundara_run PRIVATE KV_CirCol)

fundara_add_tests(fundara_longitudinal_tests
  ${CMAKE_CURRENT_LIST_DIR}/tests/longitudinal/LongitudinalDesigns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/longitudinal/EurocodeDesignFactorsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/longitudinal/BarTablesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/longitudinal/UltCapacityArraysTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/longitudinal/SectionCheckTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/longitudinal/LongitudinalRebarTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/longitudinal/HeavyCombinationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/longitudinal/CageInsideTheTieTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/longitudinal/AciCircularSection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/longitudinal/BarOrientationTest.cpp)
target_include_directories(fundara_longitudinal_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/src/longitudinal)
target_link_libraries(fundara_longitudinal_tests PRIVATE fundara_run KV_CirCol)
