# Storing the rigid-shaft results: bearing and overturning checks, the
# development length and the rigid-basis cage length.
target_sources(fundara_run PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/AllowableResultStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/UltimateResultStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/RigidShearFailures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/DevelopmentLength.cpp)
target_sources(fundara_run_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tests/ResultStoresTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/DevelopmentLengthTest.cpp)
