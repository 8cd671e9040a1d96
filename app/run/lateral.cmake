# Lateral finite-element run of the shaft on soil springs, and the design
# moments and cage length of the finite-element basis.
target_sources(fundara_run PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/lateral/SectionDefaults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/lateral/LateralFEAnalysis.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/lateral/ElementMoments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/lateral/FEDesignMoments.cpp)

fundara_add_tests(fundara_lateral_tests
  ${CMAKE_CURRENT_LIST_DIR}/tests/axial/AxialDesigns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/lateral/LateralDesigns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/lateral/LateralFEAnalysisTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/lateral/SectionDefaultsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/lateral/FEDesignMomentsTest.cpp)
target_include_directories(fundara_lateral_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tests/axial
  ${CMAKE_CURRENT_LIST_DIR}/../model/tests)
target_link_libraries(fundara_lateral_tests PRIVATE fundara_run)
