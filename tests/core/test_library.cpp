// Entry point looked up by the library-loader tests.
extern "C" __attribute__((visibility("default"))) int VELTO_TEST_ENTRY(int request) { return request + 1; }
