# Included by tests/CMakeLists.txt. A build without the developer tools holds no key that ends
# the tutorial, neither in its own files nor in the mask that attaches it.
file(GLOB guide_test_key_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/tutorial/mask/dev/*.cpp")
veyrun_dev_tools_check(NAME Compile.NoGuideTestKeyWithoutDevTools TARGET veyrun_compile_no_guide_test_key
  LIBRARY veyrun_tutorial
  SOURCES ${guide_test_key_sources} "${PROJECT_SOURCE_DIR}/src/tutorial/mask/GuideMaskPanel.cpp"
  PATTERN "GuideTestKey" EXPECTED "GuideTestKey::Update,GuideTestKey::AttachOnTestPlatform"
  WHAT "the tutorial's F1 test key")
