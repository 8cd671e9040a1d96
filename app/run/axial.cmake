# Axial capacity of the shaft: skin resistance, end bearing, pull-out and
# settlement, and the FHWA drilled-shaft method.
target_sources(fundara_run PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/axial/AxialCapacity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/axial/AxialWork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/axial/SkinResistance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/axial/EndBearing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/axial/ShaftWeight.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/axial/Settlement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/axial/FHWAMethod.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/axial/FHWAInputs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/axial/FHWAReport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/axial/SkinFactorsInUse.cpp)

fundara_add_tests(fundara_axial_tests
  ${CMAKE_CURRENT_LIST_DIR}/tests/axial/AxialDesigns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/axial/SkinResistanceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/axial/EndBearingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/axial/SettlementTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/axial/FHWAMethodTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/axial/AxialCapacityTest.cpp)
target_include_directories(fundara_axial_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/src/axial
  ${CMAKE_CURRENT_LIST_DIR}/../model/tests)
target_link_libraries(fundara_axial_tests PRIVATE fundara_run)
