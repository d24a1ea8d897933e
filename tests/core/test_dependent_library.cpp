// A library that needs another library (velto_test_dependency) to load.
int VELTO_TEST_DEPENDENCY();
extern "C" __attribute__((visibility("default"))) int VELTO_TEST_DEPENDENT() { return VELTO_TEST_DEPENDENCY() + 1; }
