// A library that registers like a component but exports no factory.
extern "C" __attribute__((visibility("default"))) int SomethingElse() {
    return 1;
}
