// The library that velto_test_dependent needs.
__attribute__((visibility("default"))) int VELTO_TEST_DEPENDENCY() { return 41; }
