// A plugin that needs a function nobody defines: loading it must fail at once, not at the first call.
extern "C" int coursehost_test_nowhere_defined();

extern "C" __attribute__((visibility("default"))) int coursehost_test_call_nowhere() {
    return coursehost_test_nowhere_defined();
}
