# The Run command, the analysis chain and the steps plugged into it.
target_sources(fundara_run PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/DesignRun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/RunSteps.cpp)
target_sources(fundara_run_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tests/DesignRunTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/FullRunTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tests/StabilityRatioTest.cpp)
