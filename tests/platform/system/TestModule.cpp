// A tiny plugin for the library-loading tests.
extern "C" __attribute__((visibility("default"))) int coursehost_test_twice(int value) {
    return 2 * value;
}
